#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

class CraneLimitTriggerCombos;
class DiscControl;

// What the spreader asks of the levels' cargo boxes, container slots and parking bays. The levels
// (which build on the vehicles) implement these on their components, so the spreader reaches
// them without depending on the levels.

class CargoBoxLink {
public:
    virtual ~CargoBoxLink() = default;
    // The container's local position under the spreader's attachment point.
    virtual engine::Vector3 CargoPositionOffset() const = 0;
    // x width, y height, z length.
    virtual engine::Vector3 CargoSize() const = 0;
    virtual CraneLimitTriggerCombos* CargoTriggerCombos() const = 0;
    // "Box" for a box (the spreader's box shadow), anything else for a container.
    virtual std::string CargoKind() const = 0;
    virtual void SetNotAlone() = 0;
    virtual void Reset() = 0;
    virtual engine::GameObject* CargoObject() = 0;
    float length() const { return CargoSize().z; }
    float height() const { return CargoSize().y; }
};

class ContainerAreaLink {
public:
    virtual ~ContainerAreaLink() = default;
    virtual bool IsEmptySlot() const = 0;
    // The object a stored container becomes a child of.
    virtual engine::Transform* ContainerAnchor() const = 0;
    virtual void SetFull(CargoBoxLink* target, DiscControl* discPivot) = 0;
    virtual void Reset() = 0;
};

class ParkAreaLink {
public:
    virtual ~ParkAreaLink() = default;
    // Re-arms the bay once its centre is clear.
    virtual void SetDoReset() = 0;
    virtual void ClearCenterHitCount() = 0;
};

class ParkCenterLink {
public:
    virtual ~ParkCenterLink() = default;
    // The adjustment volume of the slot under the part, or none.
    virtual engine::Transform* CenterTarget() const = 0;
    virtual void SetCenterTarget(engine::Transform* target) = 0;
};

// The first component of `object` implementing `Link`, or none.
template <typename Link>
Link* FindLink(engine::GameObject* object) {
    if (!object) return nullptr;
    for (auto& component : object->Components())
        if (auto* link = dynamic_cast<Link*>(component.get())) return link;
    return nullptr;
}

// The nearest one on `object` or its ancestors, or none.
template <typename Link>
Link* FindLinkInParents(engine::GameObject* object) {
    for (engine::Transform* at = object ? object->transform : nullptr; at; at = at->Parent())
        if (Link* link = FindLink<Link>(at->gameObject)) return link;
    return nullptr;
}

template <typename Link>
Link* AsLink(engine::Component* component) {
    return component ? dynamic_cast<Link*>(component) : nullptr;
}
