#pragma once
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// Many minimap blocks of one look, written as a short list: on waking it makes a child block
// (`MiniMapKuai`, named `blockName`) for each entry, as a level would hold them one by one. A
// level's map of fields and houses is hundreds of blocks, each read at every load.
class MiniMapBlocks : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapBlocks, engine::Behaviour)
public:
    std::string blockName = "MiniMapKuai";
    engine::Color uiColor = engine::Color::White();
    engine::Ref<engine::Sprite> mapSprite;
    // Each block: its world X and Z, its heading in degrees and its size.
    std::vector<engine::Vector4> blocks;

    void Awake() override;
};
