#pragma once
#include "engine/core/behaviour.h"

// The reversing beep shared by the road vehicles and the lamp component: the owner's repeating
// delayed call "PlayBackSound" (first after 0.1 s, then every second) runs while reversing.
class ReversingBeep {
public:
    // Starts or stops the repetition; true when the running state changed.
    static bool Follow(engine::Behaviour& owner, bool reversing, bool& isBackPlaying);
    // One beep, the named sound "CarBackSound" at the owner's place.
    static void Play(engine::Behaviour& owner);
    // Reversing: throttle backward and moving backward faster than 2 units per second.
    static bool IsReversing(const engine::Behaviour& owner, float vertical);
};
