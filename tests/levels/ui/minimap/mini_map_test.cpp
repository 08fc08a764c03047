// The minimap: icons at the scaled world position turned against their heading, the player's icon
// kept in the middle with the map turned, always-shown icons held inside, blocks beneath.
#include "levels/ui/minimap/mini_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "levels/ui/minimap/mini_map_blocks.h"
#include "levels/ui/minimap/mini_map_kuai.h"
#include "levels/ui/minimap/mini_map_point.h"
#include "tests/support/scene_fixture.h"

namespace {

// Brings a rect's placement up to date before reading its world position, as a test may read a
// marker right after moving it. A plain transform fails the cast and is read directly.
engine::Vector3 WorldOf(engine::Transform* t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SyncPlacement();
    return t->Position();
}

// Turns an angle from the 0 to 360 range into a signed one, so that it can be compared with a
// negative heading: 270 becomes -90 and 330 becomes -30, while 180 stays as it is.
float TurnZ(const engine::Transform* t) {
    float z = t->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Each test gets a fresh minimap from the prefab and adds world objects to it. Icons are made and
// placed as frames run, so the tests change something, step, and only then read the icon.
class MiniMapTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* prefab = engine::Resources::Load<engine::GameObject>("Level/Parts/MiniMap");
        ASSERT_NE(prefab, nullptr);
        engine::Instantiate(prefab);
        // The minimap announces itself through `single` during Instantiate, so it can be fetched
        // here without a frame in between.
        mini = MiniMap::single.Get();
        ASSERT_NE(mini, nullptr);
        // Plain placement unless a test asks for more.
        mini->followPlayer = mini->isAngleFollowPlayer = false;
        Step(1);
    }
    // A world object with a point, configured before it registers.
    MiniMapPoint* Point(const std::string& name, engine::Vector3 position, float heading = 0,
                        MiniMapPoint::MiniPointType type = MiniMapPoint::MiniPointType::Other, bool alwaysShow = false) {
        auto* object = Create(name);
        // Enabling is what registers a point, and its look and kind are taken then, so the fields
        // are filled while the object is inactive.
        object->SetActive(false);
        // Headings turn about the upright y axis; on the map they become turns about z.
        object->transform->SetPositionAndRotation(position, engine::Quaternion::Euler(0, heading, 0));
        auto* point = object->AddComponent<MiniMapPoint>();
        point->type = type;
        point->alwaysShow = alwaysShow;
        object->SetActive(true);
        return point;
    }
    // Gives null for a point without an icon, whether it has not been placed yet or has left the
    // map. The icon is gone after the point is disabled, so the result should be fetched again
    // after registering anew.
    engine::RectTransform* Icon(MiniMapPoint* point) {
        return point->inMiniMapUI ? engine::RectTransform::Ensure(point->inMiniMapUI->gameObject) : nullptr;
    }
    // Measured in the plane of the map, leaving depth out, so that it can be compared with the
    // minimap's range.
    float DistanceFromCentre(engine::Transform* icon) {
        engine::Vector3 d = WorldOf(icon) - WorldOf(mini->center.Get());
        return engine::Vector2(d.x, d.y).Magnitude();
    }

    MiniMap* mini = nullptr;
};

TEST_F(MiniMapTest, MiniMap_IconSitsAtScaledWorldXZAndTurnsAgainstTheHeading) {
    mini->scale = 0.5f;
    mini->centeroffset = {10, 20};
    // World x and z are scaled and then shifted by the offset: 100 * 0.5 + 10 = 60 and -40 * 0.5 +
    // 20 = 0. The height of 5 plays no part.
    auto* point = Point("Bay", {100, 5, -40}, 90);
    Step(1);
    auto* icon = Icon(point);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject->Name(), "Bay");
    EXPECT_EQ(icon->transform->Parent(), mini->map.Get());
    EXPECT_NEAR(icon->anchoredPosition.x, 60, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition.y, 0, 1e-3);
    EXPECT_NEAR(TurnZ(icon), -90, 0.01);
    // Only the player's point moves or turns the map.
    EXPECT_EQ(mini->map->anchoredPosition, engine::Vector2(0, 0));

    // At the world origin nothing is left to scale, so the icon sits at the offset alone.
    point->transform->SetPosition({0, 0, 0});
    Step(1);
    EXPECT_NEAR(icon->anchoredPosition.x, 10, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition.y, 20, 1e-3);
}

