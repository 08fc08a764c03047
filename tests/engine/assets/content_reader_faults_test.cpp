// Content that is wrong in kind, range or shape: each problem is one log line naming the file, the
// object path and the field, the value is skipped and the rest of the file loads; prefab cycles and
// deep nesting end with a log line instead of a stack overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/content_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// The values have gaps on purpose: 3 lies inside the range but is not declared, so a mere check of
// the bounds would let it through.
enum class FaultMode { Walk = 0, Drive = 1, Fly = 4 };

// Target for the faulty values. The defaults are nonzero, so a field that was skipped can be told
// from one that was overwritten with zero.
class FaultHolder : public Behaviour {
    ENGINE_COMPONENT(FaultHolder, Behaviour)
public:
    int count = 2;
    float seconds = 1;
    Vector3 offset{1, 1, 1};
    Vector3Int cell{1, 1, 1};
    FaultMode mode = FaultMode::Drive;
    Ref<GameObject> other;
};

ENGINE_REGISTER(FaultHolder)
void FaultHolder::Reflect(TypeBuilder<FaultHolder>& t) {
    // These names appear both as keys in the scene text and in the expected log lines, after the
    // type name.
    t.Field("count", &FaultHolder::count)
        .Field("seconds", &FaultHolder::seconds)
        .Field("offset", &FaultHolder::offset)
        .Field("cell", &FaultHolder::cell)
        .Field("mode", &FaultHolder::mode)
        .Field("other", &FaultHolder::other);
}

// Gives each test a content folder of its own with a build list that names one scene, Bad. The
// scene file itself is written anew by each load, so a test can go through many faulty files in
// the same world.
class ContentReaderFaultsTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        content_ = testing_support::MakeTempDir("bad_content");
        std::filesystem::create_directories(content_ + "/scenes");
        std::filesystem::create_directories(content_ + "/Resources");
        // Written before MakeWorld is given the folder. The scene it lists need not exist yet,
        // because LoadObject creates it before loading.
        Write("build.json", R"({ "scenes": ["Bad"] })");
        MakeWorld(content_);
    }
    void TearDown() override {
        // The fixture is taken down first, and only then is the folder removed from under it.
        SceneFixture::TearDown();
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(content_, error);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it. An existing file is replaced.
    void Write(const std::string& file, const std::string& text) { std::ofstream(content_ + "/" + file) << text; }
    // Loads a scene file with the one object given.
    void LoadObject(const std::string& object) {
        // The second object, After, comes behind the faulty one; finding it later proves that
        // loading went on past the fault.
        Write("scenes/Bad.scene.json", R"({ "name": "Bad", "objects": [ )" + object + R"(, { "name": "After" } ] })");
        LoadScene("Bad");
    }
    std::string content_;
};

