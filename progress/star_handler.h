#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The star panel of the message box: five stars, every one of which opens the store page, and the
// never and maybe-later choices. Each choice ends the rate question and closes the box.
class StarHandler : public engine::Behaviour {
    ENGINE_COMPONENT(StarHandler, engine::Behaviour)
public:
    std::string menuAnalyticsName = "rating";
    engine::Ref<engine::GameObject> StarRoot;
    engine::Ref<engine::Sprite> SelectedSprite;
    engine::Ref<engine::Sprite> UnselectedSprite;

    void HoverStar(int id);
    void HoverExitStar(int id);
    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void LogButtonClickEvent(const std::string& buttonType);

    void OnEnable() override;
    void Start() override;

private:
    void SetStarSprites(int id, engine::Sprite* sprite);
    void EndQuestion();
};
