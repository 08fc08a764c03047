#pragma once
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// A dashboard button with a normal (icon 0) and a selected (icon 1) look, or more looks for a
// multi-state button. Without `changeSprite` only the highlight image `choosedImage` toggles.
class TwoStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(TwoStateButton, engine::Behaviour)
public:
    std::string buttonName;
    std::vector<engine::Ref<engine::Sprite>> icons;
    bool changeSprite = true;
    engine::Ref<engine::Image> choosedImage;
    engine::Ref<engine::Image> notChoosedImage;
    engine::Ref<engine::Button> button;

    void ChangeToNormal();
    void ChangeToSelect();
    void ChangeTo(int id);
    // The button stays clickable for true and becomes unclickable for false.
    void ChangeToDisable(bool disable);

    // The look last asked for: 0 normal, 1 selected, or the icon number of ChangeTo.
    int State() const { return state_; }

    void Awake() override;

private:
    engine::Image* OwnImage() const;
    // Shows icon `id` when there is one; a short icon list is a content error and is logged.
    void ShowIcon(int id, bool nativeSize);
    int state_ = 0;
    bool reportedIcons_ = false;
};
