/*
 * Reads the shared OilAdder each frame to fill the gauge, and answers its OnBuyOil message by
 * loading and instantiating the refuel dialog after a short delay.
 */
#include "progress/fuel/oi_showl_panel.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "framework/core/notification_center.h"
#include "progress/fuel/oil_adder.h"

ENGINE_REGISTER(OiShowlPanel)
void OiShowlPanel::Reflect(engine::TypeBuilder<OiShowlPanel>& t) {
    t.Field("pesentText", &OiShowlPanel::pesentText)
        .Field("pesentImage", &OiShowlPanel::pesentImage)
        .Field("remainText", &OiShowlPanel::remainText)
        .Method("FreshData", &OiShowlPanel::FreshData)
        .Method("OnBuyOil", &OiShowlPanel::OnBuyOil);
}

void OiShowlPanel::Start() {
    // The call is made for its effect: the first use creates the OilAdder, whose clock refills the
    // tank.
    OilAdder::GetSington();
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnBuyOil");
}

void OiShowlPanel::FreshData() {
    OilAdder* oil = OilAdder::GetSington();
    OilAdder::SetTime(remainText.Get(), oil->remainAddoilTime);
    const float percent = oil->OilPesent();
    // The cast drops the fraction: 37.8 percent reads 37% while the bar fills to 0.378.
    if (pesentText) pesentText->SetText(std::to_string(static_cast<int>(percent)) + "%");
    if (pesentImage) pesentImage->SetFillAmount(percent / 100);
}

void OiShowlPanel::OnBuyOil() {
    // The gauge may be destroyed before the delayed call runs, so the reference is tested there
    // and no dialog opens for a gauge that is gone.
    engine::Ref<OiShowlPanel> self(this);
    engine::Tweens::DelayedCall(
        0.1f,
        [self] {
            if (!self) return;
            auto* dialog = engine::Resources::Load<engine::GameObject>(kDialogResource);
            if (!dialog) {
                engine::Log::Error(std::string("OiShowlPanel: no resource ") + kDialogResource);
                return;
            }
            engine::Instantiate(dialog);
        },
        true);
}
