#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace engine {

// One sound an event plays: a sound group of the audio manager, switched on by `use`.
struct EventSound {
    bool use = false;
    std::string soundGroup;
    float volume = 1;  // percentage of the group's volume, 1 = full
    float delaySeconds = 0;

    static void Reflect(RecordBuilder<EventSound>& r);
};

// Plays configured sounds when its object's interface element is shown or hidden: the named user
// interface tweens send "ZEKOUIShow" and "ZEKOUIHide" to their object as the animation begins.
class EventSounds : public Behaviour {
    ENGINE_COMPONENT(EventSounds, Behaviour)
public:
    EventSound showSound;
    EventSound hideSound;

    void ZEKOUIShow();
    void ZEKOUIHide();

private:
    static void PlayIfUsed(const EventSound& sound);
};

}  // namespace engine
