#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_pose.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

// The older, simpler player: a list of clips, one playing at a time, no states or parameters.
// `clip` plays at start when `playAutomatically`.
class Animation : public Behaviour {
    ENGINE_COMPONENT(Animation, Behaviour)
public:
    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    float speed = 1;

    // Plays the clip of that name from its start; false (and nothing changes) when there is none.
    bool Play(const std::string& clipName);
    bool Play();  // the default clip
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& clipName) const { return playing_ && playing_->Name() == clipName; }
    int GetClipCount() const { return static_cast<int>(clips.size()); }
    // The clip at `index` of the list, or none.
    AnimationClip* GetClip(int index) const;
    float PlaySeconds() const { return seconds_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    AnimationClip* playing_ = nullptr;
    float seconds_ = 0;
    ClipPose pose_;
};

}  // namespace engine
