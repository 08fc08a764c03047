/*
 * Declares the row that owns the button clones and looks them up by position.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "framework/data/item_record.h"

class ItemBuyButton;

// A row of item buttons cloned from one template, one per item, a fixed step apart.
class ItemListCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(ItemListCtrl, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> plane;
    engine::Ref<engine::GameObject> copyobj;
    std::vector<engine::Ref<engine::GameObject>> list;
    engine::Vector2 offset{0, 40};
    float distance = 65;
    // While true, the row is placed again in each Update, so changes to offset or distance show at
    // once.
    bool FreshPosiionInGame = false;

    void CreatList(const std::vector<std::shared_ptr<ItemRecord>>& items);
    // Gives null for an index past the end or a destroyed button.
    ItemBuyButton* Button(size_t index) const;

    void Start() override;
    void Update() override;

private:
    void Place();
};
