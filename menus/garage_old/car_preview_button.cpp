/*
 * Shows a vehicle record as a tile and turns a press into the garage's choice. LoadData stores the
 * record and sets the lock, Start loads the icon from that record, and OnClick drives the garage
 * and the choice mark. The tiles keep no list of each other: a SetUnChoosed notification clears
 * the marks on the tiles that observe it.
 */
#include "menus/garage_old/car_preview_button.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "menus/garage/garage.h"
#include "menus/unlockall/unlock_animate.h"

ENGINE_REGISTER(CarPreviewButton)
void CarPreviewButton::Reflect(engine::TypeBuilder<CarPreviewButton>& t) {
    t.Field("carView", &CarPreviewButton::carView)
        .Field("lockObj", &CarPreviewButton::lockObj)
        .Field("clickButton", &CarPreviewButton::clickButton)
        .Field("garage", &CarPreviewButton::garage)
        .Field("number", &CarPreviewButton::number)
        .Field("choosedImage", &CarPreviewButton::choosedImage)
        .Method("OnClick", &CarPreviewButton::OnClick)
        .Method("SetChoosed", &CarPreviewButton::SetChoosed)
        .Method("SetUnChoosed", &CarPreviewButton::SetUnChoosed);
}

void ShakeFirstLock() {
    if (auto* shake = engine::FindObjectOfType<UnlockAnimate>()) shake->shake();
}

void CarPreviewButton::Start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
    LoadIcon();
}

void CarPreviewButton::LoadData(const std::shared_ptr<CarRecord>& record) {
    data = record;
    // A null record counts as not locked, so its tile hides the lock.
    SetLock(data && !data->GetIsunlcok());
}

void CarPreviewButton::LoadIcon() {
    if (!carView || !data) return;
    // When no sprite is found the image keeps the one it has.
    if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/VehicleIcon/" + data->GetIcon())) carView->SetSprite(sprite);
}

void CarPreviewButton::SetLock(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
}

void CarPreviewButton::OnClick() {
    SetChoosed();
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    // The garage shows the chosen vehicle at once, so that its Play takes what it shows.
    if (garage) garage->ShowCar(number);
    if (data && !data->GetIsunlcok()) ShakeFirstLock();
    NotificationCenter::DefaultCenter()->PostNotification(this, "SetUnChoosed");
    // This tile observes SetUnChoosed too, so its own post clears the mark set above and it has to
    // be set again.
    SetChoosed();
}

void CarPreviewButton::SetChoosed() {
    if (choosedImage) choosedImage->gameObject->SetActive(true);
}

void CarPreviewButton::SetUnChoosed() {
    if (choosedImage) choosedImage->gameObject->SetActive(false);
}
