#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One element of a drop-down (its face or an item): a label, an optional check image that shows
// the on state, and a toggle event raised when the state is changed through the toggling calls.
class DropDownItemElement : public engine::Behaviour {
    ENGINE_COMPONENT(DropDownItemElement, engine::Behaviour)
public:
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Ref<engine::RectTransform> elementRect;
    engine::UIEvent toggleEvent;
    bool isOn = true;

    std::string text() const;
    // Changes the label and names the element's object after it.
    void SetText(const std::string& value);
    // Width and height of the element's rectangle.
    engine::Vector2 size();
    // The element's own rectangle, looked up once.
    engine::RectTransform* ElementRect();

    bool IsOn() const { return isOn; }
    // A different state is stored and raises the toggle event; the same state does nothing.
    void SetIsOn(bool value);
    void Toggle(bool flag) { SetIsOn(flag); }
    void Toggle();
    void SetToggleWithoutEvent(bool targetFlag);
    void ToggleEvent();
    void UpdateState();

    bool Equals(const std::string& value) const { return text() == value; }
    bool Equals(const DropDownItemElement& value) const { return text() == value.text(); }
};
