#include "levels/props/replace.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(Replace)
void Replace::Reflect(engine::TypeBuilder<Replace>& t) { t.Field("replaceObj", &Replace::replaceObj); }

void Replace::Awake() {
    if (!replaceObj) {
        // Nothing to put in its place: the placeholder stays, so the spot is not lost unseen.
        engine::Log::Warning("Replace: no replaceObj set", gameObject);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(replaceObj.Get(), transform->Parent(), false);
    if (copy) copy->transform->SetPositionAndRotation(transform->Position(), transform->Rotation());
    engine::Destroy(gameObject);
}
