// The developer tools scene: each tool bound to its own object as the file is read, and doing its
// job on the scene's props through its operations: the selector and its conditions pick the
// crates, the material swap recolours them, the grid lays out its cells, the follower tracks its
// leader, the adjuster nudges, the snow demo shows one effect, the mesh switch hides the model and
// the layout viewer reads and re-anchors its panel; the mesh, tag, component and image conditions
// pick their props; the transform tools move, ground and re-bind theirs; the pointers follow the
// leader; the colour picker takes typed numbers and a drag on its square; the animation preview
// plays the door's states.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/app/developer_console.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/field_typing.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/color_slot.h"
#include "tools/authoring/material_replace.h"
#include "tools/authoring/scene_object_selector.h"
#include "tools/authoring/selector_condition_kinds.h"
#include "tools/demos/snow.h"
#include "tools/demos/wireframe.h"
#include "tools/layout/grid_set_position.h"
#include "tools/layout/rect_layout_info_viewer.h"
#include "tools/layout/pivot_bottom_offset.h"
#include "tools/layout/search_local_transform.h"
#include "tools/layout/transform_adjust.h"
#include "tools/toolbox/marker_components.h"
#include "tools/toolbox/transform_track.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// GoogleTest builds a new fixture for each test, and SetUp loads the scene again, so a test may
// move, recolour or re-bind props without putting them back. Within one test the changes do add
// up, and several tests below rely on that order.
class DeveloperToolsSceneTest : public testing_support::SceneFixture {
protected:
    // The base SetUp has to come first, because loading and stepping are the fixture's own
    // services. The two frames let per-frame components do their work before a test looks: the
    // follower and the grid cells are checked straight away, without a further step.
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("DeveloperTools");
        Step(2, 0.02);
    }
    // A helper that returns a value cannot use ASSERT_NE, which needs a void function. A missing
    // object is therefore reported with its path and then returned as null, and since callers
    // mostly dereference the result at once, that message is the clue to read first.
    static GameObject* Find(const std::string& path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Gives the name of the first material, or an empty name when there is no renderer, no
    // material or a null first slot. Two objects without materials would thus compare equal, which
    // is why the swap test also looks for a known part of the name.
    static std::string MaterialOf(const std::string& path) {
        auto* renderer = Find(path)->GetComponent<engine::MeshRenderer>();
        return renderer && !renderer->materials.empty() && renderer->materials[0] ? renderer->materials[0]->Name() : "";
    }
    // Runs an operation as the developer console does; expects it found and run.
    static void Run(const std::string& path, const std::string& operation, const std::string& argument = "") {
        // The text after EXPECT_TRUE is evaluated only on failure, so a successful operation need
        // not have written any line, but a failed one must hold at least one for front() to be
        // valid.
        const auto& entry = engine::World::Current().Extension<engine::DeveloperConsole>().Run(path, operation, argument);
        EXPECT_TRUE(entry.ok) << entry.command << ": " << entry.lines.front();
    }
};

