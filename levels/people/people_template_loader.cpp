/*
 * Draws figure templates at random from a fresh list and parks them in a used list until the fresh
 * one runs dry. Students and teachers have separate pairs of lists, so their cycles do not affect
 * each other.
 */
#include "levels/people/people_template_loader.h"

#include "engine/core/reflection.h"
#include "levels/people/random_pick.h"

ENGINE_REGISTER(PeopleTemplateLoader)
void PeopleTemplateLoader::Reflect(engine::TypeBuilder<PeopleTemplateLoader>& t) {
    t.Field("dancePeopleTemplateList_Student", &PeopleTemplateLoader::dancePeopleTemplateList_Student)
        .Field("dancePeopleTemplateList_Mother", &PeopleTemplateLoader::dancePeopleTemplateList_Mother)
        .Field("dancePeopleTemplateList_Father", &PeopleTemplateLoader::dancePeopleTemplateList_Father)
        .Field("dancePeopleTemplateList_Teacher", &PeopleTemplateLoader::dancePeopleTemplateList_Teacher)
        .Field("usedDancePeopleTemplateList", &PeopleTemplateLoader::usedDancePeopleTemplateList)
        .Field("usedTeacherTemplateList", &PeopleTemplateLoader::usedTeacherTemplateList);
}

namespace {

// With three templates, the first three calls give three different entries and the fourth refills
// the list before drawing. The last of one cycle may therefore also be the first of the next. Null
// comes back when both lists are empty.
DancePeople* HandOut(std::vector<engine::Ref<DancePeople>>& fresh,
                     std::vector<engine::Ref<DancePeople>>& used) {
    if (fresh.empty()) {
        fresh.insert(fresh.end(), used.begin(), used.end());
        used.clear();
    }
    engine::Ref<DancePeople> picked;
    if (!TakeRandom(fresh, picked)) return nullptr;
    used.push_back(picked);
    return picked.Get();
}

}  // namespace

DancePeople* PeopleTemplateLoader::RandomDancePeopleTemplate() {
    return HandOut(dancePeopleTemplateList_Student, usedDancePeopleTemplateList);
}

DancePeople* PeopleTemplateLoader::RandomTeacherTemplate() {
    return HandOut(dancePeopleTemplateList_Teacher, usedTeacherTemplateList);
}
