#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One level button of the level grid: its number, best stars and lock. Pressing an unlocked one
// stores the level as the current one and opens the level scene through the loading scene.
class _LevelIcon : public engine::Behaviour {
    ENGINE_COMPONENT(_LevelIcon, engine::Behaviour)
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> lockImage;
    std::vector<engine::Ref<engine::Image>> stars;
    int level = 0;
    int starCount = 0;
    bool islock = false;

    // Shows the lock and the number; the stars keep what they showed.
    void setLock();
    // Hides the lock, shows the number and lights the first starCount stars.
    void setUnlock();
    // Bound to the button in content.
    void OnClick();

private:
    void ShowNumber();
};
