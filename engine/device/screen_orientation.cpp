/*
 * Keeps the orientation the game asks for and tells one listener about it, without turning
 * anything itself. The orientation asked for and the physical one are independent: the first is a
 * stored value, the second is worked out from the window's size at each call.
 */
#include "engine/device/screen_orientation.h"

#include "engine/ui/screen.h"

namespace engine {
namespace {

// Built on first use, so it is ready even if a listener is set during static initialisation.
std::function<void(ScreenOrientation)>& Listener() {
    static std::function<void(ScreenOrientation)> listener;
    return listener;
}

}  // namespace

std::string ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Unknown: return "Unknown";
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // A value cast from a number outside the enum prints as that number, for example "9".
    return std::to_string(static_cast<int>(orientation));
}

void DeviceScreen::SetOrientation(ScreenOrientation value) {
    orientation_ = value;
    // The value is stored first, so a listener that reads Orientation() sees the new one. It is
    // told even when the value has not changed.
    if (Listener()) Listener()(value);
}

ScreenOrientation DeviceScreen::Physical() {
    // A square window counts as portrait, since the width must be strictly greater.
    return Screen::width > Screen::height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void DeviceScreen::SetListener(std::function<void(ScreenOrientation)> listener) { Listener() = std::move(listener); }

void DeviceScreen::Reset() {
    orientation_ = ScreenOrientation::AutoRotation;
    autorotateToPortrait = autorotateToPortraitUpsideDown = autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    Listener() = nullptr;
}

}  // namespace engine
