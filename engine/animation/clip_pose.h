#pragma once
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

// The transforms a set of clips drives under one root, with their authored (rest) values, and the
// blend of up to two clips written onto them. A part that no clip in play drives is left alone, so
// game code may move it; a part driven by only one side of a blend blends with its rest value.
class ClipPose {
public:
    void SetRoot(Transform* root) { root_ = root; }
    // Starts a frame: nothing sampled yet.
    void Begin();
    // Samples `clip` at `clipSeconds` as the source (from) or the destination (to) of the blend.
    void Sample(const AnimationClip& clip, float clipSeconds, bool destination);
    // Writes every sampled part: from → to by `blend` (1: the destination alone).
    void Apply(float blend);

private:
    struct Channel {
        Ref<Transform> target;
        ClipProperty property;
        Vector3 restVector;
        Quaternion restRotation;
        Vector3 vectors[2];
        Quaternion rotations[2];
        bool sampled[2] = {false, false};
        bool touched = false;
    };
    const std::vector<int>& Bind(const AnimationClip& clip);
    int ChannelFor(Transform& target, ClipProperty property);

    Transform* root_ = nullptr;
    std::vector<Channel> channels_;
    std::unordered_map<const AnimationClip*, std::vector<int>>
        bindings_;  // curve → channel (-1: missing part)
};

}  // namespace engine
