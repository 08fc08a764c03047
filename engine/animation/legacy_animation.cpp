/*
 * Plays one clip at a time onto the transforms under its own. The Play overloads pick the clip and
 * rewind the clock; LateUpdate then advances the clock by the scaled frame time and writes the
 * pose at full weight. Awake gives the pose its root, so it has to run before the first
 * LateUpdate.
 */
#include "engine/animation/legacy_animation.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(Animation)

void Animation::Reflect(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("speed", &Animation::speed)
        .Method("Stop", &Animation::Stop);
}

void Animation::Awake() {
    pose_.SetRoot(transform);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

bool Animation::Play() {
    if (!clip) return false;
    playing_ = clip.Get();
    seconds_ = 0;
    return true;
}

bool Animation::Play(const std::string& clipName) {
    for (auto& entry : clips)
        if (entry && entry->Name() == clipName) {
            playing_ = entry.Get();
            seconds_ = 0;
            return true;
        }
    // The default clip is tried last, so a list entry with the same name wins.
    if (clip && clip->Name() == clipName) return Play();
    return false;
}

void Animation::Stop() {
    playing_ = nullptr;
}

AnimationClip* Animation::GetClip(int index) const {
    if (index < 0 || index >= GetClipCount()) return nullptr;
    return clips[index].Get();
}

void Animation::LateUpdate() {
    if (!playing_) return;
    seconds_ += Time::deltaTime * speed;
    pose_.Begin();
    pose_.Sample(*playing_, playing_->WrapTime(seconds_), true);
    pose_.Apply(1);
    // Tested after the pose is written, so the frame that crosses the clip's length is still
    // applied before playing ends.
    if (!playing_->loop && seconds_ >= playing_->length) playing_ = nullptr;
}

}  // namespace engine
