#pragma once
// Working the test screens' drop-down lists as a player does: a tap on the face opens the list, a
// tap on an item picks it, a tap beside the open list closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "framework/ui/drop_down_item.h"

namespace testing_support {

class DropDownTaps {
public:
    // `settle` steps the scene long enough for a fold or unfold to finish.
    explicit DropDownTaps(std::function<void()> settle) : settle_(std::move(settle)) {}

    static DropDownItem* List(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find("Canvas/" + name);
        return object ? object->GetComponent<DropDownItem>() : nullptr;
    }
    // Opens the list named `name` under the canvas and taps its item `item`.
    void Pick(const std::string& name, const std::string& item) {
        DropDownItem* list = List(name);
        ASSERT_NE(list, nullptr) << name;
        ASSERT_TRUE(list->foldFlag) << name << " is already open";
        ASSERT_TRUE(engine::EventSystem::SimulateClick(list->gameObject));
        settle_();
        ASSERT_FALSE(list->foldFlag) << "a tap on the face opens " << name;
        engine::GameObject* element = engine::GameObject::Find("Canvas/" + name + "/Items/" + item);
        ASSERT_NE(element, nullptr) << name << " lists no " << item;
        ASSERT_TRUE(engine::EventSystem::SimulateClick(element));
        settle_();
    }
    // Taps the screen's right edge, on the mask behind an open list.
    void TapBeside() {
        engine::EventSystem::SimulateClickAt({1270, 360});
        settle_();
    }

private:
    std::function<void()> settle_;
};

}  // namespace testing_support