TEST_F(MiniMapTest, MiniMap_PlayerIconStaysInTheMiddleAndTheMapTurnsWithThePlayer) {
    mini->followPlayer = mini->isAngleFollowPlayer = true;
    auto* player = Point("Truck", {30, 0, 40}, 90, MiniMapPoint::MiniPointType::Player);
    Step(1);
    // The map moves by the opposite of the player's position, (30, 40) giving (-30, -40), which
    // brings the icon to the middle whatever the turn of the centre.
    EXPECT_NEAR(mini->map->anchoredPosition.x, -30, 1e-3);
    EXPECT_NEAR(mini->map->anchoredPosition.y, -40, 1e-3);
    EXPECT_NEAR(TurnZ(mini->center), 90, 0.01);
    EXPECT_LT(DistanceFromCentre(Icon(player)), 0.01f);

    player->transform->SetPositionAndRotation({-5, 0, 10}, engine::Quaternion::Euler(0, -30, 0));
    Step(1);
    EXPECT_NEAR(mini->map->anchoredPosition.x, 5, 1e-3);
    EXPECT_NEAR(mini->map->anchoredPosition.y, -10, 1e-3);
    EXPECT_NEAR(TurnZ(mini->center), -30, 0.01);
    // The icon's own 30 degrees cancel the centre's -30, so the player's icon stays upright on the
    // screen while the map turns around it.
    EXPECT_NEAR(TurnZ(Icon(player)), 30, 0.01);
}

