/*
 * Expands a compact list into live minimap blocks: on waking, it turns each list entry into a
 * child object carrying one block component. The shared name, colour and sprite come from this
 * component, while place, heading and size come from the entry.
 */
#include "levels/ui/minimap/mini_map_blocks.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "levels/ui/minimap/mini_map_kuai.h"

ENGINE_REGISTER(MiniMapBlocks)
void MiniMapBlocks::Reflect(engine::TypeBuilder<MiniMapBlocks>& t) {
    t.Field("blockName", &MiniMapBlocks::blockName)
        .Field("uiColor", &MiniMapBlocks::uiColor)
        .Field("mapSprite", &MiniMapBlocks::mapSprite)
        .Field("blocks", &MiniMapBlocks::blocks);
}

void MiniMapBlocks::Awake() {
    for (const engine::Vector4& entry : blocks) {
        // Made inactive, so that the block wakes and joins the map with its size and colour set.
        engine::GameObject* object = engine::GameObject::Create(blockName, gameObject->GetScene());
        object->SetActive(false);
        auto* block = object->AddComponent<MiniMapKuai>();
        block->size = entry.w;
        block->uiColor = uiColor;
        block->mapSprite = mapSprite;
        // The parent is set first and without keeping the world pose, so the position and rotation
        // that follow are local to this object. An entry of (10, 20, 90, 130) gives local position
        // (10, 0, 20), 90 degrees about Y and size 130.
        object->transform->SetParent(transform, false);
        object->transform->SetLocalPosition({entry.x, 0, entry.y});
        if (entry.z != 0) object->transform->SetLocalRotation(engine::Quaternion::Euler(0, entry.z, 0));
        object->SetActive(true);
    }
}
