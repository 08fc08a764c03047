/*
 * Keeps the one register of boarded passengers, created on first request. Boarding stops append to
 * it and alighting stops draw from it, both through GetSington, which is how passengers carry over
 * from one stop to a later one. The same object spawns the passenger pool and hands it to boarding
 * stops through Loader.
 */
#include "levels/bus/bus_container.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(BusContainer)
void BusContainer::Reflect(engine::TypeBuilder<BusContainer>& t) {
    t.Field("peopleTemplateLoader", &BusContainer::peopleTemplateLoader)
        .Field("inbusPersons", &BusContainer::inbusPersons);
}

BusContainer* BusContainer::GetSington() {
    if (!sington) sington = engine::GameObject::Create("BusContainerSington")->AddComponent<BusContainer>();
    return sington.Get();
}

void BusContainer::Awake() {
    sington = this;
    if (auto* pool = engine::Resources::Load<engine::GameObject>("peopleTemplateLoader"))
        peopleTemplateLoader = engine::Instantiate(pool);
    else
        engine::Log::Error(
            "BusContainer: the passenger pool \"peopleTemplateLoader\" is missing; no passengers come.");
}

void BusContainer::OnDestroy() {
    // Another instance being destroyed must not clear the reference to the current one.
    if (sington.Get() == this) sington = nullptr;
}

PeopleTemplateLoader* BusContainer::Loader() const {
    return peopleTemplateLoader ? peopleTemplateLoader->GetComponent<PeopleTemplateLoader>() : nullptr;
}

DancePeople* BusContainer::GetRandomInBusPerson() {
    if (inbusPersons.empty()) return nullptr;
    int index = engine::Random::Range(0, static_cast<int>(inbusPersons.size()) - 1);
    DancePeople* person = inbusPersons[static_cast<size_t>(index)].Get();
    // Erasing means nobody is drawn twice, and the others keep their order.
    inbusPersons.erase(inbusPersons.begin() + index);
    return person;
}