// Compares the straight-line distance, so the tolerance covers the three axes together: an error
// of 0.0008 on each axis is a distance of about 0.0014 and fails the default of 0.001.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The body adds no action of its own: what is judged is the load and the two frames that SetUp has
// already run.
TEST_F(DeveloperToolsSceneTest, TheSceneLoadsClean) {
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(DeveloperToolsSceneTest, SelectorAndConditions_PickTheCratesAndTheSwapRecoloursThem) {
    GameObject* props = Find("Props");
    auto* selector = props->GetComponent<SceneObjectSelector>();
    auto* byMaterial = props->GetComponent<SelectorRendererCondition>();
    auto* byName = props->GetComponent<SelectorNameCondition>();
    auto* swap = props->GetComponent<MaterialReplace>();
    ASSERT_TRUE(selector && byMaterial && byName && swap);
    // Bound when the file was read.
    ASSERT_EQ(selector->roots.size(), 1u);
    // These bindings are checked before any operation runs, so a wrong reference in the scene
    // shows up here and not as a puzzling result further down.
    EXPECT_EQ(selector->roots[0].Get(), props->transform);
    EXPECT_EQ(byMaterial->targetSelector.Get(), selector);
    EXPECT_EQ(byName->targetSelector.Get(), selector);
    // The swap refers to the material condition rather than to the selector, so it reaches the
    // crates through that condition, which in turn points at the selector.
    EXPECT_EQ(swap->selector.Get(), byMaterial);
    EXPECT_EQ(selector->targetTypeName, "Renderer");

    // The search fills the selector's result list with four renderers, and both conditions then
    // cut down that same list in place. The search must come first, and each cull sees what the
    // one before it left.
    selector->SearchType();
    EXPECT_EQ(selector->results.size(), 4u);
    byName->CullResult();
    byMaterial->CullResult();
    // Collecting names in a set makes the comparison independent of the order in which the search
    // found the objects.
    std::set<std::string> kept;
    for (auto& result : selector->results) kept.insert(result->gameObject->Name());
    EXPECT_EQ(kept, (std::set<std::string>{"CrateA", "CrateB"}));

    // The ball is not among the kept results, so its material name is noted beforehand to show
    // that the swap leaves it alone.
    const std::string before = MaterialOf("Props/Ball");
    props->SendMessage("Replace");
    EXPECT_EQ(MaterialOf("Props/CrateA"), MaterialOf("Props/CrateB"));
    EXPECT_NE(MaterialOf("Props/CrateA"), MaterialOf("Props/SkipCrate")) << "the skipped crate keeps its material";
    EXPECT_EQ(MaterialOf("Props/Ball"), before);
    // Looks for part of the name, so any text around it does not matter. It also rules out that
    // the two crates matched above merely because both names were empty.
    EXPECT_NE(MaterialOf("Props/CrateA").find("Truck6_Body"), std::string::npos) << MaterialOf("Props/CrateA");
}

TEST_F(DeveloperToolsSceneTest, Grid_LaysOutItsCellsAndFollowsANewOne) {
    GameObject* grid = Find("Grid");
    ASSERT_EQ(grid->GetComponent<GridSetPosition>()->targetRoot.Get(), grid->transform);
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < grid->transform->ChildCount(); ++i) {
        Vector3 at = grid->transform->GetChild(i)->LocalPosition();
        // Coordinates are rounded to whole numbers so that float noise cannot make one place count
        // as two. Height is left out, so cells stacked above one another would count as a single
        // place and fail the check for four.
        places.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z))});
    }
    EXPECT_EQ(places.size(), 4u) << "four cells on four places";
    GameObject* fifth = Create("Cell5");
    fifth->transform->SetParent(grid->transform, false);
    // The cell starts far outside the grid, so an x below 50 after one frame can only come from
    // the grid having placed it.
    fifth->transform->SetLocalPosition({99, 0, 99});
    Step(1, 0.02);
    EXPECT_LT(fifth->transform->LocalPosition().x, 50) << "a new child is placed on the grid";
}

TEST_F(DeveloperToolsSceneTest, FollowerAndAdjuster_MoveTheirObjects) {
    GameObject* leader = Find("Leader");
    GameObject* follower = Find("Follower");
    // Checked before anything moves: the follower must already have taken the leader's x, z and
    // heading from the scene during SetUp's frames.
    EXPECT_NEAR(follower->transform->Position().x, 4, 1e-4f);
    EXPECT_NEAR(follower->transform->Position().y, 0, 1e-4f) << "height not tracked";
    EXPECT_NEAR(follower->transform->Position().z, 4, 1e-4f);
    EXPECT_NEAR(follower->transform->EulerAngles().y, 45, 1e-3f);
    // The new position differs from the old one in x and z, and a single frame has to be enough
    // for the follower to catch up.
    leader->transform->SetPosition({-2, 5, 1});
    Step(1, 0.02);
    EXPECT_NEAR(follower->transform->Position().x, -2, 1e-4f);
    EXPECT_NEAR(follower->transform->Position().z, 1, 1e-4f);

    GameObject* adjuster = Find("Adjuster");
    // Two calls in a row show that the nudges add up: the expected x of 1 is the total after both.
    adjuster->SendMessage("Adjust");
    adjuster->SendMessage("Adjust");
    EXPECT_NEAR(adjuster->transform->Position().x, 1, 1e-4f);
}

