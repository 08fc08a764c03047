/*
 * Opens a single information pop-up and reports its answer by method name. AddInfo removes the
 * pop-up held in sington, instantiates the prefab, places it under the parent that PopupParent
 * finds, and stores the target object and the two method names in it. OnYes and OnNo differ only
 * in which stored name they hand to Answer, which sends the message and destroys the pop-up.
 */
#include "framework/ui/info_windows_ctrl.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/sr_framework_names.h"
#include "framework/ui/final_position.h"

ENGINE_REGISTER(InfoWindowsCtrl)
void InfoWindowsCtrl::Reflect(engine::TypeBuilder<InfoWindowsCtrl>& t) {
    t.Field("info", &InfoWindowsCtrl::info)
        .Field("body", &InfoWindowsCtrl::body)
        .Field("messTarget", &InfoWindowsCtrl::messTarget)
        .Field("messFunction", &InfoWindowsCtrl::messFunction)
        .Field("noFunction", &InfoWindowsCtrl::noFunction)
        .Field("ok", &InfoWindowsCtrl::ok)
        .Field("yes", &InfoWindowsCtrl::yes)
        .Field("no", &InfoWindowsCtrl::no)
        .Method("OnYes", &InfoWindowsCtrl::OnYes)
        .Method("OnNo", &InfoWindowsCtrl::OnNo);
}

namespace {

void SetScale(const engine::Ref<engine::GameObject>& button, float scale) {
    // A button is hidden by scale zero while its object stays active; an unassigned button is
    // skipped.
    if (button) button->transform->SetLocalScale({scale, scale, scale});
}

}  // namespace

engine::Transform* InfoWindowsCtrl::PopupParent() {
    if (engine::Transform* window = FinalPosition::GetFWindow()) return window;
    engine::GameObject* canvas = engine::GameObject::FindWithTag(SRFrameworkNames::Tags::Parent);
    if (canvas) {
        engine::Log::Warning("No FWindow in the scene: the pop-up goes under the Parent canvas " + canvas->Name());
        return canvas->transform;
    }
    engine::Log::Error("No FWindow and no Parent canvas in the scene: the pop-up has no canvas");
    return nullptr;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddInfo(engine::GameObject* target, const std::string& info,
                                          const std::string& yesFunction, bool isTip, const std::string& nofunction) {
    // The old pop-up goes before the new one is loaded, so a failed load leaves none open. Neither
    // of its answer methods is called.
    if (sington) engine::Destroy(sington->gameObject);
    // Destruction waits for the end of the frame, so the reference is cleared by hand.
    sington = nullptr;

    auto* prefab = engine::Resources::Load<engine::GameObject>(kResourceName);
    engine::GameObject* made = prefab ? engine::Instantiate(prefab) : nullptr;
    InfoWindowsCtrl* popup = made ? made->GetComponent<InfoWindowsCtrl>() : nullptr;
    if (!popup) {
        engine::Log::Error(std::string("The pop-up resource ") + kResourceName + " cannot be made; info not shown: " + info);
        // A prefab that lacks the component also counts as a failure, and its instance is removed
        // so that no unanswerable window stays on screen.
        if (made) engine::Destroy(made);
        return nullptr;
    }
    sington = popup;

    made->transform->SetParent(PopupParent(), false);
    made->transform->SetLocalScale({1, 1, 1});
    // The offset is reset only when the transform is a RectTransform, since a plain one has no
    // anchored position.
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(made->transform)) rect->SetAnchoredPosition({0, 0});

    if (popup->info) popup->info->SetText(info);
    popup->messTarget = target;
    popup->messFunction = yesFunction;
    popup->noFunction = nofunction;
    SetScale(popup->ok, isTip ? 1.0f : 0.0f);
    SetScale(popup->yes, isTip ? 0.0f : 1.0f);
    SetScale(popup->no, isTip ? 0.0f : 1.0f);
    return popup;
}

void InfoWindowsCtrl::Answer(const std::string& method) {
    // The pop-up lives until the frame ends: a second press in that time must not call again
    // (a confirmed purchase would be paid twice).
    if (answered_) return;
    answered_ = true;
    // Cleared only if it still refers to this pop-up, because a newer one may have taken the place
    // already. It happens before the message so that the called method can open another pop-up
    // without having its reference wiped afterwards.
    if (sington.Get() == this) sington = nullptr;
    // An empty method name, or a target that no longer exists, just closes the pop-up.
    if (!method.empty() && messTarget) messTarget->SendMessage(method);
    engine::Destroy(gameObject);
}

void InfoWindowsCtrl::OnYes() { Answer(messFunction); }

void InfoWindowsCtrl::OnNo() { Answer(noFunction); }
