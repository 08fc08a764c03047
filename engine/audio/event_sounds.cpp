/*
 * Turns the show and hide messages of an interface element into plays of a sound group through
 * AudioManager. The two handlers are registered by name, which lets a message reach them.
 */
#include "engine/audio/event_sounds.h"

#include "engine/audio/audio_manager.h"

namespace engine {

void EventSound::Reflect(RecordBuilder<EventSound>& r) {
    r.Field("use", &EventSound::use)
        .Field("soundGroup", &EventSound::soundGroup)
        .Field("volume", &EventSound::volume)
        .Field("delaySeconds", &EventSound::delaySeconds);
}

ENGINE_REGISTER(EventSounds)
void EventSounds::Reflect(TypeBuilder<EventSounds>& t) {
    t.Field("showSound", &EventSounds::showSound)
        .Field("hideSound", &EventSounds::hideSound)
        .Method("ZEKOUIShow", &EventSounds::ZEKOUIShow)
        .Method("ZEKOUIHide", &EventSounds::ZEKOUIHide);
}

void EventSounds::ZEKOUIShow() {
    PlayIfUsed(showSound);
}

void EventSounds::ZEKOUIHide() {
    PlayIfUsed(hideSound);
}

void EventSounds::PlayIfUsed(const EventSound& sound) {
    if (!sound.use || sound.soundGroup.empty()) return;
    // The empty pitch leaves the variation's own in force. No source is kept, so hiding does not
    // stop the show sound.
    AudioManager::PlaySound(sound.soundGroup, sound.volume, std::nullopt, sound.delaySeconds);
}

}  // namespace engine
