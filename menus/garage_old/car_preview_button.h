#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/data/car_record.h"

class Garage;

// One vehicle tile of the older car list: its icon and lock. Pressing it shows that vehicle in the
// garage, and shakes the lock while the vehicle is locked.
class CarPreviewButton : public engine::Behaviour {
    ENGINE_COMPONENT(CarPreviewButton, engine::Behaviour)
public:
    engine::Ref<engine::Image> carView;
    engine::Ref<engine::GameObject> lockObj;
    std::shared_ptr<CarRecord> data;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<Garage> garage;
    int number = 0;
    engine::Ref<engine::Image> choosedImage;

    void LoadData(const std::shared_ptr<CarRecord>& record);
    void LoadIcon();
    void SetLock(bool locked);
    void OnClick();
    void SetChoosed();
    void SetUnChoosed();

    void Start() override;
};

// Shakes the scene's first lock shake, if it has one.
void ShakeFirstLock();
