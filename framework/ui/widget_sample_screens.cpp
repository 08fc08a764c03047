/*
 * Wires the sample screens' buttons to pushes and pops on the scene's manager. Each Awake runs the
 * base Awake and then connects the buttons; each OnDestroy disconnects them and then calls
 * DestroyWidget. The callbacks look the manager up at click time, so a click without one does
 * nothing. Screens close either by popping whatever is on top or by naming their own id.
 */
#include "framework/ui/widget_sample_screens.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/widget_manager.h"

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

namespace {

// Covered screen shown but not interactive, not first child, the new screen animated in.
void PushSample(WidgetName id, bool hideCovered) {
    // hideCovered is passed as isPlayHideTween only. lastActive is true on each call, so the
    // covered screen stays on the stack whichever value is given.
    if (auto* manager = WidgetManager::Instance()) manager->Push(id, hideCovered, true, false, false, true);
}

// Works by position: it removes whatever is on top at the click, not necessarily the screen that
// owns the button.
void PopTop(bool playShow) {
    if (auto* manager = WidgetManager::Instance()) manager->Pop(playShow);
}

// Works by id, so it removes the nearest match from the top even when another screen lies over it.
void PopId(WidgetName id) {
    if (auto* manager = WidgetManager::Instance()) manager->Pop(id, false);
}

// The callback is a plain function pointer, so the lambdas passed in cannot capture, and a
// listener holds no reference to the screen that connected it. An unassigned button is skipped.
void Connect(engine::Ref<engine::Button>& button, void (*call)()) {
    if (button) button->onClick.AddListener(call);
}

// Connect does not keep the id that AddListener returns, so the listeners can only be cleared
// together here, along with ones added elsewhere.
void Disconnect(engine::Ref<engine::Button>& button) {
    if (button) button->onClick.RemoveAllListeners();
}

}  // namespace

ENGINE_REGISTER(wMainMenu)
void wMainMenu::Reflect(engine::TypeBuilder<wMainMenu>& t) {
    t.Field("settingsButton", &wMainMenu::settingsButton).Field("miniGameButton", &wMainMenu::miniGameButton);
}

// Range leaves out its upper bound, which is why 99 gives at most 98.
int wMainMenu::GetRandomGeneratedNumber() const { return engine::Random::Range(1, 99); }

void wMainMenu::Awake() {
    // The override replaces the base Awake, which therefore has to be called explicitly.
    Widget::Awake();
    // Opening the settings asks for no hide tween on the title; opening the mini game does.
    Connect(settingsButton, [] { PushSample(WidgetName::Setting, false); });
    Connect(miniGameButton, [] { PushSample(WidgetName::MiniGame, true); });
}

void wMainMenu::OnDestroy() {
    Disconnect(settingsButton);
    Disconnect(miniGameButton);
    DestroyWidget();
}

ENGINE_REGISTER(wSetting)
void wSetting::Reflect(engine::TypeBuilder<wSetting>& t) {
    t.Field("audioButton", &wSetting::audioButton)
        .Field("gameButton", &wSetting::gameButton)
        .Field("saveButton", &wSetting::saveButton)
        .Field("closeButton", &wSetting::closeButton);
}

void wSetting::Awake() {
    Widget::Awake();
    Connect(audioButton, [] { PushSample(WidgetName::AudioSetting, false); });
    Connect(gameButton, [] { PushSample(WidgetName::GameSetting, false); });
    Connect(saveButton, [] { PushSample(WidgetName::SaveSetting, false); });
    // Closing by position fits here because the pushes above leave this screen non-interactive
    // while it is covered, so a click normally comes when it is on top.
    Connect(closeButton, [] { PopTop(false); });
}

void wSetting::OnDestroy() {
    // The list holds addresses so that Disconnect receives the member Refs and not copies.
    for (auto* button : {&audioButton, &gameButton, &saveButton, &closeButton}) Disconnect(*button);
    DestroyWidget();
}

