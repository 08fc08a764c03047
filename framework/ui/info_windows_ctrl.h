#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// A short information pop-up made from the resource "Dialog" under the screen's window anchor,
// with a text and an OK button or Yes and No buttons. An answer calls a method by name on the
// target object and closes the pop-up. One pop-up at a time.
class InfoWindowsCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(InfoWindowsCtrl, engine::Behaviour)
public:
    static constexpr const char* kResourceName = "Dialog";
    static constexpr const char* notAdCheckinternet = "No Ad Available!\nPLEASE CHECK YOUR INTERNET CONNECTION.";
    static constexpr const char* notEnoughMoney = "Not enough cash!\nDo you want to buy some?";

    // The open pop-up, if any.
    static inline engine::Ref<InfoWindowsCtrl> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::GameObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;

    // Opens the pop-up (replacing an open one): a tip shows only the OK button, a question the Yes
    // and No buttons. Returns the pop-up; none (and a log line) when "Dialog" cannot be made.
    static InfoWindowsCtrl* AddInfo(engine::GameObject* target, const std::string& info,
                                    const std::string& yesFunction, bool isTip, const std::string& nofunction);
    // Calls messFunction on the target (when both exist) and closes the pop-up.
    void OnYes();
    // Calls noFunction on the target (when both exist) and closes the pop-up.
    void OnNo();

private:
    void Answer(const std::string& method);
    // The window anchor; the "Parent" canvas when the scene has none.
    static engine::Transform* PopupParent();
    bool answered_ = false;
};
