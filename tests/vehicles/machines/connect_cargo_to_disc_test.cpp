// A park report under a spreader fixes the reporting object to the spreader's attachment point,
// or only squares it where it stands; a report naming no spreader changes nothing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/connect_cargo_to_disc.h"
#include "vehicles/machines/disc_control.h"

namespace {

using ConnectCargoToDiscTest = testing_support::SceneFixture;

// Three objects get a report: one is hung from the spreader, one is squared under its own parent,
// and one is left alone.
TEST_F(ConnectCargoToDiscTest, ParkOK_HangsTheObjectFromTheSpreaderOrSquaresItInPlace) {
    engine::GameObject* spreader = Create("Spreader");
    auto* disc = spreader->AddComponent<DiscControl>();
    disc->cargoConnectRoot = Create("Connect")->transform;
    disc->cargoConnectRoot->SetParent(spreader->transform);
    // The offset tells the attachment point apart from the spreader's own origin, which would give
    // a height of 0 instead of -0.2.
    disc->cargoConnectRoot->SetLocalPosition({0, -0.2f, 0});
    engine::GameObject* marker = Create("Centre");
    marker->transform->SetParent(spreader->transform);

    engine::GameObject* cargo = Create("Cargo");
    cargo->transform->SetPosition({3, 1, 2});
    cargo->transform->SetEulerAngles({0, 40, 0});
    auto* connect = cargo->AddComponent<ConnectCargoToDisc>();
    // The marker has no DiscControl itself; the disc is found through the spreader above it.
    connect->ParkOK(marker);
    EXPECT_EQ(connect->targetDisc.Get(), disc);
    EXPECT_EQ(cargo->transform->Parent(), disc->cargoConnectRoot.Get());
    EXPECT_NEAR(cargo->transform->Position().y, -0.2f, 1e-5);

    engine::GameObject* parked = Create("Parked");
    engine::GameObject* shelf = Create("Shelf");
    parked->transform->SetParent(shelf->transform);
    parked->transform->SetLocalPosition({1, 1, 1});
    auto* unload = parked->AddComponent<ConnectCargoToDisc>();
    // With this flag the object is not hung up: its local position goes from {1, 1, 1} to zero
    // while the shelf remains its parent.
    unload->isUnload = true;
    unload->ParkOK(marker);
    EXPECT_EQ(parked->transform->Parent(), shelf->transform) << "its parent stays";
    EXPECT_NEAR(parked->transform->LocalPosition().Magnitude(), 0, 1e-6);

    engine::GameObject* loose = Create("Loose");
    loose->transform->SetPosition({5, 0, 5});
    // No DiscControl stands above this object, so neither parent nor position may change.
    loose->AddComponent<ConnectCargoToDisc>()->ParkOK(Create("Elsewhere"));
    EXPECT_EQ(loose->transform->Parent(), nullptr);
    EXPECT_NEAR(loose->transform->Position().x, 5, 1e-6);
}

}  // namespace
