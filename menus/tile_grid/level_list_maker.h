#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

// Builds a paged grid of user-interface tiles from one template tile: the caller asks for a count
// and fills the clones it gets back. Pages sit side by side (or stacked along y) a page distance
// apart so a pager or scroll view can move between them; one background is cloned per page.
class LevelListMaker : public engine::Behaviour {
    ENGINE_COMPONENT(LevelListMaker, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> copyLevel;  // the template tile; destroyed once the list is made
    engine::Ref<engine::GameObject> pagebg;     // the template page background; may be absent
    int tileX = 5;
    int tileY = 2;
    float tileXDistance = 10;
    float tileYDistance = 10;
    float pageDistance = 1280;
    int makeNumber = 30;
    engine::Vector2 positionOffset;
    bool useYDir = false;
    bool autoMaker = false;
    bool freashPosition = false;
    std::vector<engine::Ref<engine::GameObject>> list;
    bool FreashPosition_ByHand = false;
    std::vector<engine::Vector3> LevelPosition;

    // Clones the template until `number` tiles exist (at least one), lays them out, destroys the
    // templates and returns the tiles in order. Call once: the templates are gone afterwards.
    std::vector<engine::Ref<engine::GameObject>> MakeList(int number);
    void FreashPosition();
    void FreashPosition_Hand();
    void SavePositions();
    int GetPageCountPer() const { return tileX * tileY; }
    // The page (from 0) that shows level `nowlevel` (from 1).
    int GetLevelPage(int nowlevel) const;

    void Awake() override;
    void Update() override;

private:
    engine::GameObject* Clone(engine::GameObject* original, int index);
    // Positive even for a grid set up with no rows or columns, so the layout never divides by 0.
    int PageSize() const;
};