TEST_F(ContentReaderFaultsTest, WrongKindsAndRangesAreLoggedWithFileObjectAndFieldAndSkipped) {
    struct Case {
        const char* fields;  // of the FaultHolder on the object "Holder"
        const char* line;
    };
    // Most lines are only the telling part of the message; the first also pins the file and object
    // names. For a vector, one bad component drops the whole value: with x = 5 and z = 1e20 the
    // offset stays (1, 1, 1). The last mode is 2^64 - 1 in the file but is reported as
    // 4611686018427387904, which is 2^62, so the message does not repeat the text of the file
    // there.
    const Case cases[] = {
        {R"("count": 1e300)", "Bad.scene.json: Holder: FaultHolder.count: 1e+300 is out of range for a whole number"},
        {R"("count": 9223372036854775807)", "FaultHolder.count: 9223372036854775807 is out of range"},
        {R"("count": -3000000000)", "FaultHolder.count: -3000000000 is out of range"},
        {R"("count": "many")", "FaultHolder.count: expected a number"},
        {R"("seconds": 1e30)", "FaultHolder.seconds: 1e+30 is out of range"},
        {R"("seconds": -1e300)", "FaultHolder.seconds: -1e+300 is out of range"},
        {R"("offset": [0, 1e12, 0])", "FaultHolder.offset: 1e+12 is out of range"},
        {R"("offset": {"x": 5, "z": 1e20})", "FaultHolder.offset: 1e+20 is out of range"},
        {R"("cell": [3e9, 0, 0])", "FaultHolder.cell: 3e+09 is out of range"},
        {R"("mode": 3)", "FaultHolder.mode: 3 is not a value of this field"},
        {R"("mode": -1)", "FaultHolder.mode: -1 is not a value of this field"},
        {R"("mode": 18446744073709551615)", "FaultHolder.mode: 4611686018427387904 is not a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Cleared for each case, so the count of 1 below belongs to this load alone.
        Logged().Clear();
        LoadObject(std::string(R"({ "name": "Holder", "components": [ { "type": "FaultHolder", )") + c.fields + " } ] }");
        EXPECT_EQ(Logged().Count(c.line), 1);
        // Looked up anew after each load, since loading the scene again makes new objects.
        auto* holder = GameObject::Find("Holder") ? GameObject::Find("Holder")->GetComponent<FaultHolder>() : nullptr;
        ASSERT_NE(holder, nullptr);
        // The field keeps its default; the rest of the file loads.
        EXPECT_EQ(holder->count, 2);
        EXPECT_EQ(holder->seconds, 1);
        EXPECT_EQ(holder->offset, Vector3(1, 1, 1));
        EXPECT_EQ(holder->cell, (Vector3Int{1, 1, 1}));
        EXPECT_EQ(holder->mode, FaultMode::Drive);
        EXPECT_NE(GameObject::Find("After"), nullptr);
    }
    // Values in range still load, flags and all.
    LoadObject(R"({ "name": "Holder", "components": [ { "type": "FaultHolder", "count": -2147483648, "seconds": 9e6,
                    "offset": [0, -1e7, 2], "cell": [7, 8, 9], "mode": 4 } ] })");
    auto* holder = GameObject::Find("Holder")->GetComponent<FaultHolder>();
    // The lowest value an int can hold, so the range check must include its end.
    EXPECT_EQ(holder->count, -2147483648);
    EXPECT_EQ(holder->seconds, 9e6f);
    // A coordinate of -1e7 is accepted, whereas 1e12 is refused in the cases above, so the limit
    // for vectors lies between the two.
    EXPECT_EQ(holder->offset, Vector3(0, -1e7f, 2));
    EXPECT_EQ(holder->cell, (Vector3Int{7, 8, 9}));
    EXPECT_EQ(holder->mode, FaultMode::Fly);
}

