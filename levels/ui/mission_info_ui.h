#pragma once
#include <deque>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct MissionInfoData {
    bool isSuccess = false;
    std::string info;
};

// The side-task banner: messages slide in one after another, each staying `keepTime` seconds of
// game time, with the success or the failure mark, sized to the text.
class MissionInfoUI : public engine::Behaviour {
    ENGINE_COMPONENT(MissionInfoUI, engine::Behaviour)
public:
    float keepTime = 2;
    std::deque<MissionInfoData> infoList;
    bool isCanUse = true;
    engine::Vector2 showPosition;
    engine::Vector2 hidePosition;
    engine::Ref<engine::Image> SuccessImage;
    engine::Ref<engine::Image> FailImage;
    engine::Ref<engine::Text> infoText;

    void ShowInfo(const std::string& info, bool isSuccess);
    void Show();
    void HideBar();
    void HideOver();
    // Authoring: the rectangle's current place becomes the shown or hidden place.
    void SetShowPosition();
    void SetHidePosition();

    void Awake() override;
};
