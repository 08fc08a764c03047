/*
 * Keeps a shared registry of vehicles, dashboards and cargo boxes, and decides which vehicle the
 * player controls. The Register calls fill the lists, the lookups pick the closest entry of one
 * list, and the name and distance variants of ChangeVehicle end in ChangeVehicle itself, which
 * takes control from the old vehicle before giving it to the new one. Entries can turn null when
 * their objects are destroyed, so the name search and the clearing loops test each one.
 */
#include "vehicles/user_vehicles.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(UserVehicles)
void UserVehicles::Reflect(engine::TypeBuilder<UserVehicles>& t) {
    t.Field("vehicles", &UserVehicles::vehicles)
        .Field("nowUserCar", &UserVehicles::nowUserCar)
        .Field("userCrane", &UserVehicles::userCrane)
        .Field("VehicleUIs", &UserVehicles::VehicleUIs)
        .Field("userPlateBody", &UserVehicles::userPlateBody)
        .Field("userTruckBody", &UserVehicles::userTruckBody)
        .Field("userPlane", &UserVehicles::userPlane)
        .Field("cargoBoxs", &UserVehicles::cargoBoxs)
        .Field("nowCargoBox", &UserVehicles::nowCargoBox)
        .Method("SearchVehicle", &UserVehicles::SearchVehicle)
        .Method("ClearVehicles", &UserVehicles::ClearVehicles)
        .Method("ClearUI", &UserVehicles::ClearUI);
}

namespace {

template <typename T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    // Compares object pointers, so registering the same item twice leaves one entry.
    if (std::none_of(list.begin(), list.end(), [item](const engine::Ref<T>& e) { return e.Get() == item; }))
        list.emplace_back(item);
}

}  // namespace

void UserVehicles::Awake() {
    // The first instance to wake becomes the shared one; a later one does not replace it while it
    // lives.
    if (!sington) sington = this;
}

UserVehicles* UserVehicles::GetSington() {
    if (!sington) {
        engine::GameObject* holder = engine::GameObject::Create("UserVehicles");
        // Adding the component may already run Awake, which sets `sington` to the same object, so
        // this assignment does not conflict with it.
        sington = holder->AddComponent<UserVehicles>();
    }
    return sington.Get();
}

VehicleMachineCtrl* UserVehicles::ExistingUserVehicle() {
    // A null registry is an ordinary answer here and simply means that there is no current
    // vehicle.
    UserVehicles* registry = Existing();
    return registry ? registry->nowUserVehicleMachineCtrl() : nullptr;
}

VehicleMachineCtrl* UserVehicles::nowUserVehicleMachineCtrl() const {
    return nowUserCar ? nowUserCar->GetComponent<VehicleMachineCtrl>() : nullptr;
}

void UserVehicles::RegisterVehicle(VehicleMachineCtrl* vehicle) {
    if (!vehicle) return;
    // A crane goes into both lists, so the crane lookup and the general one can each find it.
    if (vehicle->VType == VehicleType::Crane) AddOnce(userCrane, vehicle);
    AddOnce(vehicles, vehicle);
}

void UserVehicles::RegisterMobileUI(VehicleUIBase* VehicleUI) {
    if (!VehicleUI) return;
    if (VehicleUI->UIType != VehicleType::Crane && VehicleUI->UIType != VehicleType::Truck) {
        engine::Log::Info("No this type!!");
        return;
    }
    AddOnce(VehicleUIs, VehicleUI);
}

void UserVehicles::SearchVehicle() {
    vehicles.clear();
    for (VehicleMachineCtrl* vehicle : engine::FindObjectsOfType<VehicleMachineCtrl>()) vehicles.emplace_back(vehicle);
    // The first vehicle found becomes current without any control changing hands, unlike in
    // ChangeVehicle. If none is found, the previous value stays.
    if (!vehicles.empty()) nowUserCar = vehicles.front()->gameObject;
}