TEST_F(ContentReaderFaultsTest, ObjectEntriesOfTheWrongKindAreLoggedAndTheObjectStillLoads) {
    struct Case {
        const char* object;
        const char* line;
    };
    // Here the fault is in the object's own entries, not in a component. The entry is dropped and
    // the object is still made with the default for it.
    const Case cases[] = {
        {R"({ "name": 5 })", "Bad.scene.json: GameObject: name is not a string"},
        {R"({ "name": "Holder", "tag": 5 })", "Holder: tag is not a string"},
        {R"({ "name": "Holder", "id": [1] })", "Holder: id is not a string"},
        {R"({ "name": "Holder", "active": "yes" })", "Holder: active is not true or false"},
        {R"({ "name": "Holder", "layer": 99 })", "Holder: layer: 99 is out of range for a whole number (0 to 31)"},
        {R"({ "name": "Holder", "layer": -1 })", "Holder: layer: -1 is out of range"},
        {R"({ "name": "Holder", "layer": true })", "Holder: layer is neither a layer name nor a number"},
        {R"({ "name": "Holder", "transform": { "position": [1e30, 0, 0] } })", "Holder: 1e+30 is out of range"},
        {R"({ "name": "Holder", "transform": { "scale": [1, 1e9, 1] } })", "Holder: 1e+09 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Logged().Clear();
        LoadObject(c.object);
        EXPECT_EQ(Logged().Count(c.line), 1);
        EXPECT_NE(GameObject::Find("After"), nullptr);
        // When the name itself is the faulty entry, the object comes out under the default name
        // GameObject.
        GameObject* object = GameObject::Find("Holder") ? GameObject::Find("Holder") : GameObject::Find("GameObject");
        ASSERT_NE(object, nullptr);
        // The same defaults are checked after each case, so a fault in one entry must not disturb
        // the others.
        EXPECT_EQ(object->Layer(), 0);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(object->transform->LocalPosition(), Vector3::Zero());
        EXPECT_EQ(object->transform->LocalScale(), Vector3::One());
    }
}

// "{ name, children: [ ... ] }" nested `depth` levels.
std::string NestedObjects(int depth) {
    std::string text;
    // A level takes 33 characters, 29 to open and 4 to close, so 40 leaves room for the leaf as
    // well and the text is built without reallocating.
    text.reserve(static_cast<size_t>(depth) * 40);
    for (int i = 0; i < depth; ++i) text += R"({ "name": "n", "children": [ )";
    // The leaf is one level more than depth: a depth of 2 gives n, n, leaf, three objects in a
    // chain.
    text += R"({ "name": "leaf" })";
    for (int i = 0; i < depth; ++i) text += " ] }";
    return text;
}

TEST_F(ContentReaderFaultsTest, NestingDeeperThanTheLimitIsCutWithOneLine) {
    // Both depths are far beyond the limit. The deeper one would exhaust the stack if reading the
    // file recursed once per level.
    for (int depth : {100000, 10000}) {
        SCOPED_TRACE(depth);
        Logged().Clear();
        LoadObject(NestedObjects(depth));
        // Exactly one line, although thousands of levels are cut, because nothing below the cut is
        // visited.
        EXPECT_EQ(Logged().Count("nested deeper than 100 levels; the children below are skipped"), 1);
        EXPECT_NE(GameObject::Find("After"), nullptr);
        int levels = 0;
        // Follows the first child in a loop rather than by recursion, counting the outermost
        // object too.
        for (Transform* t = GameObject::Find("n")->transform; t; t = t->ChildCount() ? t->GetChild(0) : nullptr) ++levels;
        // The outermost object is at depth 0 and the limit counts the levels below it, hence one
        // more object than the limit.
        EXPECT_EQ(levels, ContentReader::kMaxNestingDepth + 1);
    }
    // Up to the limit everything loads, without a word.
    Logged().Clear();
    // As many n objects as the limit, plus the leaf, make a chain that just fits; one level more
    // would be cut.
    LoadObject(NestedObjects(ContentReader::kMaxNestingDepth));
    EXPECT_EQ(Logged().Count("nested deeper"), 0);
    EXPECT_NE(GameObject::Find("leaf"), nullptr);
}

// Three kinds of cycle are loaded in one scene: through a second prefab, straight into itself, and
// through a component field that refers to a prefab asset instead of a child.
TEST_F(ContentReaderFaultsTest, PrefabCyclesAreLoggedWithTheirChainAndTheInnerInstanceSkipped) {
    Write("Resources/A.prefab.json", R"({ "name": "A", "children": [ { "prefab": "B" } ] })");
    Write("Resources/B.prefab.json", R"({ "name": "B", "children": [ { "prefab": "A" } ] })");
    Write("Resources/Self.prefab.json", R"({ "name": "Self", "children": [ { "prefab": "Self" } ] })");
    Write("Resources/Field.prefab.json",
          R"({ "name": "Field", "components": [ { "type": "FaultHolder", "other": { "asset": "Field" } } ] })");
    LoadObject(R"({ "name": "Holder", "children": [ { "prefab": "A" }, { "prefab": "Self" }, { "prefab": "Field" } ] })");

    // The chain ends with the name that closes the cycle, so the message shows the way round and
    // not just the last prefab.
    EXPECT_EQ(Logged().Count("Prefab cycle: A -> B -> A; the inner instance is skipped"), 1);
    EXPECT_EQ(Logged().Count("Prefab cycle: Self -> Self"), 1);
    EXPECT_EQ(Logged().Count("Prefab cycle: Field -> Field"), 1);
    Transform* holder = GameObject::Find("Holder")->transform;
    ASSERT_NE(holder->Find("A/B"), nullptr);
    // The outer A and B are both made. Only the second A, which would go under B, is left out, so
    // B has no children.
    EXPECT_EQ(holder->Find("A/B")->ChildCount(), 0);
    ASSERT_NE(holder->Find("Self"), nullptr);
    EXPECT_EQ(holder->Find("Self")->ChildCount(), 0);
    ASSERT_NE(holder->Find("Field"), nullptr);
    // For a cycle through a field there is no inner instance to leave out; the object is made and
    // its reference stays empty.
    EXPECT_TRUE(holder->Find("Field")->GetComponent<FaultHolder>()->other == nullptr);
    EXPECT_NE(GameObject::Find("After"), nullptr);
}

}  // namespace

