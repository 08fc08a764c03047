#pragma once
#include "engine/core/ref.h"
#include "framework/ui/widget.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Sample screens of the widget stack: each connects its buttons when made and pushes or pops the
// next sample screen. Pushes keep the covered screen shown but not interactive.

// The sample title: opens the settings or the mini game.
class wMainMenu : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wMainMenu, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> miniGameButton;

    // A whole number from 1 to 98.
    int GetRandomGeneratedNumber() const;
    void Awake() override;
    void OnDestroy() override;
};

class wSetting : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wSetting, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> audioButton;
    engine::Ref<engine::Button> gameButton;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> closeButton;

    void Awake() override;
    void OnDestroy() override;
};

class wAudioSettings : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wAudioSettings, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> closeButton;

    void OnCloseButtonClick();
    void Awake() override;
    void OnDestroy() override;
};

class wGameSettings : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wGameSettings, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> closeButton;

    void Awake() override;
    void OnDestroy() override;
};

class wSaveChanges : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wSaveChanges, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    void OnYesButtonClick();
    void OnNoButtonClick();
    void Awake() override;
    void OnDestroy() override;
};

class wPopUp : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wPopUp, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> closeButton;

    void UpdateWidget() override {}
    void Awake() override;
    void OnDestroy() override;
};

// The sample mini game: the space key draws a lucky number while the sample title is on the stack.
class wMiniGame : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(wMiniGame, Orbix::Widget::Widget)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> m_text;

    void UpdateWidget() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