TEST_F(DeveloperToolsSceneTest, Demos_SnowShowsOneEffectAndTheMeshSwitchHidesTheModel) {
    auto* snow = Find("SnowDemo")->GetComponent<Snow>();
    ASSERT_NE(snow, nullptr);
    EXPECT_FALSE(snow->Blizzard->ActiveSelf()) << "none at start";
    // Choosing takes the effect object itself. The other two are checked as well as the chosen
    // one, since showing one effect must leave the rest hidden.
    snow->Choose(snow->FastSnow.Get());
    EXPECT_TRUE(snow->FastSnow->ActiveSelf());
    EXPECT_FALSE(snow->Blizzard->ActiveSelf());
    EXPECT_FALSE(snow->FluffySnow->ActiveSelf());

    GameObject* demo = Find("WireframeDemo");
    auto* wireframe = demo->GetComponent<Wireframe>();
    EXPECT_TRUE(wireframe->MeshesShown());
    // The switch is reached by name with a bool argument, and the result is checked twice: on the
    // renderer that draws the model and in what the component reports.
    demo->SendMessage("SetMeshesShown", false);
    EXPECT_FALSE(demo->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(wireframe->MeshesShown());
}

TEST_F(DeveloperToolsSceneTest, LayoutViewer_ReadsItsPanelAndAnchorsItWhereItStands) {
    GameObject* panel = Find("Canvas/Panel");
    auto* viewer = panel->GetComponent<RectLayoutInfoViewer>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->targetRect.Get(), panel->transform);
    EXPECT_NEAR(viewer->valueInfo.sizeDelta.x, 200, 1e-3f);
    EXPECT_NEAR(viewer->valueInfo.anchoredPosition.x, 320, 1e-3f);
    // The object hands out its transform as the base type, so the cast is needed to reach the
    // anchors and the rectangle.
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform);
    // Size and place are copied before the operation, because re-anchoring changes the numbers
    // that describe the rectangle while the rectangle itself must stay put.
    const engine::Rect placed = rect->GetRect();
    const Vector3 where = rect->Position();
    panel->SendMessage("SetAllAnchorToParentAnchor");
    // Equal minimum and maximum mean that the anchors have met in one point on this axis. The
    // width must survive that, even if the anchors were apart before.
    EXPECT_NEAR(rect->anchorMin.x, rect->anchorMax.x, 1e-4f);
    EXPECT_GT(rect->anchorMin.x, 0.1f) << "anchored where it stands in its parent";
    EXPECT_LT(Vector3::Distance(rect->Position(), where), 0.01f) << "without moving";
    EXPECT_NEAR(rect->GetRect().width, placed.width, 0.01f);
}

TEST_F(DeveloperToolsSceneTest, Conditions_EachKindCullsItsSelectorsResultsToWhatItAsksFor) {
    struct Case {
        const char* selector;
        const char* type;  // what the conditions' binding makes the selector collect
        std::vector<const char*> conditions;
        std::set<std::string> kept;
    };
    // Conditions are listed in the order they run. For Shapes the calls are
    // SelectorMeshCondition.CullResultWithResearch and then
    // SelectorTagAndLayerCondition.CullResult, so BoxA and BoxB have to pass both.
    const Case cases[] = {
        {"Shapes", "MeshFilter", {"SelectorMeshCondition", "SelectorTagAndLayerCondition"}, {"BoxA", "BoxB"}},
        {"Colliders", "Transform", {"SelectorComponentCondition"}, {"Solid", "Wall"}},
        {"Canvas/Icons", "Image", {"SelectorImageCondition"}, {"IconA", "IconC"}},
    };
    for (const Case& c : cases) {
        auto* selector = Find(c.selector)->GetComponent<SceneObjectSelector>();
        ASSERT_NE(selector, nullptr) << c.selector;
        // Read before any search, so the type name must come from the bindings made at load and
        // not from an operation of this test.
        EXPECT_EQ(selector->targetTypeName, c.type) << c.selector;
        // The first condition searches afresh, the others cull what is left.
        for (size_t i = 0; i < c.conditions.size(); ++i)
            Run(c.selector, std::string(c.conditions[i]) + (i == 0 ? ".CullResultWithResearch" : ".CullResult"));
        std::set<std::string> kept;
        for (auto& result : selector->results) kept.insert(result->gameObject->Name());
        EXPECT_EQ(kept, c.kept) << c.selector;
    }
}

