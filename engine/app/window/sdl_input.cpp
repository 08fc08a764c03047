/*
 * Translates SDL events, one at a time, into calls on the static Input interface. Handle is the
 * way in: it converts positions, turns key, button and axis codes into names, and gives touch
 * fingers small numbers. The state kept between events is the opened controllers, by joystick
 * instance id, and the fingers now on the screen. While a developer window has the mouse or
 * keyboard, new presses are held back but releases still pass, so what was pressed before does not
 * stay down.
 */
#include "engine/app/window/sdl_input.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Keys outside the switch get SDL's own name with its spaces removed, so "Left Shift" becomes
// "LeftShift". The control keys need cases because SDL's "Left Ctrl" would come out as "LeftCtrl".
std::string SdlInput::KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK: return "Escape";  // a phone's back key
        case SDLK_LCTRL: return "LeftControl";
        case SDLK_RCTRL: return "RightControl";
        case SDLK_RETURN: return "Return";
        case SDLK_KP_ENTER: return "KeypadEnter";
        default: break;
    }
    std::string name = SDL_GetKeyName(key);
    std::erase(name, ' ');
    return name;
}

// Null means the button has no name here, and Handle then drops the event.
const char* SdlInput::ControllerButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "ButtonA";
        case SDL_CONTROLLER_BUTTON_B: return "ButtonB";
        case SDL_CONTROLLER_BUTTON_X: return "ButtonX";
        case SDL_CONTROLLER_BUTTON_Y: return "ButtonY";
        case SDL_CONTROLLER_BUTTON_BACK: return "ButtonBack";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "ButtonGuide";
        case SDL_CONTROLLER_BUTTON_START: return "ButtonStart";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
        default: return nullptr;
    }
}

const char* SdlInput::ControllerAxisName(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "LeftX";
        case SDL_CONTROLLER_AXIS_LEFTY: return "LeftY";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "RightX";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "RightY";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "TriggerLeft";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "TriggerRight";
        default: return nullptr;
    }
}

// A finger keeps its number until it is lifted. With fingers 1 and 2 down, lifting 1 and touching
// again gives 3; counting restarts at 1 only once no finger is left. Zero is never given out, as
// it belongs to the mouse.
int SdlInput::FingerNumber(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    return fingers_[finger] = nextFinger_++;
}

void SdlInput::Handle(const SDL_Event& e, float pixelsPerPoint, int width, int height, bool pointerTaken, bool keysTaken) {
    // SDL counts points from the top, so y is scaled before it is taken from the pixel height: at
    // 2 pixels per point and a height of 1440, point (100, 50) becomes (200, 1340).
    auto toPixels = [&](int x, int y) {
        return Vector2{x * pixelsPerPoint, static_cast<float>(height) - y * pixelsPerPoint};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped so that a held key counts as one press.
            if (e.key.repeat || (keysTaken && e.type == SDL_KEYDOWN)) break;
            Input::PressKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            if (!keysTaken) Input::AddInputString(e.text.text);
            break;
        case SDL_MOUSEMOTION: {
            // A drag that began in the game goes on over a developer window while the left button
            // is held.
            if (pointerTaken && !Input::GetMouseButton(0)) break;
            Vector2 p = toPixels(e.motion.x, e.motion.y);
            Input::SetMouse(p, -1, false);
            // Mouse events that SDL makes out of touches are left out here; their finger events
            // already report the touch, and it would count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) Input::SetTouch(0, p, true);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (pointerTaken && down) break;
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                       : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            Vector2 p = toPixels(e.button.x, e.button.y);
            Input::SetMouse(p, button, down);
            // A touch screen's own fingers come as finger events; the mouse stands for finger 0.
            if (button == 0 && e.button.which != SDL_TOUCH_MOUSEID) Input::SetTouch(0, p, down);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (pointerTaken) break;
            // A flipped wheel reports reversed amounts, so the sign is turned back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddMouseScroll({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, so they scale by the drawable
            // size and need no pixelsPerPoint: y 0.25 of 720 becomes 540.
            Vector2 p{e.tfinger.x * width, height - e.tfinger.y * height};
            int number = FingerNumber(e.tfinger.fingerId);
            Input::SetTouch(number, p, e.type != SDL_FINGERUP);
            // The number is forgotten only after the release was reported under it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            if (fingers_.empty()) nextFinger_ = 1;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event it is an instance id, so
            // the map is keyed by the instance id asked from the opened controller.
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            if (it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            // No motion event will bring a removed stick back to rest, so the axes are zeroed
            // here. Axis names carry no controller, so this covers the axes of those still
            // connected too, until they next move.
            for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
                if (const char* name = ControllerAxisName(axis)) Input::SetControllerAxis(name, 0);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (const char* name = ControllerAxisName(e.caxis.axis)) {
                // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp
                // brings it back.
                float value = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
                // SDL's sticks point down for positive y; the game's axes point up.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
                Input::SetControllerAxis(name, value);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = ControllerButtonName(e.cbutton.button))
                Input::PressKey(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default: break;
    }
}

}  // namespace engine