TEST_F(MiniMapTest, MiniMapPoint_RegistersOnceLeavesWhenDisabledAndTakesItsLookOnRegistering) {
    auto* point = Point("Ring", {0, 0, 0});
    // Enabling the object has registered the point already, so this is a second request and must
    // add neither an entry nor an icon.
    point->AddMapPoint();
    Step(1);
    ASSERT_EQ(mini->points.size(), 1u);
    EXPECT_EQ(mini->map->ChildCount(), 1);

    // A colour changed on a registered point does not reach its icon; the red appears only after
    // the point has left and registered again below.
    point->uiColor = engine::Color(1, 0, 0, 1);
    Step(1);
    EXPECT_EQ(point->inMiniMapUI->GetColor(), engine::Color::White());
    point->SetEnabled(false);
    // The entry and the point's link to its icon go at once, with no frame in between. The icon
    // object itself is counted on the map only after a step.
    EXPECT_TRUE(mini->points.empty());
    EXPECT_EQ(point->inMiniMapUI, nullptr);
    Step(1);
    EXPECT_EQ(mini->map->ChildCount(), 0);
    point->SetEnabled(true);
    Step(1);
    ASSERT_EQ(mini->points.size(), 1u);
    EXPECT_EQ(point->inMiniMapUI->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(point->inMiniMapUI->transform->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(Icon(point)->sizeDelta, engine::Vector2(32, 32));

    // Removing a point that is not registered does nothing.
    auto* stranger = Point("Stranger", {1, 0, 1});
    // One removal through the point and two straight on the minimap: the later ones find nothing
    // to remove and must leave the other point's entry alone.
    stranger->RemoveMapPoint();
    mini->RemovePoint(stranger);
    mini->RemovePoint(stranger);
    EXPECT_EQ(mini->points.size(), 1u);

    // A destroyed point leaves the map with its icon.
    engine::Destroy(stranger->gameObject);
    Step(2);
    EXPECT_EQ(mini->points.size(), 1u);
    EXPECT_EQ(mini->map->ChildCount(), 1);
}

TEST_F(MiniMapTest, MiniMapPoint_EnabledBeforeTheMinimapRegistersWhenItStarts) {
    // Destroyed at once rather than at the end of the frame, so that `single` is already empty
    // when the point is enabled below.
    engine::DestroyImmediate(mini->transform->Root()->gameObject);
    ASSERT_EQ(MiniMap::single, nullptr);
    auto* early = Create("Early");
    early->SetActive(false);
    auto* point = early->AddComponent<MiniMapPoint>();
    // Only loads the prefab; no minimap exists until Instantiate, which has to come after the
    // point is enabled for this order to be tested.
    auto* prefab = engine::Resources::Load<engine::GameObject>("Level/Parts/MiniMap");
    early->SetActive(true);  // enabled while no minimap exists
    engine::Instantiate(prefab);
    // The pointer from SetUp belongs to the destroyed minimap and has to be replaced before use.
    mini = MiniMap::single.Get();
    Step(1);
    ASSERT_EQ(mini->points.size(), 1u);
    EXPECT_EQ(mini->points[0].Get(), point);
}

TEST_F(MiniMapTest, MiniMap_AlwaysShownIconsStayOnTheRangeCircle) {
    // Set by hand, which holds only for a short test, because the minimap measures its range again
    // after two seconds.
    mini->range = 100;
    struct Case {
        engine::Vector3 world;
        bool moved;
    };
    // The first two lie outside the circle of 100: (300, 0) is pulled in to (100, 0), and (-210,
    // 210), about 297 away, to about (-70.7, 70.7). The other two, 50 and 60 away, stay where they
    // are.
    const Case cases[] = {{{300, 0, 0}, true}, {{-210, 0, 210}, true}, {{50, 0, 0}, false}, {{0, 0, -60}, false}};
    for (const auto& c : cases) {
        auto* point = Point("Target", c.world, 0, MiniMapPoint::MiniPointType::Other, true);
        Step(1);
        auto* icon = Icon(point);
        engine::Vector3 offset = WorldOf(icon) - WorldOf(mini->center.Get());
        engine::Vector2 direction = engine::Vector2(offset.x, offset.y).Normalized();
        engine::Vector2 wanted = engine::Vector2(c.world.x, c.world.z).Normalized();
        // Checked for moved and unmoved icons alike: pulling an icon in may shorten its distance
        // but must not change its direction.
        EXPECT_NEAR(direction.x, wanted.x, 1e-3);
        EXPECT_NEAR(direction.y, wanted.y, 1e-3);
        if (c.moved) {
            EXPECT_NEAR(DistanceFromCentre(icon), 100, 1e-2);
        } else {
            EXPECT_NEAR(icon->anchoredPosition.x, c.world.x, 1e-3);
            EXPECT_NEAR(icon->anchoredPosition.y, c.world.z, 1e-3);
        }
        // Removed at once, so the next case starts without this target on the map.
        engine::DestroyImmediate(point->gameObject);
    }
}

TEST_F(MiniMapTest, MiniMap_WithoutRangeIconsStayInsideTheEdgeMarkers) {
    // Without the range circle each axis is held on its own between two markers, so a point far
    // out on both axes ends in a corner rather than on a circle.
    mini->useRange = false;
    auto* far = Point("Far", {5000, 0, 5000}, 0, MiniMapPoint::MiniPointType::Other, true);
    auto* near = Point("Near", {10, 0, 10}, 0, MiniMapPoint::MiniPointType::Other, true);
    Step(1);
    engine::Vector3 corner = WorldOf(Icon(far));
    // Marker 3 gives the right edge and marker 0 the top; the opposite corner below uses marker 2
    // for the left and marker 1 for the bottom.
    EXPECT_NEAR(corner.x, WorldOf(mini->limits[3]).x, 1e-2);
    EXPECT_NEAR(corner.y, WorldOf(mini->limits[0]).y, 1e-2);
    // Well inside the markers, so always showing it changes nothing and it keeps its plain
    // position.
    EXPECT_NEAR(Icon(near)->anchoredPosition.x, 10, 1e-3);

    far->transform->SetPosition({-5000, 0, -5000});
    Step(1);
    corner = WorldOf(Icon(far));
    EXPECT_NEAR(corner.x, WorldOf(mini->limits[2]).x, 1e-2);
    EXPECT_NEAR(corner.y, WorldOf(mini->limits[1]).y, 1e-2);
}

TEST_F(MiniMapTest, MiniMap_RangeIsHalfTheVisibleHeightAndIsTakenAgainAfterTwoSeconds) {
    float top = WorldOf(mini->limits[0]).y, bottom = WorldOf(mini->limits[1]).y;
    EXPECT_GT(top, bottom);
    EXPECT_NEAR(mini->range, (top - bottom) * 0.5f, 1e-3);
    // Moving the top marker changes the visible height, but the range must not follow until it is
    // next measured.
    engine::RectTransform::Ensure(mini->limits[0]->gameObject)->SetAnchoredPosition({0, 200});
    float grown = (WorldOf(mini->limits[0]).y - bottom) * 0.5f;
    // 1.5 s is still short of the two-second interval; the 0.6 s that follow bring the total to
    // 2.1 s and past it.
    StepSeconds(1.5);
    EXPECT_NEAR(mini->range, (top - bottom) * 0.5f, 1e-3);
    StepSeconds(0.6);
    EXPECT_NEAR(mini->range, grown, 1e-3);
}

TEST_F(MiniMapTest, MiniMapKuai_OneShapeBeneathTheIconsRemovedWhenDisabled) {
    // An icon is put on the map before the block, so finding the shape at child 0 shows that
    // blocks go beneath what is already there and are not appended.
    Point("Icon", {0, 0, 0});
    auto* object = Create("House");
    object->SetActive(false);
    // The height of 3 is dropped, z becomes the map's y, and the heading of 30 becomes a turn of
    // -30, as with icons.
    object->transform->SetPositionAndRotation({40, 3, -30}, engine::Quaternion::Euler(0, 30, 0));
    auto* block = object->AddComponent<MiniMapKuai>();
    block->size = 50;
    object->SetActive(true);
    Step(1);
    ASSERT_EQ(mini->kuais.size(), 1u);
    auto* shape = engine::RectTransform::Ensure(block->inMiniMapUI->gameObject);
    EXPECT_EQ(mini->map->GetChild(0), shape);
    EXPECT_EQ(mini->map->ChildCount(), 2);
    EXPECT_NEAR(shape->LocalPosition().x, 40, 1e-3);
    EXPECT_NEAR(shape->LocalPosition().y, -30, 1e-3);
    EXPECT_NEAR(TurnZ(shape), -30, 0.01);
    EXPECT_EQ(shape->sizeDelta, engine::Vector2(50, 50));
    // Laid out as the window draws it, the shape stays where its block is.
    shape->GetWorldCorners();
    EXPECT_NEAR(shape->LocalPosition().x, 40, 1e-3);
    EXPECT_NEAR(shape->LocalPosition().y, -30, 1e-3);

    block->SetEnabled(false);
    Step(1);
    EXPECT_TRUE(mini->kuais.empty());
    // The one child left is the icon from the first line, so disabling a block removes its own
    // shape and nothing else.
    EXPECT_EQ(mini->map->ChildCount(), 1);
    block->SetEnabled(true);
    Step(1);
    EXPECT_EQ(mini->kuais.size(), 1u);
    EXPECT_EQ(mini->map->ChildCount(), 2);
}

// A list of blocks wakes as the blocks it lists: each a child block of the list's look, placed and
// sized by its entry, on the map in the list's order as blocks one after the other would be.
TEST_F(MiniMapTest, MiniMapBlocks_MakeABlockOfTheirLookForEachEntry) {
    auto* object = Create("Fields");
    object->SetActive(false);
    auto* list = object->AddComponent<MiniMapBlocks>();
    list->blockName = "FieldMap";
    list->uiColor = engine::Color(0.2f, 0.6f, 0.3f, 1);
    // An entry holds x, z, heading and size. The second one has no heading, which gives the plain
    // rotation checked at the end.
    list->blocks = {{40, -30, 30, 50}, {10, 20, 0, 8}};
    object->SetActive(true);
    Step(1);

    // The child blocks are made when the list wakes. Both counts are asserted, because the loop
    // below indexes by them.
    ASSERT_EQ(object->transform->ChildCount(), 2);
    ASSERT_EQ(mini->kuais.size(), 2u);
    const struct {
        float x, z, turn, size;
    } expected[] = {{40, -30, -30, 50}, {10, 20, 0, 8}};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* child = object->transform->GetChild(i)->gameObject;
        EXPECT_EQ(child->Name(), "FieldMap");
        auto* block = child->GetComponent<MiniMapKuai>();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->size, expected[i].size);
        EXPECT_EQ(block->uiColor, list->uiColor);
        EXPECT_EQ(mini->kuais[i].Get(), block) << "registered in the list's order";
        ASSERT_NE(block->inMiniMapUI, nullptr);
        auto* shape = engine::RectTransform::Ensure(block->inMiniMapUI->gameObject);
        EXPECT_NEAR(shape->LocalPosition().x, expected[i].x, 1e-3);
        EXPECT_NEAR(shape->LocalPosition().y, expected[i].z, 1e-3);
        EXPECT_NEAR(TurnZ(shape), expected[i].turn, 0.01);
        EXPECT_EQ(shape->sizeDelta, engine::Vector2(expected[i].size, expected[i].size));
        EXPECT_EQ(shape->gameObject->GetComponent<engine::Image>()->color, list->uiColor);
    }
    // The later block lies beneath the earlier one, as with blocks read one by one.
    EXPECT_EQ(mini->map->GetChild(0), mini->kuais[1]->inMiniMapUI->transform);
    const engine::Quaternion turned = object->transform->GetChild(0)->LocalRotation(), plain = object->transform->GetChild(1)->LocalRotation();
    // Exactly the turn a block read with "rotation": [0, 30, 0] is given.
    auto* reference = Create("Reference");
    reference->transform->SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
    const engine::Quaternion read = reference->transform->LocalRotation();
    // Compared component by component without a tolerance, so the list has to build its rotation
    // with the same arithmetic as Quaternion::Euler and not merely come close to it.
    EXPECT_TRUE(turned.x == read.x && turned.y == read.y && turned.z == read.z && turned.w == read.w);
    EXPECT_TRUE(plain.x == 0 && plain.y == 0 && plain.z == 0 && plain.w == 1);
}

