#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

// A world with a 1280x720 screen and helpers to build user-interface trees in code.
class UIFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* canvas = Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A rect under `parent` with point anchors at the parent's centre.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
        engine::GameObject* object = Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetParent(parent, false);
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    // The same with an Image that takes raycasts.
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size) {
        return MakeRect(name, parent, position, size)->gameObject->AddComponent<engine::Image>();
    }

    // Screen point of canvas coordinates relative to the screen centre (canvas scale 1).
    static engine::Vector2 Centre(engine::Vector2 offset = {}) { return engine::Vector2{640, 360} + offset; }
};

}  // namespace testing_support
