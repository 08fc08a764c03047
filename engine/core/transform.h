#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, and its place in the hierarchy. The local matrix is
// cached and recomputed when this transform's own placement changes; the world values and the
// world-to-local matrix when this transform or an ancestor changes.
class Transform : public Component {
public:
    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }
    using ReflectedSelf = Transform;
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const { return LocalToWorldMatrix().GetPosition(); }
    void SetPosition(Vector3 p);
    Quaternion Rotation() const {
        if (worldDirty_) UpdateWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }

    const Matrix4x4& LocalToWorldMatrix() const {
        if (worldDirty_) UpdateWorld();
        return world_;
    }
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up());

    Transform* Parent() const { return parent_; }
    // Keeps the world placement unless `worldPositionStays` is false; refuses cycles.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // A child by name or by a relative path "A/B/C"; none when absent (inactive ones included).
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set whenever this transform or an ancestor moves; whoever watches clears it.
    bool hasChanged = true;
    // When this transform's own placement or parent last changed, on a clock that only runs
    // forward (shared by all transforms): a stamp no later than one taken from `PlacementClock`
    // means nothing changed here since.
    std::uint64_t PlacementStamp() const { return placementStamp_; }
    static std::uint64_t PlacementClock() { return placementClock_; }

    // Engine internals.
    void CopyPlacementFrom(const Transform& other);
    void DetachFromParentForDestroy();

protected:
    // Called for this transform and every descendant whenever its world placement changes.
    virtual void OnWorldChanged() {}
    void MarkWorldDirty();

private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 local_;
    mutable Matrix4x4 world_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool worldToLocalDirty_ = true;
    std::uint64_t placementStamp_ = ++placementClock_;
    static inline std::uint64_t placementClock_ = 0;

    void UpdateWorld() const;
    // The local placement or the parent changed.
    void MarkPlacementChanged();
    void NotifyParentChanged();
};

}  // namespace engine