TEST_F(DeveloperToolsSceneTest, TransformTools_MoveGroundAndRebindTheirObjects) {
    struct Case {
        const char* name;
        // Run in the listed order, which matters for the crate: CaculateOffset measures the mesh
        // before SetGroudPosition places it.
        std::vector<std::pair<const char*, const char*>> operations;  // path, operation
        // Zero means that no frame passes, so the positions are checked exactly as the operations
        // left them. The door needs time, since its animation moves it.
        double seconds;                                               // stepped afterwards
        std::vector<std::pair<const char*, Vector3>> expected;        // path, world position
    };
    const Case cases[] = {
        {"anchor x to 0, the post stays",
         {{"Anchored", "SetToAnchorPositionWithoutChangeChildren"}},
         0,
         {{"Anchored", {0, 1, -4}}, {"Anchored/Post", {7, 1, -4}}}},
        {"the crate stands on the ground",
         {{"Raised", "CaculateOffset"}, {"Raised", "SetGroudPosition"}},
         0,
         {{"Raised", {8, 0.5f, 0}}}},
        {"the copy's hand takes the original's placement",
         {{"RigRight", "SearchLocal"}},
         0,
         {{"RigRight/Arm/Right/Hand", {-8.8f, 0.9f, 2.1f}}, {"RigLeft/Arm/Left/Hand", {-5.8f, 0.9f, 2.1f}}}},
        {"the door plays its opening",
         {{"Door", "PlayState"}},
         1.5,
         {{"Door", {0.86f, 1.6f, -2.5f}}}},
    };
    // The cases share one scene and work on separate objects. The checks after the loop read what
    // these operations left behind in the pivot, the copy and the door, so they cannot be moved in
    // front of it.
    for (const Case& c : cases) {
        for (auto& [path, operation] : c.operations)
            Run(path, operation, std::string(operation) == "PlayState" ? "DoorAnimation_Open" : "");
        if (c.seconds > 0) StepSeconds(c.seconds, 0.02);
        for (auto& [path, position] : c.expected) ExpectNear(Find(path)->transform->Position(), position, std::string(c.name) + ", " + path);
    }

    // These values were stored by the CaculateOffset call of the crate's case above.
    auto* pivot = Find("Raised")->GetComponent<PivotBottomOffset>();
    EXPECT_NEAR(pivot->lowest, -0.5f, 1e-4f);
    EXPECT_NEAR(pivot->offset, 3.5f, 1e-4f);

    auto* copy = Find("RigRight")->GetComponent<SearchLocalTransform>();
    ASSERT_EQ(copy->targetList.size(), 1u);
    // The target must be the hand under RigRight itself. The path differs from the original's in
    // one part, Right in place of Left, so a plain lookup of the original's path would not lead
    // here.
    EXPECT_EQ(copy->targetList[0].Get(), Find("RigRight/Arm/Right/Hand")->transform) << "re-bound inside the copy";
    EXPECT_EQ(copy->childPathList, (std::vector<std::string>{"Arm/Right/Hand"}));
    ExpectNear(Find("RigRight/Arm/Right/Hand")->transform->LocalScale(), {0.5f, 0.5f, 0.5f}, "scale taken over");
    auto* original = Find("RigLeft")->GetComponent<SearchLocalTransform>();
    // Paths are relative to the object that holds the component: the hand at RigLeft/Arm/Left/Hand
    // is listed without the leading RigLeft.
    Run("RigLeft", "FreshPathList");
    EXPECT_EQ(original->childPathList, (std::vector<std::string>{"Arm/Left/Hand"}));

    // The preview's fade: into the closing over its fade length, then there.
    auto* animator = Find("Door")->GetComponent<engine::Animator>();
    // The door stands open at this point, because the case above played the opening for 1.5
    // seconds. The closing therefore has a different pose to fade from.
    Run("Door", "CrossState", "DoorAnimation_Close");
    Step(1, 0.02);
    EXPECT_TRUE(animator->IsInTransition());
    // The current state already reads as the one being faded to while the transition is still
    // running.
    EXPECT_EQ(animator->CurrentStateName(), "DoorAnimation_Close");
    StepSeconds(1.5, 0.02);
    EXPECT_FALSE(animator->IsInTransition());
    ExpectNear(Find("Door")->transform->Position(), {0.72f, 1.6f, -1.4f}, "closed again", 0.02f);
}

