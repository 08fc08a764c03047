#include "levels/props/dontde.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(Dontde)
void Dontde::Reflect(engine::TypeBuilder<Dontde>& t) { t.Method("sas", &Dontde::sas); }

void Dontde::Start() { engine::DontDestroyOnLoad(gameObject); }

void Dontde::sas() {
    // At once, one by one, so each search sees the previous removal.
    while (engine::GameObject* tree = engine::GameObject::Find("Tree")) engine::DestroyImmediate(tree);
}
