#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/people/dance_people.h"
#include "levels/people/people_template_loader.h"

// Who is aboard, from one stop to the next: the walkers that boarded, in boarding order (their
// objects stay inactive inside the bus). Made on first use with the passenger template pool.
class BusContainer : public engine::Behaviour {
    ENGINE_COMPONENT(BusContainer, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> peopleTemplateLoader;
    std::vector<engine::Ref<DancePeople>> inbusPersons;

    static BusContainer* GetSington();
    PeopleTemplateLoader* Loader() const;
    // Takes a passenger off the register: drawn from 0 to count - 1 exclusive, so with two or more
    // aboard the last to board stays. None when nobody is aboard.
    DancePeople* GetRandomInBusPerson();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BusContainer> sington;
};
