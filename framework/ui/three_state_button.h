#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A menu button with three looks: normal, selected (a highlight object shown) and marked by a red
// attention dot. Selection switches the dot's image and lighting switches the dot's object, so a
// selected button never shows the dot and a button lit while selected shows it once unselected.
class ThreeStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(ThreeStateButton, engine::Behaviour)
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> redPoint;
    engine::Ref<engine::GameObject> selectedObj;
    // Optional: shown while not selected.
    engine::Ref<engine::GameObject> selectedObj2;
    bool choosed = false;

    void SetChoosed(bool setChoosed);
    // The dot's object on or off, when there is a dot.
    void SetResPoint(bool setEnable);
    // The dot's object on or off, changed only when it differs.
    void SetLight(bool isLight);
    // Set-up for content tools: the button on this object, the image of the child "RedPoint" and
    // the child "SelectedImage".
    void Reset();
};
