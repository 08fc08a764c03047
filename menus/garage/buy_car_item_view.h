#pragma once
#include <memory>

#include "framework/data/car_record.h"
#include "menus/garage/garage_cell_view.h"

// A cell of the vehicle carousel: the vehicle's icon, its lock mark and its gift mark.
class BuyCarItemView : public GarageCellView {
    ENGINE_COMPONENT(BuyCarItemView, GarageCellView)
public:
    static constexpr const char* kIconFolder = "Icon/";

    std::shared_ptr<CarRecord> _data;
    engine::Ref<engine::GameObject> giftImage;

    void SetData(std::shared_ptr<CarRecord> record);
    void RefreshCellView() override;
    void OnClick() { JumpToCentre(); }
    void JumpOver() override;
};
