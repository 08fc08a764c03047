#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
class Object;
}  // namespace engine

// The game's modal message box: a message with one button, two buttons, or two buttons and a
// cancel button, each running the caller's callback; it can also switch to the rate panel. One box
// at a time, found in the scene or made from the resource "MessageBox". Callbacks close the box
// (CloseMessageBox) when they are done with it.
class MessageBox : public engine::Behaviour {
    ENGINE_COMPONENT(MessageBox, engine::Behaviour)
public:
    using Callback = std::function<void()>;
    static constexpr const char* kResourceName = "MessageBox";

    static inline engine::Ref<MessageBox> _instance;

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    Callback okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    Callback yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    Callback noAction;
    engine::Ref<engine::Button> cancelButton;
    Callback cancelAction;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::GameObject> messageBoxRoot;
    engine::Ref<engine::GameObject> starRoot;

    // The box, found or made; not shown by this. None (and a log line) when there is none in the
    // scene and the resource is missing.
    static MessageBox* Instance();
    static void ShowTip(const std::string& message, const std::string& ok, Callback okCallBackAction);
    static void ShowYesNoDialog(const std::string& message, const std::string& yes, Callback yesCallBackAction,
                                const std::string& no, Callback noCallBackAction);
    // option1 on the yes button, option2 on the no button; a cancel button when a cancel callback
    // is given.
    static void ShowOptions(const std::string& message, const std::string& option1, Callback option1CallBackAction,
                            const std::string& option2, Callback option2CallBackAction,
                            Callback cancelCallBackAction);
    static void ShowRatepanel(const std::string& ratestring);

    // The one-button layout when `no` is empty, else the two-button layout; then shows the box.
    void Show(const std::string& message, const std::string& yes, Callback yesCallBackAction, const std::string& no,
              Callback noCallBackAction, Callback closeCallBackAction);
    // Called by the click of each of the four buttons with the button itself (or its object).
    void OnButtonClick(engine::Object* evt);
    // Runs targetAction when targetButton is evt and the action is set.
    bool InvokeAction(engine::Object* evt, engine::Button* targetButton, const Callback& targetAction);
    // Destroys the box; the next Instance() finds or makes a new one.
    void CloseMessageBox();

    // Wires the four buttons' clicks to OnButtonClick, each passing its own button.
    void Awake() override;
};
