/*
 * Saves the picked control scheme and keeps the tick marks in step with it: Start loads the stored
 * number, Choose stores a new one, and both end in Freash, which redraws the marks.
 */
#include "menus/title/ctrl_choose.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(CtrlChoose)
void CtrlChoose::Reflect(engine::TypeBuilder<CtrlChoose>& t) {
    t.Field("yess", &CtrlChoose::yess)
        .Field("nowChoose", &CtrlChoose::nowChoose)
        .Method("Freash", &CtrlChoose::Freash)
        .Method("Choose1", &CtrlChoose::Choose1)
        .Method("Choose2", &CtrlChoose::Choose2)
        .Method("Choose3", &CtrlChoose::Choose3);
}

void CtrlChoose::Start() {
    nowChoose = engine::Prefs::GetInt(kCtrlTypeKey, 0);
    Freash();
}

void CtrlChoose::Freash() {
    for (auto& mark : yess)
        if (mark) mark->SetActive(false);
    // A stored number may not fit the list: with three marks, 3 or -1 stops here, after all of
    // them were switched off.
    if (nowChoose < 0 || nowChoose >= static_cast<int>(yess.size()) || !yess[nowChoose]) {
        engine::Log::Warning("CtrlChoose: no tick mark for control scheme " + std::to_string(nowChoose),
                             this);
        return;
    }
    yess[nowChoose]->SetActive(true);
}

void CtrlChoose::Choose(int scheme) {
    nowChoose = scheme;
    engine::Prefs::SetInt(kCtrlTypeKey, scheme);
    Freash();
}
