/*
 * Keeps an object's placement relative to its parent and derives the world placement on demand.
 * Setters change the local values and mark the whole subtree dirty; UpdateWorld later rebuilds
 * from the parent's world values. World-space setters convert through the parent and end in the
 * local ones. SetParent relinks the hierarchy, then brings the object's scene and active state in
 * line and tells the components. A parent pointer and the parent's child list must change
 * together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

const TypeInfo* Transform::StaticType() {
    // The lambda runs once, on the first call, and registers Component first because it needs it
    // as the base.
    static const TypeInfo* info = [] {
        TypeInfo& t = TypeRegistry::Register("Transform");
        t.base = Component::StaticType();
        t.factory = [] { return std::unique_ptr<Component>(new Transform()); };
        t.callbacks = 0;
        return &t;
    }();
    return info;
}

namespace {
// Makes the type register during static initialisation, even if nothing else asks for it.
[[maybe_unused]] const TypeInfo* const kTransformType = Transform::StaticType();
}

// Unlinks both ways, so neither the parent nor a child keeps a pointer to the freed transform.
Transform::~Transform() {
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::MarkPlacementChanged() {
    localDirty_ = true;
    // Only the transform whose local values were set gets a new stamp; its descendants become
    // dirty but keep theirs.
    placementStamp_ = ++placementClock_;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    worldDirty_ = true;
    worldToLocalDirty_ = true;
    hasChanged = true;
    OnWorldChanged();
    // Goes on through children that are already dirty, so hasChanged and OnWorldChanged reach the
    // whole subtree each time. The cost of a move grows with the subtree.
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::UpdateWorld() const {
    if (localDirty_) {
        local_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    if (parent_) {
        // Parent on the left: with no rotation or scale, a parent at x = 10 and a local x of 2
        // give a world x of 12. The rotation is combined separately, so scale does not affect it.
        world_ = parent_->LocalToWorldMatrix() * local_;
        worldRotation_ = parent_->Rotation() * localRotation_;
    } else {
        world_ = local_;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    const Matrix4x4& world = LocalToWorldMatrix();
    // The inverse has its own flag, so it is computed only when asked for and then kept until the
    // next change.
    if (worldToLocalDirty_) {
        worldToLocal_ = world.Inverse();
        worldToLocalDirty_ = false;
    }
    return worldToLocal_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkPlacementChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalised on each set, so rounding errors from repeated rotations don't build up.
    localRotation_ = q.Normalized();
    MarkPlacementChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkPlacementChanged();
}

void Transform::SetPosition(Vector3 p) {
    // Undoes the parent's placement: under an unrotated, unscaled parent at x = 10, world x = 12
    // is stored as 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetRotation(q);
    SetPosition(p);
}

// Multiplies the local scales axis by axis (2 under 3 gives 6) and ignores rotation, so it is only
// approximate when a parent is scaled unevenly and a child is turned.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return WorldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * r);
    else SetRotation(r * Rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point: around the origin, (1, 0, 0) turned 180 degrees about y
    // lands at (-1, 0, 0). The same turn is then given to the rotation, so the object keeps the
    // same side to the point.
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 forward = worldPosition - Position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->Position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the transform itself, so this stops self-parenting too. A loop in the
    // hierarchy would make MarkWorldDirty recurse without end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent refused: the new parent is a child of the object", gameObject);
        return;
    }
    // The world placement to keep, worked out only when it is kept.
    Vector3 worldPosition = worldPositionStays ? Position() : Vector3();
    Quaternion worldRotation = worldPositionStays ? Rotation() : Quaternion();
    Vector3 worldScale = worldPositionStays ? LossyScale() : Vector3();
    Transform* previous = parent_;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // The fields are set directly, as MarkPlacementChanged below covers all three at once.
        // Without worldPositionStays the local values stay and the object moves in the world.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * worldRotation).Normalized() : worldRotation;
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 3 becomes 2; under a parent scale of 0 the 6
        // is kept, avoiding a division by zero.
        auto safeDivide = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    MarkPlacementChanged();

    // The object joins its new parent's scene, and its active state follows the new parent.
    bool hasWorld = World::Exists();
    bool wasRunning = hasWorld && World::Current().IsLive(gameObject) && gameObject->ActiveInHierarchy();
    bool nowActive = gameObject->ActiveSelf() && (!parent_ || parent_->gameObject->ActiveInHierarchy());
    // An object that becomes a root stays in the scene it is in.
    Scene* targetScene = parent_ ? parent_->gameObject->GetScene() : gameObject->GetScene();
    bool nowRunning = hasWorld && nowActive && targetScene && targetScene->IsLoaded();
    // Deactivation comes before the scene change and the refresh, activation after both. An object
    // that runs before and after the move gets neither.
    if (wasRunning && !nowRunning) World::Current().DeactivateTree(gameObject);
    if (hasWorld && targetScene != gameObject->GetScene()) World::Current().MoveToScene(gameObject, targetScene);
    gameObject->RefreshActiveInHierarchy();
    if (!wasRunning && nowRunning) World::Current().ActivateTree(gameObject);

    NotifyParentChanged();
    if (previous)
        for (auto& c : previous->gameObject->Components())
            if (c) c->OnTransformChildrenChanged();
    if (parent_)
        for (auto& c : parent_->gameObject->Components())
            if (c) c->OnTransformChildrenChanged();
}

void Transform::NotifyParentChanged() {
    // A lone object with only its transform, as every object is while a content file builds it.
    if (children_.empty() && gameObject->Components().size() == 1) return OnTransformParentChanged();
    std::vector<GameObject*> subtree;
    gameObject->CollectSubtree(subtree);
    // All targets are gathered before the first callback, since a callback may change the
    // hierarchy or the component lists being walked. Each reference is tested again just before
    // its call.
    std::vector<Ref<Component>> targets;
    size_t count = 0;
    for (GameObject* object : subtree) count += object->Components().size();
    targets.reserve(count);
    for (GameObject* object : subtree)
        for (auto& c : object->Components())
            if (c) targets.emplace_back(c.get());
    for (auto& c : targets)
        if (c) c->OnTransformParentChanged();
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("Transform child out of bounds", gameObject);
        return nullptr;
    }
    return children_[index];
}

// Follows the path one name at a time through direct children: "Arm/Hand" finds Arm here, then
// Hand under it. The first child with a matching name is taken with no backtracking, and a missing
// part gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject->Name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// True for the transform itself as well; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // Roots are ordered by their place in the scene.
    int index = 0;
    if (Scene* scene = gameObject->GetScene())
        for (auto& object : scene->Objects()) {
            // Only roots are counted, so children and empty slots before this object don't raise
            // its index.
            if (!object || object->transform->parent_) continue;
            if (object.get() == gameObject) return index;
            ++index;
        }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    for (auto& c : parent_->gameObject->Components())
        if (c) c->OnTransformChildrenChanged();
}

// The count still includes this transform, so it is one too high after the removal, and the clamp
// in SetSiblingIndex brings it down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void Transform::DetachChildren() {
    // A copy, because each SetParent call removes the child from children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

// Copies local values, so under different parents the two transforms can end up in different world
// places.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    MarkPlacementChanged();
}

// Cuts links only, with no dirty marks or callbacks. Once each object in a scene has been through
// this, they can be freed in any order and the destructor finds no links to follow.
void Transform::DetachFromParentForDestroy() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
    for (Transform* child : children_) child->parent_ = nullptr;
    children_.clear();
}

}  // namespace engine