namespace {

// A prefab's "placements" make the instances that nodes of their own with the same transforms make.
TEST_F(ContentReaderFaultsTest, Placements_EachEntryIsTheInstanceANodeWithItsTransformWouldBe) {
    // The prefab has a turn, a size, a component and a child of its own, so the comparison shows
    // which of them a placement replaces and which it keeps. The single number 5 stands for a
    // scale of 5 on each axis.
    Write("Resources/Piece.prefab.json", R"({ "name": "Piece", "transform": { "rotation": [0, 30, 0], "scale": 5 },
        "components": [ { "type": "FaultHolder", "count": 7 } ], "children": [ { "name": "Top" } ] })");
    // The rows have 3, 6 and 9 numbers: position, then rotation in degrees, then scale. The
    // Separate branch spells out the same three transforms as ordinary nodes, in the same order,
    // so children can be compared by index.
    LoadObject(R"({ "name": "Holder", "children": [
        { "name": "Listed", "children": [ { "prefab": "Piece", "name": "Post",
            "placements": [ [1, 2, 3], [4, 5, 6, 0, 90, 0], [7, 8, 9, 10, 20, 45, 2, 3.5, 4] ] } ] },
        { "name": "Separate", "children": [
            { "prefab": "Piece", "name": "Post", "transform": { "position": [1, 2, 3] } },
            { "prefab": "Piece", "name": "Post", "transform": { "position": [4, 5, 6], "rotation": [0, 90, 0] } },
            { "prefab": "Piece", "name": "Post",
              "transform": { "position": [7, 8, 9], "rotation": [10, 20, 45], "scale": [2, 3.5, 4] } } ] } ] })");

    // Both ways of writing it are valid, so no message may name the scene file.
    EXPECT_EQ(Logged().Count("Bad.scene.json"), 0);
    Transform* listed = GameObject::Find("Holder")->transform->Find("Listed");
    Transform* separate = GameObject::Find("Holder")->transform->Find("Separate");
    // Both counts are asserted before the loop, because it takes children 0 to 2 from each side.
    ASSERT_EQ(listed->ChildCount(), 3);
    ASSERT_EQ(separate->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Transform* a = listed->GetChild(i);
        Transform* b = separate->GetChild(i);
        EXPECT_EQ(a->gameObject->Name(), "Post");
        // Exactly, not within the operators' tolerance.
        const Vector3 pa = a->LocalPosition(), pb = b->LocalPosition(), sa = a->LocalScale(), sb = b->LocalScale();
        const Quaternion ra = a->LocalRotation(), rb = b->LocalRotation();
        EXPECT_TRUE(pa.x == pb.x && pa.y == pb.y && pa.z == pb.z) << i;
        EXPECT_TRUE(ra.x == rb.x && ra.y == rb.y && ra.z == rb.z && ra.w == rb.w) << i;
        EXPECT_TRUE(sa.x == sb.x && sa.y == sb.y && sa.z == sb.z) << i;
        ASSERT_NE(a->gameObject->GetComponent<FaultHolder>(), nullptr);
        // The value 7 differs from the default of 2, so it shows that the component was filled
        // from the prefab.
        EXPECT_EQ(a->gameObject->GetComponent<FaultHolder>()->count, 7);
        EXPECT_NE(a->Find("Top"), nullptr);
    }
    // Three numbers leave the prefab's own turn and size.
    EXPECT_EQ(listed->GetChild(0)->LocalScale(), Vector3(5, 5, 5));
    // The first row gives a position only, so the 30 degree turn comes from the prefab. A row with
    // 6 numbers replaces the turn and would still keep the size.
    EXPECT_EQ(listed->GetChild(0)->LocalRotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(ContentReaderFaultsTest, Placements_OfAnotherShapeAreLoggedAndSkippedAndTheRestPlaced) {
    Write("Resources/Piece.prefab.json", R"({ "name": "Piece" })");
    // Of the six rows in the first node only the last is usable. The others have two numbers, four
    // numbers, a string, a value out of range, and no list at all.
    LoadObject(R"({ "name": "Holder", "children": [
        { "prefab": "Piece", "name": "Post", "transform": { "position": [9, 9, 9] },
          "placements": [ [1, 2], [1, 2, 3, 4], [1, "two", 3], [1, 1e30, 3], 5, [1, 2, 3] ] },
        { "prefab": "Piece", "name": "Lone", "placements": { "at": [1, 2, 3] } } ] })");

    // A transform beside placements has no single instance to act on, so it is reported and
    // dropped; the position (9, 9, 9) must not turn up in the result.
    EXPECT_EQ(Logged().Count("Bad.scene.json: Holder: transform does not apply to placements; ignored"), 1);
    EXPECT_EQ(Logged().Count("Bad.scene.json: Holder: a placement is not 3, 6 or 9 numbers (position, rotation, scale); skipped"), 5);
    // The row with 1e30 causes two lines, this one for its range and one of the five above for
    // being skipped.
    EXPECT_EQ(Logged().Count("1e+30 is out of range"), 1);
    EXPECT_EQ(Logged().Count("Bad.scene.json: Holder: placements is not a list; nothing placed"), 1);
    Transform* holder = GameObject::Find("Holder")->transform;
    // One child means that the five bad rows made nothing, and neither did Lone, whose placements
    // are not a list.
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NE(GameObject::Find("After"), nullptr);
}

}  // namespace
