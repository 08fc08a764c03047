#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Parents before children: a group sizes its children before their own groups place theirs.
void Rebuild(GameObject* object) {
    if (!object->ActiveInHierarchy()) return;
    if (dynamic_cast<RectTransform*>(object->transform)) {
        for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>())
            if (fitter->Enabled()) fitter->SetLayout();
        for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
            if (group->Enabled()) group->SetLayout();
    }
    for (Transform* child : object->transform->Children()) Rebuild(child->gameObject);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root && root->gameObject) Rebuild(root->gameObject);
}

void LayoutRebuilder::RebuildAll() {
    if (!World::Exists()) return;
    for (Scene* scene : World::Current().LiveScenes())
        for (GameObject* root : scene->RootGameObjects()) Rebuild(root);
}

}  // namespace engine