ENGINE_REGISTER(wAudioSettings)
void wAudioSettings::Reflect(engine::TypeBuilder<wAudioSettings>& t) {
    t.Field("closeButton", &wAudioSettings::closeButton).Method("OnCloseButtonClick", &wAudioSettings::OnCloseButtonClick);
}

// Does the same pop as the listener connected in Awake, but is reachable through the name
// registered in Reflect; a change to how this screen closes has to be made in both.
void wAudioSettings::OnCloseButtonClick() { PopId(WidgetName::AudioSetting); }

void wAudioSettings::Awake() {
    Widget::Awake();
    Connect(closeButton, [] { PopId(WidgetName::AudioSetting); });
}

void wAudioSettings::OnDestroy() {
    Disconnect(closeButton);
    DestroyWidget();
}

ENGINE_REGISTER(wGameSettings)
void wGameSettings::Reflect(engine::TypeBuilder<wGameSettings>& t) {
    t.Field("closeButton", &wGameSettings::closeButton);
}

void wGameSettings::Awake() {
    Widget::Awake();
    Connect(closeButton, [] { PopId(WidgetName::GameSetting); });
}

void wGameSettings::OnDestroy() {
    Disconnect(closeButton);
    DestroyWidget();
}

ENGINE_REGISTER(wSaveChanges)
void wSaveChanges::Reflect(engine::TypeBuilder<wSaveChanges>& t) {
    t.Field("yesButton", &wSaveChanges::yesButton)
        .Field("noButton", &wSaveChanges::noButton)
        .Method("OnYesButtonClick", &wSaveChanges::OnYesButtonClick)
        .Method("OnNoButtonClick", &wSaveChanges::OnNoButtonClick);
}

void wSaveChanges::OnYesButtonClick() { PopId(WidgetName::SaveSetting); }
void wSaveChanges::OnNoButtonClick() { PopId(WidgetName::SaveSetting); }

void wSaveChanges::Awake() {
    Widget::Awake();
    Connect(yesButton, [] { PopId(WidgetName::SaveSetting); });
    Connect(noButton, [] { PopId(WidgetName::SaveSetting); });
}

void wSaveChanges::OnDestroy() {
    Disconnect(yesButton);
    Disconnect(noButton);
    DestroyWidget();
}

ENGINE_REGISTER(wPopUp)
void wPopUp::Reflect(engine::TypeBuilder<wPopUp>& t) { t.Field("closeButton", &wPopUp::closeButton); }

void wPopUp::Awake() {
    Widget::Awake();
    Connect(closeButton, [] { PopTop(false); });
}

void wPopUp::OnDestroy() {
    Disconnect(closeButton);
    DestroyWidget();
}

ENGINE_REGISTER(wMiniGame)
void wMiniGame::Reflect(engine::TypeBuilder<wMiniGame>& t) {
    t.Field("closeButton", &wMiniGame::closeButton).Field("m_text", &wMiniGame::m_text);
}

void wMiniGame::Awake() {
    Widget::Awake();
    // Unlike the other close buttons, this one allows a show tween for the screen beneath, which
    // the manager plays only when that screen is a dialog.
    Connect(closeButton, [] { PopTop(true); });
}

void wMiniGame::Update() {
    if (!engine::Input::GetKeyDown("Space")) return;
    auto* manager = WidgetManager::Instance();
    if (!manager) return;
    // The cast gives null both when no title is on the stack and when the screen under that id is
    // of another class. The text then keeps its old value, but the update below is still sent.
    if (auto* menu = dynamic_cast<wMainMenu*>(manager->GetWidget(WidgetName::MainMenu)); menu && m_text)
        m_text->SetText("Your Lucky # " + std::to_string(menu->GetRandomGeneratedNumber()));
    // Goes through the manager by id instead of calling the method directly, the route that the
    // log line in UpdateWidget reports.
    manager->UpdateWidget(WidgetName::MiniGame);
}

void wMiniGame::UpdateWidget() { engine::Log::Info("Mini Game UpdateWidget Get Called From Widget Manager"); }

void wMiniGame::OnDestroy() {
    Disconnect(closeButton);
    DestroyWidget();
}