// Blocks leaving in any order: every block still on the map keeps exactly one shape and one entry.
TEST_F(MiniMapTest, MiniMapKuai_BlocksLeavingInAnyOrderKeepOneShapeEach) {
    std::vector<MiniMapKuai*> blocks;
    for (int i = 0; i < 6; ++i) {
        auto* object = Create("Block" + std::to_string(i));
        // The object is active, so its block registers as soon as it is added; the position is
        // therefore set first.
        object->transform->SetPosition({10.0f * static_cast<float>(i), 0, 0});
        blocks.push_back(object->AddComponent<MiniMapKuai>());
    }
    Step(1);
    // Checks the whole map against the numbers of the blocks that should be on it. Pass them in
    // ascending order, since the registered ones are sorted before the comparison. No icons are
    // made in this test, so the map's children are exactly the block shapes.
    auto expectOnMap = [&](std::vector<int> on) {
        std::vector<int> registered;
        for (const auto& entry : mini->kuais) {
            ASSERT_NE(entry.Get(), nullptr);
            ASSERT_NE(entry->inMiniMapUI, nullptr);
            // Takes the number back from the object's name: "Block" has five letters, so "Block3"
            // gives 3.
            registered.push_back(std::stoi(entry->gameObject->Name().substr(5)));
        }
        std::sort(registered.begin(), registered.end());
        EXPECT_EQ(registered, on);
        EXPECT_EQ(mini->map->ChildCount(), static_cast<int>(on.size()));
        for (int i = 0; i < 6; ++i) {
            bool shown = std::find(on.begin(), on.end(), i) != on.end();
            // Looked at from the other side: a block that has left must have dropped its shape,
            // and one still on the map must have it.
            EXPECT_EQ(blocks[i]->inMiniMapUI != nullptr, shown) << "block " << i;
        }
    };
    expectOnMap({0, 1, 2, 3, 4, 5});
    // A middle block, the last one and the first one leave within one frame, so entries shift or
    // are replaced in between.
    blocks[1]->SetEnabled(false);
    blocks[5]->SetEnabled(false);
    blocks[0]->SetEnabled(false);
    Step(1);
    expectOnMap({2, 3, 4});
    blocks[1]->SetEnabled(true);
    blocks[3]->SetEnabled(false);
    // Block 1 comes, goes and comes again before any frame has run; it must end with a single
    // entry and a single shape.
    blocks[1]->SetEnabled(false);
    blocks[1]->SetEnabled(true);
    blocks[5]->SetEnabled(true);
    Step(1);
    expectOnMap({1, 2, 4, 5});
    // Asked again while registered (as a block does when it starts): still one shape.
    mini->AddMapKuai(blocks[2]);
    Step(1);
    expectOnMap({1, 2, 4, 5});
    for (int i : {4, 2, 5, 1}) blocks[i]->SetEnabled(false);
    Step(1);
    expectOnMap({});
}

