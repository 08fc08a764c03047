/*
 * Attaches its object to the spreader found above the reported target and zeroes its local pose.
 * With isUnload the parent stays as it is, and a missing spreader does not stop the squaring.
 */
#include "vehicles/machines/connect_cargo_to_disc.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/machines/disc_control.h"

ENGINE_REGISTER(ConnectCargoToDisc)
void ConnectCargoToDisc::Reflect(engine::TypeBuilder<ConnectCargoToDisc>& t) {
    t.Field("isUnload", &ConnectCargoToDisc::isUnload).Method("ParkOK", &ConnectCargoToDisc::ParkOK);
}

void ConnectCargoToDisc::ParkOK(engine::GameObject* target) {
    targetDisc = target ? target->GetComponentInParent<DiscControl>() : nullptr;
    if (!isUnload) {
        if (!targetDisc || !targetDisc->cargoConnectRoot) {
            engine::Log::Warning("ConnectCargoToDisc " + gameObject->Name() + ": the report names no spreader; nothing is fixed.",
                                 gameObject);
            return;
        }
        // Parenting comes before the zeroing below, because local values are relative to the
        // parent: done the other way round, the object would not end up at the attachment point.
        transform->SetParent(targetDisc->cargoConnectRoot.Get(), true);
    }
    transform->SetLocalPosition({});
    transform->SetLocalRotation(engine::Quaternion::Identity());
}
