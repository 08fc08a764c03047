#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "framework/ui/widget_name.h"

namespace engine {
class RectTransform;
}

// Switches a group of interface items between an available and an unavailable look, depending on
// whether any of a list of screens is open.
class WidgetConflictDetect : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetConflictDetect, engine::Behaviour)
public:
    std::vector<Orbix::Widget::WidgetName> conflictWidgets;
    // Only a listed screen on top counts; when false, one anywhere on the stack does.
    bool requireTopWidget = true;
    std::vector<engine::Ref<engine::GameObject>> setActiveItems;
    std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Ref<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale{1, 1, 1};
    engine::Vector3 unAvailableStateScale{1, 1, 1};
    std::vector<engine::Ref<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition;
    engine::Vector3 unAvailableStatePosition;
    // The availability computed last, and the one applied last.
    bool stateFlag = false;
    bool preStateFlag = true;

    bool CheckAvailable();
    // Recomputes the availability and applies it when it changed.
    void CheckState();
    void SetState();
    void SetState(bool flag);
    void SetScale(engine::Vector3 scale);
    void SetPosition(engine::Vector3 anchoredPosition3D);
    static bool CheckWidgetContainInList(const std::vector<Orbix::Widget::WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(Orbix::Widget::WidgetName id, bool requireTopWidget);

    void Start() override;
    void Update() override { CheckState(); }
};