void UserVehicles::ClearVehicles() {
    for (auto& vehicle : vehicles)
        if (vehicle) engine::Destroy(vehicle->gameObject);
    // Handled separately because the current vehicle need not be in `vehicles`.
    if (nowUserCar) engine::Destroy(nowUserCar.Get());
    vehicles.clear();
    // The crane, plane and truck body lists are only emptied; cranes added by RegisterVehicle were
    // already destroyed through `vehicles`.
    userCrane.clear();
    userPlane.clear();
    for (auto& body : userPlateBody)
        if (body) engine::Destroy(body->gameObject);
    userPlateBody.clear();
    userTruckBody.clear();
}

void UserVehicles::ClearUI() {
    for (auto& ui : VehicleUIs)
        if (ui) engine::Destroy(ui->gameObject);
    VehicleUIs.clear();
}

void UserVehicles::ChangeVehicle(engine::GameObject* target, const Callback& callBack) {
    // Checked before anything moves, so a bad target never leaves the player without a vehicle.
    if (!target) {
        engine::Log::Warning("ChangeVehicle: no target vehicle; control stays where it is.");
        return;
    }
    VehicleMachineCtrl* next = target->GetComponent<VehicleMachineCtrl>();
    if (!next) {
        engine::Log::Warning("ChangeVehicle: " + target->Name() + " has no VehicleMachineCtrl; control stays where it is.");
        return;
    }
    // The old vehicle must be switched off first: if the target is already the current one, the
    // reverse order would leave it without control.
    if (VehicleMachineCtrl* current = nowUserVehicleMachineCtrl()) current->ChangeToCanControl(false);
    next->SetFreesed(nullptr, false, false);
    next->ChangeToCanControl(true);
    nowUserCar = target;
    // Runs last, so the callback already sees the new vehicle as current. It is not called when
    // the target is refused.
    if (callBack) callBack();
}

void UserVehicles::ChangeVehicleByName(const std::string& name, const Callback& callBack) {
    for (auto& vehicle : vehicles) {
        // Part of the name is enough, and the first match in list order wins: "Truck" also finds
        // "BigTruck". An empty name matches the first live vehicle, and without a match nothing
        // happens, not even the callback.
        if (vehicle && vehicle->gameObject->Name().find(name) != std::string::npos) {
            ChangeVehicle(vehicle->gameObject, callBack);
            return;
        }
    }
}

void UserVehicles::ChangeVehicleByDiatance(engine::Transform* from, const Callback& callBack) {
    VehicleMachineCtrl* closest = GetClosedVehicleByDiatance(from);
    // A null target is passed on deliberately, so that ChangeVehicle logs it and leaves control
    // unchanged.
    ChangeVehicle(closest ? closest->gameObject : nullptr, callBack);
}

// These lookups differ only in the list they search, so a body or plane missing from its list
// cannot be found.
ContainInfo* UserVehicles::GetNearestPlateBody(engine::Transform* from) const { return Nearest(userPlateBody, from); }
ContainInfo* UserVehicles::GetNearestDoubleTruckBody(engine::Transform* from) const { return Nearest(userTruckBody, from); }
ContainInfo* UserVehicles::GetNearestPlane(engine::Transform* from) const { return Nearest(userPlane, from); }
VehicleMachineCtrl* UserVehicles::GetNearestVehicle(engine::Transform* from, const Callback&) const {
    return Nearest(vehicles, from);
}
VehicleMachineCtrl* UserVehicles::GetNearestUserCrane(engine::Transform* from, const Callback&) const {
    return Nearest(userCrane, from);
}

VehicleMachineCtrl* UserVehicles::GetClosedVehicleByDiatance(engine::Transform* from) const {
    int index = GetClosestVehicle(vehicles, from);
    // A negative index means nothing was found and has to be tested before the cast, which would
    // turn -1 into a huge index.
    return index < 0 ? nullptr : vehicles[static_cast<size_t>(index)].Get();
}

engine::Behaviour* UserVehicles::getNearestCargoBox(engine::Transform* from) const {
    // An empty list has to come back as a negative index, since 0 would read past its end.
    int index = GetClosestTarget(cargoBoxs, from);
    return index < 0 ? nullptr : cargoBoxs[static_cast<size_t>(index)].Get();
}
