/*
 * Switches a button's look and remembers the look last asked for. With `changeSprite` set, the
 * normal and selected calls swap the sprite of the Image on the same object; otherwise they only
 * toggle `choosedImage`. ChangeTo goes to the icon list whatever `changeSprite` says, and the
 * state is stored even if no icon can be shown.
 */
#include "vehicles/two_state_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(TwoStateButton)
void TwoStateButton::Reflect(engine::TypeBuilder<TwoStateButton>& t) {
    t.Field("buttonName", &TwoStateButton::buttonName)
        .Field("icons", &TwoStateButton::icons)
        .Field("changeSprite", &TwoStateButton::changeSprite)
        .Field("choosedImage", &TwoStateButton::choosedImage)
        .Field("notChoosedImage", &TwoStateButton::notChoosedImage)
        .Field("button", &TwoStateButton::button)
        .Method("ChangeToNormal", &TwoStateButton::ChangeToNormal)
        .Method("ChangeToSelect", &TwoStateButton::ChangeToSelect)
        .Method("ChangeTo", &TwoStateButton::ChangeTo)
        .Method("ChangeToDisable", &TwoStateButton::ChangeToDisable);
}

void TwoStateButton::Awake() {
    // A reference that is already set is kept, so the clickable part may sit on another object.
    if (!button) button = GetComponent<engine::Button>();
}

engine::Image* TwoStateButton::OwnImage() const { return GetComponent<engine::Image>(); }

void TwoStateButton::ShowIcon(int id, bool nativeSize) {
    engine::Image* image = OwnImage();
    if (!image) return;
    if (id < 0 || id >= static_cast<int>(icons.size())) {
        // Reported once: the engine button asks for its look every frame.
        if (!reportedIcons_)
            engine::Log::Warning("TwoStateButton " + gameObject->Name() + " has no icon " + std::to_string(id));
        // One flag serves the whole button: once a missing icon 2 is reported, a missing icon 3
        // stays silent.
        reportedIcons_ = true;
        return;
    }
    image->SetSprite(icons[static_cast<size_t>(id)].Get());
    // An empty icon slot leaves no sprite to measure, so the rect keeps its size.
    if (!nativeSize || !image->sprite) return;
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(transform)) rect->sizeDelta = image->PreferredSize();
}

void TwoStateButton::ChangeToNormal() {
    state_ = 0;
    // Keeps the current rect size, unlike the other two looks, which fit the rect to the sprite.
    if (changeSprite) ShowIcon(0, false);
    else if (choosedImage) choosedImage->SetEnabled(false);
}

void TwoStateButton::ChangeToSelect() {
    state_ = 1;
    if (changeSprite) ShowIcon(1, true);
    else if (choosedImage) choosedImage->SetEnabled(true);
}

void TwoStateButton::ChangeTo(int id) {
    state_ = id;
    ShowIcon(id, true);
}

void TwoStateButton::ChangeToDisable(bool disable) {
    if (button) button->SetEnabled(disable);
}
