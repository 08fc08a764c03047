#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/contain_info.h"
#include "vehicles/vehicle_machine_ctrl.h"
#include "vehicles/vehicle_ui_base.h"

// The scene's registry of vehicles, dashboards, carrier bodies and cargo boxes; it knows which
// vehicle the player controls (`nowUserCar`) and hands control over. Made on first use, it lives
// and dies with its scene.
class UserVehicles : public engine::Behaviour {
    ENGINE_COMPONENT(UserVehicles, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    std::vector<engine::Ref<VehicleMachineCtrl>> vehicles;
    engine::Ref<engine::GameObject> nowUserCar;
    std::vector<engine::Ref<VehicleMachineCtrl>> userCrane;
    std::vector<engine::Ref<VehicleUIBase>> VehicleUIs;
    std::vector<engine::Ref<ContainInfo>> userPlateBody;
    std::vector<engine::Ref<ContainInfo>> userTruckBody;
    std::vector<engine::Ref<ContainInfo>> userPlane;
    // The crane missions' cargo boxes (the levels' CargoBox), each filed by itself.
    std::vector<engine::Ref<engine::Behaviour>> cargoBoxs;
    engine::Ref<engine::Behaviour> nowCargoBox;

    static UserVehicles* GetSington();
    // The registry of the scene when one exists; never makes one.
    static UserVehicles* Existing() { return sington.Get(); }
    // The vehicle the player drives now, or none when no registry or vehicle exists.
    static VehicleMachineCtrl* ExistingUserVehicle();
    // Whether `vehicle` is the one the player uses; with no registry every vehicle counts as used.
    static bool InUse(const engine::GameObject* vehicle) { return !sington || sington->nowUserCar.Get() == vehicle; }

    VehicleMachineCtrl* nowUserVehicleMachineCtrl() const;

    void RegisterVehicle(VehicleMachineCtrl* vehicle);
    void RegisterMobileUI(VehicleUIBase* VehicleUI);
    void SearchVehicle();
    void ClearVehicles();
    void ClearUI();

    // A target that is absent or carries no vehicle controller is logged and changes nothing.
    void ChangeVehicle(engine::GameObject* target, const Callback& callBack = {});
    void ChangeVehicleByName(const std::string& name, const Callback& callBack = {});
    void ChangeVehicleByDiatance(engine::Transform* from, const Callback& callBack = {});

    ContainInfo* GetNearestPlateBody(engine::Transform* from) const;
    ContainInfo* GetNearestDoubleTruckBody(engine::Transform* from) const;
    ContainInfo* GetNearestPlane(engine::Transform* from) const;
    VehicleMachineCtrl* GetNearestVehicle(engine::Transform* from, const Callback& callBack = {}) const;
    VehicleMachineCtrl* GetNearestUserCrane(engine::Transform* from, const Callback& callBack = {}) const;
    VehicleMachineCtrl* GetClosedVehicleByDiatance(engine::Transform* from) const;
    engine::Behaviour* getNearestCargoBox(engine::Transform* from) const;

    // -1 for an empty list or one whose elements are all absent; 0 for a list of one; otherwise
    // the index of the present element nearest to `_from` (the first of equals).
    template <typename T>
    static int GetClosestVehicle(const std::vector<engine::Ref<T>>& targetList, engine::Transform* _from) {
        return GetClosestTarget(targetList, _from);
    }
    template <typename T>
    static int GetClosestTarget(const std::vector<engine::Ref<T>>& targetList, engine::Transform* _from);

    void Awake() override;

private:
    // The nearest present element by world distance, the earlier winning ties; none when none is present.
    template <typename T>
    static T* Nearest(const std::vector<engine::Ref<T>>& list, engine::Transform* from);

    static inline engine::Ref<UserVehicles> sington;
};

template <typename T>
int UserVehicles::GetClosestTarget(const std::vector<engine::Ref<T>>& targetList, engine::Transform* _from) {
    if (targetList.empty()) return -1;
    if (targetList.size() == 1) return 0;
    if (!_from) return -1;
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < targetList.size(); ++i) {
        T* item = targetList[i].Get();
        if (!item) continue;
        float distance = (item->transform->Position() - _from->Position()).SqrMagnitude();
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

template <typename T>
T* UserVehicles::Nearest(const std::vector<engine::Ref<T>>& list, engine::Transform* from) {
    T* best = nullptr;
    float bestDistance = 0;
    for (const auto& entry : list) {
        T* item = entry.Get();
        if (!item) continue;
        if (!from) return item;
        float distance = (item->transform->Position() - from->Position()).Magnitude();
        if (!best || bestDistance > distance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}
