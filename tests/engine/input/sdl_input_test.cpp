// The window's events into Input: keys by the engine's names, typed text, the mouse as the primary touch in
// pixels from the bottom left, a touch screen's fingers, controller sticks (y up) and buttons,
// and what a developer window holds back.
#include "engine/app/window/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// The window size handed over with each event. It turns SDL's y, counted from the top, into one
// from the bottom, and scales finger positions into pixels.
constexpr int kWidth = 1280, kHeight = 720;

class SdlInputTest : public testing_support::SceneFixture {
protected:
    // The two flags say that a developer window is using the pointer or the keyboard; by default
    // the game has both.
    void Send(const SDL_Event& event, bool pointerTaken = false, bool keysTaken = false) {
        input_.Handle(event, 1, kWidth, kHeight, pointerTaken, keysTaken);
    }
    static SDL_Event Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        return e;
    }
    // SDL_Event is a union, so motion and button events must fill different members. A motion
    // event reports the left button as held and ignores the button argument.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }

    // SDL_strlcpy cuts the text to the event's fixed array and always ends it with a zero.
    static SDL_Event Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        return e;
    }

    // Each test gets a new fixture and so a new translator; within a test it lives across all the
    // events sent.
    SdlInput input_;
};

TEST_F(SdlInputTest, KeysGoByTheEngineNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // Two keycodes share the name Escape, so Android's back button works wherever Escape does.
    // SDL's letter codes are lower case while the engine's names are upper case.
    const Case cases[] = {{SDLK_ESCAPE, "Escape"},     {SDLK_AC_BACK, "Escape"},     {SDLK_SPACE, "Space"},
                          {SDLK_a, "A"},               {SDLK_LEFT, "Left"},          {SDLK_UP, "Up"},
                          {SDLK_RETURN, "Return"},     {SDLK_LSHIFT, "LeftShift"},   {SDLK_LCTRL, "LeftControl"},
                          {SDLK_KP_8, "Keypad8"},      {SDLK_F1, "F1"},              {SDLK_5, "5"}};
    for (const Case& c : cases) EXPECT_EQ(SdlInput::KeyName(c.key), c.name) << c.name;
    Send(Key(SDLK_ESCAPE, true));
    Step();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    // SDL sends further key-down events with repeat set while a key is held. If one counted as a
    // press, the next frame would show a second down edge beside the release.
    SDL_Event repeat = Key(SDLK_ESCAPE, true);
    repeat.key.repeat = 1;
    Send(repeat);
    Send(Key(SDLK_ESCAPE, false));
    Step();
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
}

TEST_F(SdlInputTest, MouseIsThePrimaryTouchFromTheBottomLeft) {
    // SDL's y of 20 from the top becomes 720 - 20 = 700 from the bottom. The left button acts as
    // mouse button 0 and as finger 0 together.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 700));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Send(Mouse(SDL_MOUSEMOTION, 130, 20));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
    Send(Mouse(SDL_MOUSEBUTTONUP, 130, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The right button is a mouse button only.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    // The ended touch of the left button leaves the list on the first of these two frames, so a
    // count of 0 shows that the right button added none.
    Step(2);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, TouchScreenFingersBecomeTouchesBesideTheMouse) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320 and 0.75 * 1280 =
    // 960 across, and half of 720 is 360 up.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Send(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 78;
    second.tfinger.x = 0.75f;
    Send(second);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 360));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(960, 360));
    EXPECT_NE(Input::GetTouch(0).fingerId, 0);  // 0 stays the mouse's
    finger.type = SDL_FINGERUP;
    Send(finger);
    // The lifted finger keeps its place in the list for its Ended frame, so the other is still at
    // index 1, with its own phase unaffected.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, ControllerSticksPointUpAndButtonsAreKeys) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y is negative when pushed up, so the sign is turned and -32767 reads as 1. The x
    // axis keeps its sign: 16384 / 32767 is just over 0.5.
    axis.caxis.value = -32767;  // pushed away from the player
    Send(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 16384;
    Send(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Send(button);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.5f, 1e-3f);
    EXPECT_TRUE(Input::GetKeyDown("ButtonA"));
    // A controller button arrives as a key named ButtonA, which this world's axes bind to Jump.
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(SdlInputTest, DeveloperWindowsHoldBackPressesButNeverReleases) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), true);
    Send(Key(SDLK_w, true), false, true);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("W"));
    // The press gets through this time and its release comes while the keyboard is taken. If that
    // release were held back, W would stay down for the game.
    Send(Key(SDLK_w, true));
    Step();
    Send(Key(SDLK_w, false), false, true);
    Step();
    EXPECT_TRUE(Input::GetKeyUp("W"));
}

TEST_F(SdlInputTest, TypedTextArrivesForOneFrameUnlessADeveloperWindowTypes) {
    Send(Typed("g"));
    // These two bytes are one character in UTF-8. Both events fall in the same frame, so their
    // texts are joined in the order they came.
    Send(Typed("\xc3\xa9"));  // a composed character comes whole
    Step();
    EXPECT_EQ(Input::InputString(), "g\xc3\xa9");
    Step();
    EXPECT_EQ(Input::InputString(), "");
    Send(Typed("x"), false, true);
    Step();
    EXPECT_EQ(Input::InputString(), "") << "the console's text box has the keyboard";
    EXPECT_EQ(SdlInput::KeyName(SDLK_BACKSPACE), "Backspace");
}

}  // namespace
