/*
 * Blends the curves of two clips onto transforms. The calls go Begin, then Sample for the source
 * (side 0) and the destination (side 1), then Apply, which writes the channels sampled since
 * Begin. A channel is one property of one transform, shared by the clips that drive it, so both
 * sides meet there. Channels and clip bindings are kept between frames.
 */
#include "engine/animation/clip_pose.h"

namespace engine {

void ClipPose::Begin() {
    for (auto& channel : channels_) channel.sampled[0] = channel.sampled[1] = channel.touched = false;
}

int ClipPose::ChannelFor(Transform& target, ClipProperty property) {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].target.Get() == &target && channels_[i].property == property)
            return static_cast<int>(i);
    Channel channel;
    channel.target = &target;
    channel.property = property;
    // Taken once, when the channel is made and before Apply first writes it; this stands in for a
    // side whose clip has no curve for the property.
    channel.restVector = property == ClipProperty::Scale ? target.LocalScale() : target.LocalPosition();
    channel.restRotation = target.LocalRotation();
    channels_.push_back(channel);
    // Bindings hold indices because channels_ may reallocate as it grows, which would break
    // pointers.
    return static_cast<int>(channels_.size() - 1);
}

const std::vector<int>& ClipPose::Bind(const AnimationClip& clip) {
    auto known = bindings_.find(&clip);
    if (known != bindings_.end()) return known->second;
    std::vector<int> map;
    for (auto& curve : clip.curves) {
        Transform* target = !root_ ? nullptr : curve.path.empty() ? root_ : root_->Find(curve.path);
        // The -1 keeps the map parallel to clip.curves, so Sample can use one index for both.
        map.push_back(target ? ChannelFor(*target, curve.property) : -1);
    }
    return bindings_[&clip] = std::move(map);
}

void ClipPose::Sample(const AnimationClip& clip, float clipSeconds, bool destination) {
    const std::vector<int>& map = Bind(clip);
    int side = destination ? 1 : 0;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        if (map[i] < 0) continue;
        Channel& channel = channels_[map[i]];
        const auto& curve = clip.curves[i];
        if (curve.property == ClipProperty::Rotation)
            channel.rotations[side] = AnimationClip::SampleRotation(curve, clipSeconds);
        else
            channel.vectors[side] = AnimationClip::SampleVector(curve, clipSeconds);
        channel.sampled[side] = channel.touched = true;
    }
}

void ClipPose::Apply(float blend) {
    for (auto& channel : channels_) {
        // Properties that neither clip drives this frame keep their present value.
        if (!channel.touched || !channel.target) continue;
        Transform& target = *channel.target;
        if (channel.property == ClipProperty::Rotation) {
            Quaternion from = channel.sampled[0] ? channel.rotations[0] : channel.restRotation;
            Quaternion to = channel.sampled[1] ? channel.rotations[1] : channel.restRotation;
            target.SetLocalRotation(blend >= 1 ? to : Quaternion::Slerp(from, to, blend));
            continue;
        }
        Vector3 from = channel.sampled[0] ? channel.vectors[0] : channel.restVector;
        // If only the source scales a part, to 2 from a rest of 1, a blend of 0.25 gives 1.75 and
        // the part eases back to rest.
        Vector3 to = channel.sampled[1] ? channel.vectors[1] : channel.restVector;
        Vector3 value = blend >= 1 ? to : Vector3::Lerp(from, to, blend);
        if (channel.property == ClipProperty::Scale)
            target.SetLocalScale(value);
        else
            target.SetLocalPosition(value);
    }
}

}  // namespace engine