TEST_F(MiniMapTest, MiniMap_CloseBigMapReturnsToTheSmallFormAndResumesPlay) {
    auto* panel = mini->rectTransform.Get();
    // The size of the small form, kept by the minimap itself; closing has to bring the panel back
    // to it.
    engine::Vector2 smallSize = mini->oldSize;
    EXPECT_FALSE(mini->closeButton->gameObject->ActiveSelf());
    EXPECT_FALSE(mini->drager->Enabled());
    // The open state is imitated by hand: a larger panel, a dragged map, the close panel showing
    // and time slowed. Each has to be undone by the close.
    panel->SetSizeDelta({800, 600});
    mini->map->SetAnchoredPosition({40, 40});
    mini->closePanel->SetActive(true);
    engine::Time::timeScale = 0.5f;
    // Pressed through the button's own event, so the test covers the wiring as well as the
    // closing.
    mini->closeButton->onClick.Invoke();
    EXPECT_FALSE(mini->isOpen);
    // SetUp turned both follow flags off, so finding them on shows that closing sets them.
    EXPECT_TRUE(mini->followPlayer);
    EXPECT_TRUE(mini->isAngleFollowPlayer);
    EXPECT_FALSE(mini->closePanel->ActiveSelf());
    EXPECT_TRUE(mini->openButton->ActiveSelf());
    EXPECT_EQ(mini->map->anchoredPosition, engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    // The panel shrinks over time, unlike everything checked above, which has changed as soon as
    // the click returns.
    StepSeconds(0.6);
    EXPECT_NEAR(panel->sizeDelta.x, smallSize.x, 1e-2);
    EXPECT_NEAR(panel->sizeDelta.y, smallSize.y, 1e-2);
}

}  // namespace

