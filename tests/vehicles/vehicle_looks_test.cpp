// Each road vehicle reads as its kind: a cab or passenger body with windscreen and side windows,
// bumpers and lamps front and back, wheels with rims; trucks carry a cargo body, buses doors and a
// row of windows; the career trucks differ from each other in body style and factory colour, and
// their garage icons and turntable models show them so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::GameObject;

class VehicleLooksTest : public testing_support::SceneFixture {
protected:
    GameObject* Make(const std::string& prefab) {
        auto* original = engine::Resources::Load<GameObject>(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        return original ? engine::Instantiate(original) : nullptr;
    }
    static bool Has(GameObject* vehicle, const std::string& path) { return vehicle->transform->Find(path) != nullptr; }
    static int CountPrefix(GameObject* vehicle, const std::string& prefix) {
        int n = 0;
        for (engine::Transform* part : vehicle->transform->Find("Visual")->Children())
            n += part->gameObject->Name().rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(VehicleLooksTest, EveryKindHasItsBodyWindowsLampsAndRimmedWheels) {
    struct Case {
        const char* prefab;
        const char* body;  // the part only this kind has
        int minWindows;
    };
    const Case cases[] = {{"Bus/Truck/Truck", "Visual/CargoBox", 2},      {"Bus/Truck/Truck2", "Visual/Deck", 2},
                          {"Bus/Truck/Truck3", "Visual/Tank", 2},         {"Bus/Truck/Truck4", "Visual/Bin", 2},
                          {"Bus/Truck/Bus", "Visual/MiddleDoor", 8},      {"Bus/Truck/PartyBus", "Visual/Speaker", 8},
                          {"Bus/Truck/SmallCar", "Visual/Cabin", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        GameObject* vehicle = Make(c.prefab);
        ASSERT_NE(vehicle, nullptr);
        EXPECT_TRUE(Has(vehicle, c.body));
        EXPECT_TRUE(Has(vehicle, "Visual/Windscreen"));
        for (const char* part : {"Visual/Bumper", "Visual/RearBumper", "Visual/HeadLampL", "Visual/HeadLampR",
                                 "Visual/TailLampL", "Visual/TailLampR", "WheelMesh0L/Tyre", "WheelMesh0L/Rim",
                                 "WheelMesh1R/Rim", "WheelMesh1R/HubCap"})
            EXPECT_TRUE(Has(vehicle, part)) << part;
        EXPECT_GE(CountPrefix(vehicle, "SideWindow") + CountPrefix(vehicle, "Window") +
                      CountPrefix(vehicle, "FrontWindow") + CountPrefix(vehicle, "BackWindow"),
                  c.minWindows);
        // The lamps that light are kept: the brake lamp's glow and the headlights.
        EXPECT_TRUE(Has(vehicle, "BreakLight/Glow"));
        EXPECT_TRUE(Has(vehicle, "NearLight/Glow"));
        engine::DestroyImmediate(vehicle);
    }
}

TEST_F(VehicleLooksTest, CareerTrucksDifferInStyleAndColourAndTheirIconsShowIt) {
    std::set<std::string> styles;
    std::set<std::tuple<int, int, int>> bodyColours, iconColours;
    for (int n = 1; n <= 8; ++n) {
        const std::string key = "Truck" + std::to_string(n);
        SCOPED_TRACE(key);
        GameObject* truck = Make("Bus/Truck/" + key);
        ASSERT_NE(truck, nullptr);
        for (const char* style : {"CargoBox", "Deck", "Tank", "Bin"})
            if (Has(truck, std::string("Visual/") + style)) styles.insert(style);
        engine::Color body =
            truck->transform->Find("Visual/Cab")->gameObject->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetMainColor();
        bodyColours.insert({int(body.r * 255), int(body.g * 255), int(body.b * 255)});
        // The garage's turntable model wears the same body as the level truck.
        GameObject* show = Make("ShowBus/Truck/" + key);
        ASSERT_NE(show, nullptr);
        engine::Transform* showCab = show->transform->Find("Model/Cab");
        ASSERT_NE(showCab, nullptr) << "the show model is built from the level truck's parts";
        engine::Color shown = showCab->gameObject->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetMainColor();
        EXPECT_NEAR(shown.r, body.r, 1e-3f);
        EXPECT_NEAR(shown.g, body.g, 1e-3f);
        EXPECT_NEAR(shown.b, body.b, 1e-3f);
        engine::DestroyImmediate(show);
        auto* icon = engine::Resources::Load<engine::Texture2D>("Icon/" + key);
        ASSERT_NE(icon, nullptr);
        // The cab of the icon, below its side window, in the vehicle's own colour.
        engine::Color32 cab = icon->GetPixel(65, 38);
        iconColours.insert({cab.r, cab.g, cab.b});
        engine::DestroyImmediate(truck);
    }
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_EQ(bodyColours.size(), 8u) << "each truck has its own factory colour";
    EXPECT_EQ(iconColours.size(), 8u) << "each icon shows its own truck";
}

}  // namespace
