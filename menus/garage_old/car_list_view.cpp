/*
 * Builds a tile for each vehicle record of the current mode and keeps the tiles' locks in step
 * with the records. Tile i, cars[i] and page i stand for the same vehicle, so the index alone
 * links tile, drag and garage. Awake builds the tiles; afterwards the FreshButtonState
 * notification reloads them, and DragEnd, called by name from the pager's message, passes the
 * reached page to the garage.
 */
#include "menus/garage_old/car_list_view.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "menus/garage/garage.h"
#include "menus/garage_old/car_preview_button.h"

ENGINE_REGISTER(CarListView)
void CarListView::Reflect(engine::TypeBuilder<CarListView>& t) {
    t.Field("carButtonsMaker", &CarListView::carButtonsMaker)
        .Field("carButtonDrag", &CarListView::carButtonDrag)
        .Method("CreatCarView", &CarListView::CreatCarView)
        .Method("FreshButtonState", &CarListView::FreshButtonState)
        .Method("DragEnd", &CarListView::DragEnd);
}

void CarListView::Awake() {
    Widget::Awake();
    cars = Main::Sington()->GetNowModeData()->GetCar_list();
    // The grid is sized from cars, so the list has to be read first.
    CreatCarView();
    garage = engine::FindObjectOfType<Garage>();
    if (carButtonDrag) carButtonDrag->maxPage = static_cast<int>(cars.size());
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshButtonState");
}

void CarListView::CreatCarView() {
    ButtonList.clear();
    if (!carButtonsMaker) {
        engine::Log::Warning("CarListView: no tile grid; no vehicle tiles", this);
        return;
    }
    for (auto& tile : carButtonsMaker->MakeList(static_cast<int>(cars.size()))) ButtonList.emplace_back(tile);
    // Stops at the shorter of the two lists, so 5 tiles and 7 records fill tiles 0 to 4.
    for (size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i) {
        auto* button = ButtonList[i] ? ButtonList[i]->GetComponent<CarPreviewButton>() : nullptr;
        if (!button) continue;
        button->number = static_cast<int>(i);
        button->LoadData(cars[i]);
    }
}

void CarListView::FreshButtonState() {
    cars = Main::Sington()->GetNowModeData(true)->GetCar_list();
    for (size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i)
        if (auto* button = ButtonList[i] ? ButtonList[i]->GetComponent<CarPreviewButton>() : nullptr)
            button->LoadData(cars[i]);
}

void CarListView::DragEnd(int number) {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    if (garage) garage->ShowCar(number);
    // A page outside the list or an empty slot shakes nothing.
    if (number >= 0 && number < static_cast<int>(cars.size()) && cars[static_cast<size_t>(number)] &&
        !cars[static_cast<size_t>(number)]->GetIsunlcok())
        ShakeFirstLock();
}