namespace {

// Icons are placed again only when something they follow changes; after still frames each kind
// of change still reaches them.
TEST_F(MiniMapTest, MiniMap_StillIconsFollowEachLaterChange) {
    mini->range = 100;
    auto* point = Point("Target", {300, 0, 0}, 0, MiniMapPoint::MiniPointType::Other, true);
    // Several frames without change let the icon settle, so the updates below cannot come from its
    // first placement.
    Step(5);
    auto* icon = Icon(point);
    EXPECT_NEAR(DistanceFromCentre(icon), 100, 1e-2);

    // The point itself does not move here; the new range alone has to make the icon be placed
    // again.
    mini->range = 60;  // the circle shrinks
    Step(1);
    EXPECT_NEAR(DistanceFromCentre(icon), 60, 1e-2);

    // (20, 10) is about 22 from the middle, inside the circle of 60, so the icon takes its plain
    // position.
    point->transform->SetPosition({20, 0, 10});  // comes inside
    Step(1);
    EXPECT_NEAR(icon->anchoredPosition.x, 20, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition.y, 10, 1e-3);

    point->transform->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // turns on the spot
    Step(1);
    EXPECT_NEAR(TurnZ(icon), -90, 1e-2);

    // Position (20, 10) doubles to (40, 20), about 45 from the middle and still inside 60, so the
    // expected values need no pulling in.
    mini->scale = 2;  // a closer map
    Step(1);
    EXPECT_NEAR(icon->anchoredPosition.x, 40, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition.y, 20, 1e-3);
}

}  // namespace