TEST_F(DeveloperToolsSceneTest, Pointers_AimAtAndTakeThePitchOfTheirTargetsEveryFrame) {
    GameObject* pointer = Find("PointerMount/Pointer");
    GameObject* leader = Find("Leader");
    // Reads both positions when called, so the same check serves before and after the leader
    // moves.
    auto aims = [&] {
        Vector3 towards = leader->transform->Position() - pointer->transform->Position();
        // The offset is normalised because the forward axis has length 1: the check concerns
        // direction and not distance.
        ExpectNear(pointer->transform->Forward(), towards.Normalized(), "forward at the leader");
        // Rolled a quarter turn: its right axis points up (the world's up without roll).
        EXPECT_GT(Vector3::Dot(pointer->transform->Right(), Vector3{0, 1, 0}), 0.9f);
    };
    aims();
    leader->transform->SetPosition({-6, 2, -2});
    Step(1, 0.02);
    aims();

    GameObject* follower = Find("PitchFollower");
    // Compared as local angles, with yaw and roll expected at zero.
    ExpectNear(follower->transform->LocalEulerAngles(), {30, 0, 0}, "the board's pitch only");
    // The board gets a yaw of 50 degrees along with its new pitch, so the next check fails if
    // anything but the pitch is passed on.
    Find("Board")->transform->SetEulerAngles({10, 50, 0});
    Step(1, 0.02);
    ExpectNear(follower->transform->LocalEulerAngles(), {10, 0, 0}, "follows the board");
}

