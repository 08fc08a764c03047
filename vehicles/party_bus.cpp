/*
 * Applies the saved record for CarName to the vehicle's materials and car controller, once at
 * Start and again through the observer registered under the refresh method's name. Separately,
 * connectTrail resolves the hitched body to its Trailer and remembers the result.
 */
#include "vehicles/party_bus.h"

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "framework/core/notification_center.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "vehicles/trailer.h"

ENGINE_REGISTER(PartyBus)
void PartyBus::Reflect(engine::TypeBuilder<PartyBus>& t) {
    t.Field("CarName", &PartyBus::CarName)
        .Field("body", &PartyBus::body)
        .Field("wheel", &PartyBus::wheel)
        .Field("changeCarTexture", &PartyBus::changeCarTexture)
        .Field("donotChange", &PartyBus::donotChange)
        .Field("nowConnetBody", &PartyBus::nowConnetBody, engine::ReadOnlyAttribute{})
        .Method("FreashPartyBusSurface", &PartyBus::FreashPartyBusSurface);
}

// Start runs only for an enabled component, which is when the record applies and the bus listens.
void PartyBus::Start() {
    FreashPartyBusSurface();
    // The string has to match the method name registered in Reflect.
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreashPartyBusSurface");
}

Trailer* PartyBus::connectTrail() {
    if (!nowConnetBody) {
        cachedTrail_ = nullptr;
        return nullptr;
    }
    // The cache holds only while its Trailer sits on the body hitched now, so changing
    // nowConnetBody needs no reset. A body without a Trailer is searched again on each call.
    if (cachedTrail_ && cachedTrail_->gameObject == nowConnetBody.Get()) return cachedTrail_.Get();
    cachedTrail_ = nowConnetBody->GetComponent<Trailer>();
    return cachedTrail_.Get();
}

void PartyBus::FreashPartyBusSurface() {
    // This flag blocks the tuning below as well as the paint and wheels.
    if (donotChange) return;
    std::shared_ptr<CarRecord> record;
    if (!GameDataAccess::TryGetCustom<CarRecord>(CarName, record) || !record) return;
    // changeCarTexture governs the paint alone; the wheel texture is set whenever a wheel material
    // is assigned.
    if (changeCarTexture && body && record->GetNowpaint()) body->SetColor("_Color", record->GetNowpaint()->GetPaintcolor());
    if (wheel) {
        std::string resource = record->GetNowwheel() ? record->GetNowwheel()->GetResouce() : "";
        wheel->SetTexture("_MainTex", engine::Resources::Load<engine::Texture2D>("CarTex/" + resource));
    }
    if (auto* controller = GetComponent<engine::CarPhysicsController>()) {
        // Numbers as a player reads them: "90", "90.5", never "90.000000".
        std::ostringstream line;
        // Logs the base speed, before the level's share is added.
        line << "cardata.speed:" << record->GetSpeed() << " cardata.nowLevel:" << record->GetNowLevel();
        engine::Log::Info(line.str());
        // Base plus a fixed gain per level: a handling of 30 with a gain of 2 gives 36 at level 3,
        // and the plain 30 at level 0.
        controller->steerAngle = record->GetHandl() + record->GetHandlAdd() * static_cast<float>(record->GetNowLevel());
        controller->maxSpeed = record->GetSpeed() + record->GetSpeedAdd() * static_cast<float>(record->GetNowLevel());
    }
}
