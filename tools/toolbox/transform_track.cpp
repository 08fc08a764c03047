/*
 * Drives one transform's position and one transform's rotation from two targets, as independent
 * halves that run only when both of their references are set. Each half reads its target in world
 * or local space, multiplies the value axis by axis and writes it in the same space. The halves
 * share tempValue, so after Update it belongs to whichever ran last.
 */
#include "tools/toolbox/transform_track.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(TransformTrack)
void TransformTrack::Reflect(engine::TypeBuilder<TransformTrack>& t) {
    t.Field("targetTrackPositionTransform", &TransformTrack::targetTrackPositionTransform)
        .Field("currentPositionTransform", &TransformTrack::currentPositionTransform)
        .Field("trackPositionFlag", &TransformTrack::trackPositionFlag)
        .Field("trackPositionUseLocalSpace", &TransformTrack::trackPositionUseLocalSpace)
        .Field("targetTrackRotationTransform", &TransformTrack::targetTrackRotationTransform)
        .Field("currentRotationTransform", &TransformTrack::currentRotationTransform)
        .Field("trackRotationFlag", &TransformTrack::trackRotationFlag)
        .Field("trackRotationUseLocalSpace", &TransformTrack::trackRotationUseLocalSpace)
        .Method("Reset", &TransformTrack::Reset);
}

void TransformTrack::Reset() {
    currentPositionTransform = transform;
    currentRotationTransform = transform;
}

void TransformTrack::Update() {
    if (currentPositionTransform && targetTrackPositionTransform) {
        const bool local = trackPositionUseLocalSpace;
        tempValue = local ? targetTrackPositionTransform->LocalPosition() : targetTrackPositionTransform->Position();
        // The flag multiplies and doesn't mask: with (1, 0, 1) a target at (4, 7, 2) sends the
        // object to (4, 0, 2), so its own height is overwritten, not kept.
        targetPositionValue = engine::Vector3::Scale(trackPositionFlag, tempValue);
        local ? currentPositionTransform->SetLocalPosition(targetPositionValue)
              : currentPositionTransform->SetPosition(targetPositionValue);
    }
    if (currentRotationTransform && targetTrackRotationTransform) {
        const bool local = trackRotationUseLocalSpace;
        tempValue = local ? targetTrackRotationTransform->LocalEulerAngles() : targetTrackRotationTransform->EulerAngles();
        targetRotaitionValue = engine::Vector3::Scale(trackRotationFlag, tempValue);
        local ? currentRotationTransform->SetLocalEulerAngles(targetRotaitionValue)
              : currentRotationTransform->SetEulerAngles(targetRotaitionValue);
    }
}
