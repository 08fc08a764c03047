#pragma once
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/tile_grid/level_list_maker.h"

class LevelIcon;

// The older level map (scene "LevelSelect"): one icon per level record on a scrolling map that
// brings the current level to its origin, the current level's mission texts and weather, and the
// free-mode hint.
class LevelSelect : public engine::Behaviour {
    ENGINE_COMPONENT(LevelSelect, engine::Behaviour)
public:
    static constexpr float kScrollSeconds = 1.5f;

    engine::Ref<LevelListMaker> maker;
    engine::Ref<engine::Text> Task1Text;
    engine::Ref<engine::Text> Task2Text;
    engine::Ref<engine::Text> Task3Text;
    engine::Ref<engine::RectTransform> mapPanel;
    std::vector<engine::Ref<engine::Sprite>> wetherSprites;
    engine::Ref<engine::Image> wetherImage;
    engine::Ref<engine::GameObject> LockFreemodeImage;
    engine::Ref<engine::Image> redIcon;
    engine::Ref<engine::Text> tipText;
    std::vector<std::string> tipTexts;
    std::vector<engine::Ref<engine::GameObject>> levelList;

    void FreshMapPosition();
    void FreshMapPositionOver() {}
    void FreshStarNumber() {}
    // Fills the mission texts and the weather icon from the current mode's current level.
    void FreshTaskText();
    void Back();
    void OnPlay();
    void OnCloseTaskPanel();
    void OnShowTipIconClick();
    void OnHideTipIconClick();
    LevelIcon* Icon(size_t index) const;

    void Start() override;
};
