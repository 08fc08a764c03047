/*
 * Exposes a cargo content component's size, limit box and type to reflection, and adds no
 * behaviour.
 */
#include "levels/cargo/cargocontrol.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(Cargocontrol)
void Cargocontrol::Reflect(engine::TypeBuilder<Cargocontrol>& t) {
    t.Field("cargoSize", &Cargocontrol::cargoSize)
        .Field("triggerCombos", &Cargocontrol::triggerCombos)
        .Field("cargoType", &Cargocontrol::cargoType);
}
