/*
 * Starts, stops and plays the beep without keeping state: the caller owns the isBackPlaying flag
 * that Follow compares and updates.
 */
#include "vehicles/reversing_beep.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

bool ReversingBeep::Follow(engine::Behaviour& owner, bool reversing, bool& isBackPlaying) {
    // Calls with an unchanged state stop here, so the repetition is not scheduled twice.
    if (reversing == isBackPlaying) return false;
    isBackPlaying = reversing;
    if (reversing) owner.InvokeRepeating("PlayBackSound", 0.1f, 1);
    else owner.CancelInvoke("PlayBackSound");
    return true;
}

void ReversingBeep::Play(engine::Behaviour& owner) {
    engine::AudioManager::PlaySound3DAtTransform("CarBackSound", owner.transform, 1);
}

bool ReversingBeep::IsReversing(const engine::Behaviour& owner, float vertical) {
    if (vertical >= 0) return false;
    auto* body = owner.GetComponent<engine::Rigidbody>();
    if (!body) return false;
    // Speed is measured along the owner's own forward axis, so backward throttle while still
    // rolling forward does not count as reversing.
    return owner.transform->InverseTransformDirection(body->Velocity()).z < -2;
}