TEST_F(DeveloperToolsSceneTest, ColorPicker_TakesTypedNumbersAndShowsTheColour) {
    GameObject* picker = Find("Canvas/ColorPicker");
    auto* slot = picker->GetComponent<ColorSlot>();
    ASSERT_NE(slot, nullptr);
    // Looks the field up by its name under the picker, so the case table can name fields by the
    // same letters as the operations.
    auto field = [](const char* name) { return Find(std::string("Canvas/ColorPicker/") + name)->GetComponent<engine::InputField>(); };
    auto* swatch = Find("Canvas/ColorPicker/Swatch")->GetComponent<engine::Image>();
    auto* dot = dynamic_cast<engine::RectTransform*>(Find("Canvas/ColorPicker/Square/Dot")->transform);
    auto* arrow = dynamic_cast<engine::RectTransform*>(Find("Canvas/ColorPicker/HueBar/Arrow")->transform);
    EXPECT_NE(Find("Canvas/ColorPicker/Square")->GetComponent<engine::Image>()->sprite.Get(), nullptr) << "square drawn at start";

    struct Case {
        const char* field;
        const char* typed;
        engine::Color32 colour;
        int h, s, v;
        // The dot runs from -128 to 128 on both axes, saturation across and brightness up: 49
        // percent brightness lies at -128 + 256 * 0.49 = -2.56, and 48 percent at -5.12.
        engine::Vector2 dotAt;
    };
    // Rows build on one another. With red at 255, green 128 gives hue 60 * 128 / 255, cut to 30.
    // Brightness 50 makes red 127, which reads back as 49 percent, since fractions are dropped.
    // Hue 240 at 49 percent gives blue 124, which reads back as 48.
    const Case cases[] = {
        {"R", "255", {255, 0, 0, 255}, 0, 100, 100, {128, 128}},
        {"G", "128", {255, 128, 0, 255}, 30, 100, 100, {128, 128}},
        // Half brightness gives the darker orange, whose hue reads a little lower.
        {"V", "50", {127, 63, 0, 255}, 29, 100, 49, {128, -2.56f}},
        // A typed hue redraws the square but leaves the dot.
        {"H", "240", {0, 0, 124, 255}, 240, 100, 48, {128, -2.56f}},
        // Not a number: the current value stays, the field shows it again and the dot moves to it.
        {"R", "abc", {0, 0, 124, 255}, 240, 100, 48, {128, -5.12f}},
    };
    for (const Case& c : cases) {
        field(c.field)->SetText(c.typed);
        // The operation's name is built from the field's, so "R" runs SetR, which reads the number
        // from the field set just before.
        Run("Canvas/ColorPicker", std::string("Set") + c.field);
        EXPECT_EQ(slot->colorValue(), c.colour) << c.field << " " << c.typed;
        EXPECT_EQ(swatch->color, c.colour.ToColor()) << "the swatch shows it";
        EXPECT_EQ(field("H")->GetText(), std::to_string(c.h)) << c.field << " " << c.typed;
        EXPECT_EQ(field("S")->GetText(), std::to_string(c.s)) << c.field << " " << c.typed;
        EXPECT_EQ(field("V")->GetText(), std::to_string(c.v)) << c.field << " " << c.typed;
        EXPECT_EQ(field("R")->GetText(), std::to_string(c.colour.r));
        EXPECT_EQ(field("B")->GetText(), std::to_string(c.colour.b));
        EXPECT_NEAR(dot->anchoredPosition.x, c.dotAt.x, 1.5f) << c.field << " " << c.typed;
        // One percent of brightness moves the dot by 2.56, so a tolerance of 1.5 still tells
        // neighbouring percentages apart.
        EXPECT_NEAR(dot->anchoredPosition.y, c.dotAt.y, 1.5f) << c.field << " " << c.typed;
    }
    // The last rows left the hue at 240, and the bar's travel of 256 is divided by the top hue of
    // 359: -128 + 256 * 240 / 359 is about 43.1.
    EXPECT_NEAR(arrow->anchoredPosition.y, -128 + 256 * 240.0f / 359, 0.5f) << "the arrow at the hue";

    // Dragging the dot to the square's top left corner (the pointer far beyond it: the dot stays on
    // the square): no saturation, full brightness, and the hue reads 0 again.
    engine::Input::SetMouse({-5000, 5000}, 0, true);
    // Run while the button is still held, as during a drag. The release on the next line keeps the
    // held button from reaching later steps.
    Run("Canvas/ColorPicker", "OnUpdateColorTransform");
    engine::Input::SetMouse({-5000, 5000}, 0, false);
    EXPECT_EQ(slot->colorValue(), (engine::Color32{255, 255, 255, 255}));
    EXPECT_NEAR(dot->anchoredPosition.x, -128, 1e-3f);
    EXPECT_NEAR(dot->anchoredPosition.y, 128, 1e-3f);
    // White has no hue of its own, so the earlier 240 is not kept and the field falls back to 0.
    EXPECT_EQ(field("H")->GetText(), "0");
    EXPECT_EQ(field("S")->GetText(), "0");
    EXPECT_EQ(field("V")->GetText(), "100");

    Run("Canvas/ColorPicker", "GetSlotTexture");
    auto* hueBar = Find("Canvas/ColorPicker/HueBar")->GetComponent<engine::Image>();
    // Must stop the test on a null sprite, because the next check goes through it to the texture.
    ASSERT_NE(hueBar->sprite.Get(), nullptr);
    EXPECT_EQ(hueBar->sprite->texture->Height(), 360);
}

