#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "levels/people/dance_people.h"

// The pool of passenger templates: students and teachers handed out without repeats until each
// list is used up, when a new cycle begins.
class PeopleTemplateLoader : public engine::Behaviour {
    ENGINE_COMPONENT(PeopleTemplateLoader, engine::Behaviour)
public:
    std::vector<engine::Ref<DancePeople>> dancePeopleTemplateList_Student;
    std::vector<engine::Ref<DancePeople>> dancePeopleTemplateList_Mother;
    std::vector<engine::Ref<DancePeople>> dancePeopleTemplateList_Father;
    std::vector<engine::Ref<DancePeople>> dancePeopleTemplateList_Teacher;
    std::vector<engine::Ref<DancePeople>> usedDancePeopleTemplateList;
    std::vector<engine::Ref<DancePeople>> usedTeacherTemplateList;

    DancePeople* RandomDancePeopleTemplate();
    DancePeople* RandomTeacherTemplate();
};
