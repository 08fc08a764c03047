/*
 * Handlers for a contact panel: one copies the panel's text to the clipboard, one destroys the
 * object the component sits on, and one instantiates the contact prefab. They share no state and
 * can be called in any order.
 */
#include "framework/ui/fill_info.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(FillInfo)
void FillInfo::Reflect(engine::TypeBuilder<FillInfo>& t) {
    t.Field("contactText", &FillInfo::contactText)
        .Method("ClosePanel", &FillInfo::ClosePanel)
        .Method("CopyToBoard", &FillInfo::CopyToBoard)
        .Method("OpenInfo", &FillInfo::OpenInfo);
}

void FillInfo::ClosePanel() { engine::Destroy(gameObject); }

void FillInfo::CopyToBoard() {
    // With no text assigned, the clipboard keeps what it held.
    if (contactText) engine::Clipboard::SetText(contactText->GetText());
}

void FillInfo::OpenInfo() {
    // The resource loader reports a missing resource itself.
    if (auto* prefab = engine::Resources::Load<engine::GameObject>(kResourceName)) engine::Instantiate(prefab);
}