TEST_F(DeveloperToolsSceneTest, ColorPicker_FieldsTakeWhatIsTypedWhenTheTypingEnds) {
    auto* slot = Find("Canvas/ColorPicker")->GetComponent<ColorSlot>();
    ASSERT_NE(slot, nullptr);
    // The typing helper is handed a way to step the scene, so it can let frames pass while it
    // works the keys.
    const testing_support::FieldTyping keys{[this] { Step(); }};
    // Reads the text object inside the field, so the checks cover what is displayed and not just
    // the value the field holds.
    auto shown = [](const char* name) {
        return Find(std::string("Canvas/ColorPicker/") + name + "/Text")->GetComponent<engine::Text>()->GetText();
    };
    struct Case {
        const char* field;
        const char* typed;
        bool submit;  // Return, or else a tap on the next field ends the typing
        engine::Color32 colour;
        const char* h;
        const char* r;
    };
    // Rows build on one another here too. A typed hue of 300 is cut to 255, which gives red 255 *
    // 15 / 60, cut to 63. Read back, the hue is 240 + 60 * 63 / 255, cut to 254.
    const Case cases[] = {
        {"R", "255", true, {255, 0, 0, 255}, "0", "255"},
        {"G", "128", false, {255, 128, 0, 255}, "30", "255"},
        {"H", "300", true, {63, 0, 255, 255}, "254", "63"},  // typed numbers stop at 255
        {"B", "x1", true, {63, 0, 255, 255}, "254", "63"},   // not a number: kept, shown again
        {"B", "", true, {63, 0, 0, 255}, "0", "63"},          // empty is 0
    };
    for (const Case& c : cases) {
        // The colour is noted before typing, to show that keystrokes alone do not change it and
        // that it takes the end of the typing.
        const engine::Color32 before = slot->colorValue();
        ASSERT_TRUE(keys.TypeInto(Find(std::string("Canvas/ColorPicker/") + c.field), c.typed));
        EXPECT_EQ(slot->colorValue(), before) << c.field << " " << c.typed << " taken before the typing ended";
        if (c.submit) keys.Press("Return");
        else ASSERT_TRUE(keys.TypeInto(Find("Canvas/ColorPicker/S"), "100"));
        EXPECT_EQ(slot->colorValue(), c.colour) << c.field << " " << c.typed;
        EXPECT_EQ(shown("H"), c.h) << c.field << " " << c.typed;
        EXPECT_EQ(shown("R"), c.r) << c.field << " " << c.typed;
        // The tap left the S field being edited, so Return closes it before the next row starts to
        // type.
        if (!c.submit) keys.Press("Return");
    }
}

TEST_F(DeveloperToolsSceneTest, Markers_HoldWhatTheAuthorWrote) {
    auto* area = Find("DropZone")->GetComponent<DrawArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->AreaColor, engine::Color(1, 128 / 255.0f, 0, 1));
    // The corners span a box 4 wide, 2 high and 6 deep, centred at (-6, 1, 6).
    ExpectNear(area->Area().Min(), {-8, 0, 3}, "the box's corner");
    ExpectNear(area->Area().Max(), {-4, 2, 9}, "the opposite corner");

    auto* notes = Find("Notes")->GetComponent<DataFillHelper>();
    ASSERT_NE(notes, nullptr);
    // Several frames pass first, so a component that rewrote its text while running would be
    // caught by the checks below.
    Step(5, 0.02);
    EXPECT_EQ(notes->sourceText, "Crate;2\nBall;1") << "kept as written, lines and all";
    EXPECT_EQ(notes->resultText, "");
}

}  // namespace
