/*
 * Registers the component and exposes its start values, emission rate and playOnAwake as reflected
 * fields, and Play and Stop as reflected methods. Whether it is playing now is not a field.
 */
#include "engine/render/particle_system.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem)
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
