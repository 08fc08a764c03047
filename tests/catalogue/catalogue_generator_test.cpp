/*
 * Runs the catalogue generator over a small project written afresh to temporary folders for each
 * fixture test, then looks for expected fragments in the sources it writes and the errors it
 * reports. The naming rules are checked first as plain functions. After that SetUp lays down a
 * valid project, a test may break or change one of its files, and Generate yields a return code,
 * an error text and output files. A return of 0 means success and 1 means failure. One test starts
 * the built tool as a process, and the last runs the generator on the project's real content.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/catalogue_generator/catalogue_generator.h"
#include "app/catalogue_generator/catalogue_naming.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;
using catalogue_generator::GenerateCatalogue;

// Spaces become underscores, while hyphens and the bytes of a non-ASCII letter are dropped, so
// "camera-64x64-dark" gives camera64x64dark. A leading digit or a C++ keyword puts an underscore
// in front, because neither could be a member name as it stands.
TEST(CatalogueNaming, MembersAreMadeFromNamesByTheRules) {
    struct Case {
        const char* item;
        const char* member;
    };
    // "Default" stays unchanged because keywords are matched with their case, and "---" loses all
    // its characters, which leaves a lone underscore as the name.
    const Case cases[] = {
        {"Ignore Raycast", "Ignore_Raycast"},
        {"Mouse ScrollWheel", "Mouse_ScrollWheel"},
        {"road 1", "road_1"},
        {"Particle System", "Particle_System"},
        {"camera-64x64-dark", "camera64x64dark"},
        {"90Road", "_90Road"},
        {"2dlist_scene_data", "_2dlist_scene_data"},
        {"02", "_02"},
        {"ShopPanel__", "ShopPanel__"},
        {"Vertical_Pitch", "Vertical_Pitch"},
        {"delete", "_delete"},
        {"new", "_new"},
        {"Default", "Default"},
        {"caf\xc3\xa9", "caf"},
        {"---", "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue_generator::MemberName(c.item), c.member) << c.item;
    EXPECT_EQ(catalogue_generator::FolderClassName("Selection Demo"), "Selection_Demo");
    EXPECT_EQ(catalogue_generator::FolderClassName("Multiple Cell Type Demo"), "Multiple_Cell_Type_Demo");
    // The flag is for an entry that shares its name with a folder beside it, like the Icons skin
    // and the Icons folder in the project below; the underscore keeps the two apart.
    EXPECT_EQ(catalogue_generator::EntryName("icons", true), "_icons");
    EXPECT_EQ(catalogue_generator::EntryName("icons", false), "icons");
}

// A layers file with "Water" as layer 4 and the tags and sorting layers given.
std::string LayersFile(const std::string& tags, const std::string& sortingLayers) {
    // The array is left open after five names, and the loop adds 27 empty ones (5 to 31) to reach
    // the 32 that the generator demands. Both arguments are pasted in as bare JSON items, so the
    // caller supplies quotes and braces but no brackets.
    std::string layers = R"({ "layers": ["Default", "", "", "", "Water")";
    for (int i = 5; i < 32; ++i) layers += ", \"\"";
    return layers + "], \"tags\": [" + tags + "], \"sortingLayers\": [" + sortingLayers + "] }";
}

// A small project of its own: three scenes, a few layers, one axis and a manifest of four assets.
class CatalogueGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = testing_support::MakeTempDir("catalogue-content");
        // The output folder sits one level below its temporary directory and is not created here,
        // so a test can tell from its absence that nothing was written.
        out_ = testing_support::MakeTempDir("catalogue-out") + "/generated";
        Write("build.json", R"({ "scenes": ["Title", "Play Field", "3D"] })");
        std::string layers = R"({ "layers": ["Default", "", "", "", "Water")";
        for (int i = 5; i < 32; ++i) layers += ", \"\"";
        Write("layers.json", layers + R"(], "tags": ["Untagged", "Car Collider"],
                                          "sortingLayers": [{"name": "Default", "id": 0}] })");
        // "Horizontal" appears twice and generation still succeeds: a repeated axis name is
        // accepted, while a repeated scene name is an error.
        Write("input.json", R"({ "axes": [{"name": "Horizontal"}, {"name": "Horizontal"}, {"name": "Mouse X"}] })");
        // The manifest opens with a comment line, which the generator's reader has to accept. Each
        // entry is a name and a kind.
        Write("resources.json", R"(// the manifest
            { "entries": [["coin", "prefab"], ["90Road", "text"], ["Icons", "guiSkin"]],
              "folders": [{ "name": "Icons", "entries": [["road 1", "texture"]] }] })");
        // The kind decides the file ending: prefab, text, guiSkin and texture each have their own.
        // The contents are stubs, and "png" is no picture, so a successful run needs the files to
        // exist but not to decode.
        Write("Resources/coin.prefab.json", "{}");
        Write("Resources/90Road.json", "{}");
        Write("Resources/Icons.guiskin.json", "{}");
        Write("Resources/Icons/road 1.png", "png");
    }
    // The error_code overloads keep a folder that is already gone from throwing. The parent of
    // out_ is removed because that is the temporary directory itself.
    void TearDown() override {
        std::error_code error;
        fs::remove_all(content_, error);
        fs::remove_all(fs::path(out_).parent_path(), error);
    }
    // Replaces the file if it exists. The unnamed stream closes at the end of its statement, so
    // the text is on disk before the generator reads it.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(content_ + "/" + file).parent_path());
        std::ofstream(content_ + "/" + file) << text;
    }
    // A file that can't be opened reads as an empty text, so a search for an expected fragment
    // fails as an ordinary check.
    std::string Read(const std::string& file) {
        std::ifstream in(out_ + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Clears the messages first, so that a check can't be met by the errors of an earlier run in
    // the same test.
    int Generate() {
        errors_.str("");
        return GenerateCatalogue(content_, out_, errors_);
    }

    std::string content_, out_;
    std::ostringstream errors_;
};

TEST_F(CatalogueGeneratorTest, WritesTheClassesFromTheProjectFiles) {
    ASSERT_EQ(Generate(), 0) << errors_.str();
    EXPECT_NE(Read("sr_scenes.h").find("SceneEntry& Play_Field();"), std::string::npos);
    EXPECT_NE(Read("sr_scenes.h").find("SceneEntry& _3D();"), std::string::npos);
    // Scenes are numbered from 0 in the order of build.json, so the second one gets 1.
    EXPECT_NE(Read("sr_scenes.cpp").find("{\"Play Field\", 1}"), std::string::npos);
    // The header holds the layer as a bit mask, 1 << 4 = 16, and the source file holds its plain
    // index, 4.
    EXPECT_NE(Read("sr_layers.h").find("Water = 16;"), std::string::npos);
    EXPECT_NE(Read("sr_layers.cpp").find("{\"Water\", 4}"), std::string::npos);
    EXPECT_NE(Read("sr_tags.h").find("Car_Collider = \"Car Collider\";"), std::string::npos);
    EXPECT_NE(Read("sr_input.h").find("Mouse_X{\"Mouse X\"}"), std::string::npos);
    std::string resources = Read("sr_resources.h");
    EXPECT_NE(resources.find("ObjectTemplateEntry& coin();"), std::string::npos);
    EXPECT_NE(resources.find("ResourceEntry<engine::TextAsset>& _90Road();"), std::string::npos);
    EXPECT_NE(resources.find("GuiSkinAsset>& _Icons();"), std::string::npos) << "named like its sibling folder";
    EXPECT_NE(resources.find("class Icons final"), std::string::npos);
    EXPECT_NE(Read("sr_resources.cpp").find("(\"road 1\", \"Icons/road 1\")"), std::string::npos);
}

// The framework builds below the catalogue; it gets the scene and tag names as texts in a folder
// of its own, named as the catalogue names them, so a rename in content fails its code as well.
TEST_F(CatalogueGeneratorTest, TheFrameworksNamesGoToItsOwnFolder) {
    // This path lies under the same temporary directory as out_, so TearDown removes it too.
    const std::string framework = fs::path(out_).parent_path().string() + "/framework_names/framework";
    errors_.str("");
    ASSERT_EQ(GenerateCatalogue(content_, out_, errors_, framework), 0) << errors_.str();
    std::ifstream in(framework + "/sr_framework_names.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string names = text.str();
    for (const char* expected : {"struct SRFrameworkNames final", "struct Scenes final",
                                 "static constexpr const char* Play_Field = \"Play Field\";",
                                 "static constexpr const char* _3D = \"3D\";", "struct Tags final",
                                 "static constexpr const char* Car_Collider = \"Car Collider\";"})
        EXPECT_NE(names.find(expected), std::string::npos) << expected << "\n" << names;
    EXPECT_FALSE(fs::exists(out_ + "/sr_framework_names.h")) << "not among the catalogue's own files";
}

TEST_F(CatalogueGeneratorTest, AnEntryWithoutItsFileFailsAndNamesIt) {
    fs::remove(content_ + "/Resources/Icons/road 1.png");
    EXPECT_EQ(Generate(), 1);
    EXPECT_NE(errors_.str().find("\"Icons/road 1\" (texture)"), std::string::npos) << errors_.str();
    EXPECT_FALSE(fs::exists(out_)) << "nothing is written after a failure";
}

TEST_F(CatalogueGeneratorTest, ProblemsInTheSourcesFailTheGeneration) {
    struct Case {
        const char* file;
        std::optional<std::string> text;  // none: the file is removed
        const char* message;
    };
    // Where two names make one member, the later one is blamed: "Play Field" takes Play_Field
    // first, so the message quotes "Play_Field".
    const Case cases[] = {
        {"Resources/coin.prefab.json", std::nullopt, "\"coin\" (prefab)"},
        {"resources.json", R"({ "entries": [["coin", "prefab"], ["coin", "prefab"]] })", "\"coin\" is listed twice"},
        {"resources.json", R"({ "entries": [["coin", "prefab"], ["coin", "picture"]] })", "unknown kind \"picture\""},
        {"resources.json", R"({ "folders": [{ "name": "Icons", "entries": [["road 1", "texture"], ["road_1", "text"]] }] })",
         "gives the member road_1"},
        {"build.json", R"({ "scenes": ["Title", "Title"] })", "gives the member Title"},
        // Two different names that make one member.
        {"build.json", R"({ "scenes": ["Play Field", "Play_Field"] })", "\"Play_Field\" gives the member Play_Field"},
        {"layers.json", LayersFile(R"("Car Collider", "Car_Collider")", R"({"name": "Default", "id": 0})"),
         "content/layers.json, tags: \"Car_Collider\" gives the member Car_Collider"},
        {"layers.json", LayersFile(R"("Untagged")", R"({"name": "Front Row", "id": 0}, {"name": "Front_Row", "id": 1})"),
         "content/layers.json, sorting layers: \"Front_Row\" gives the member Front_Row"},
        {"input.json", R"({ "axes": [{"name": "Mouse X"}, {"name": "Mouse_X"}] })",
         "content/input.json: \"Mouse_X\" gives the member Mouse_X"},
        {"layers.json", R"({ "layers": ["Default"], "tags": [], "sortingLayers": [] })", "must hold 32 names"},
        {"input.json", "{ broken", "content/input.json is not a readable JSON object"},
    };
    for (const auto& c : cases) {
        // The test framework has already run SetUp before the body, so each case discards that
        // project and builds a valid one again. Without this, the file broken by one case would
        // still be broken in the next and could cause its failure.
        TearDown();
        SetUp();
        if (c.text) Write(c.file, *c.text);
        else fs::remove(content_ + "/" + c.file);
        EXPECT_EQ(Generate(), 1) << c.message;
        EXPECT_NE(errors_.str().find(c.message), std::string::npos) << errors_.str();
    }
}

TEST_F(CatalogueGeneratorTest, AnUnchangedOutputKeepsItsTime) {
    ASSERT_EQ(Generate(), 0);
    auto before = fs::last_write_time(out_ + "/sr_resources.h");
    // Moving the time back an hour makes a rewrite visible even when both runs fall within one
    // tick of the file system's clock.
    fs::last_write_time(out_ + "/sr_resources.h", before - std::chrono::hours(1));
    ASSERT_EQ(Generate(), 0);
    EXPECT_EQ(fs::last_write_time(out_ + "/sr_resources.h"), before - std::chrono::hours(1));
    Write("build.json", R"({ "scenes": ["Title"] })");
    ASSERT_EQ(Generate(), 0);
    // Files are compared one by one: the changed scene list rewrites sr_scenes.h but leaves the
    // resources header alone.
    EXPECT_EQ(fs::last_write_time(out_ + "/sr_resources.h"), before - std::chrono::hours(1));
    EXPECT_EQ(Read("sr_scenes.h").find("Play_Field"), std::string::npos);
}

// The build runs the tool itself; its exit status is what stops the build.
TEST_F(CatalogueGeneratorTest, TheBuildToolExitsWithFailureAndTheMessage) {
    fs::remove(content_ + "/Resources/90Road.json");
    // The pipe carries only standard output, so 2>&1 adds the error messages to it. The single
    // quotes keep paths with spaces in one piece.
    std::string command = std::string(MISSIONS_BINARY_DIR) + "/catalogue_generator '" + content_ + "' '" + out_ + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself; WIFEXITED has to hold before
    // WEXITSTATUS means anything, and it rules out a tool killed by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(output.find("catalogue: content/resources.json lists \"90Road\" (text)"), std::string::npos) << output;
}

// The project's own manifest matches its files (the build checks it too; this names a stray edit).
TEST(ProjectManifest, EveryListedResourceHasItsFile) {
    std::ostringstream errors;
    // The output goes to a temporary folder, so checking the real content leaves the source tree
    // as it was.
    std::string out = testing_support::MakeTempDir("catalogue-project");
    EXPECT_EQ(GenerateCatalogue(std::string(MISSIONS_SOURCE_DIR) + "/content", out, errors), 0) << errors.str();
    std::error_code error;
    fs::remove_all(out, error);
}

}  // namespace
