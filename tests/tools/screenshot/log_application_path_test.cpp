/*
 * Runs the component against real files in temporary folders and checks which streaming assets
 * reach the promotion cache and what it reports in its Text. The fixture seeds one asset that the
 * cache lacks and one that it already holds with other bytes, so a copy and a refusal to overwrite
 * can be told apart by content. The caching tests start the work, step some frames so it can
 * finish, and only then read the text and, where it matters, the disk.
 */
#include "tools/screenshot/log_application_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own with two streaming assets, and the promotion cache in the data folder.
class LogApplicationPathTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        content_ = testing_support::MakeTempDir("log-path-content");
        fs::create_directories(content_ + "/StreamingAssets");
        std::ofstream(content_ + "/StreamingAssets/1_logo.png") << "fresh bytes";
        std::ofstream(content_ + "/StreamingAssets/2_clip.mp4") << "a clip";
        MakeWorld(content_);
        engine::Settings::Set("promotion.cacheFolder", DataDir() + "/cache");
        fs::create_directories(DataDir() + "/cache");
        std::ofstream(DataDir() + "/cache/2_clip.mp4") << "already cached";
        text = Create("Info")->AddComponent<engine::Text>();
        logger = Create("Paths")->AddComponent<LogApplicationPath>();
        logger->infoText = text;
    }
    void TearDown() override {
        // Settings are static, so the cache folder set here would otherwise carry over into later
        // tests.
        engine::Settings::Reset();
        SceneFixture::TearDown();
        fs::remove_all(content_);
    }
    static std::string Read(const std::string& path) {
        // A missing file reads as an empty string, so a copy that never happened shows up as a
        // content mismatch.
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string content_;
    engine::Text* text = nullptr;
    LogApplicationPath* logger = nullptr;
};

TEST_F(LogApplicationPathTest, CopiesStreamingAssetsIntoTheCacheWithoutOverwriting) {
    logger->ItemPaths = {"1_logo.png", "2_clip.mp4"};
    logger->TryToCacheItem();
    Step(4);
    EXPECT_EQ(Read(DataDir() + "/cache/1_logo.png"), "fresh bytes");
    // The source holds "a clip", so finding the old text proves the existing file was left alone.
    EXPECT_EQ(Read(DataDir() + "/cache/2_clip.mp4"), "already cached");
    const std::string& info = text->GetText();
    EXPECT_NE(info.find("Start ToCache Item Count:2"), std::string::npos) << info;
    EXPECT_NE(info.find("Write ToCache File :" + DataDir() + "/cache/1_logo.png"), std::string::npos) << info;
    // Only one file was written, yet the end line says 2: it counts the items asked for.
    EXPECT_NE(info.find("End ToCache Item Count:2"), std::string::npos) << info;
}

TEST_F(LogApplicationPathTest, AnItemThatCannotBeReadAsAFileIsReportedAndTheRestGoOn) {
    // A folder under the item's name gives a path that exists but has no bytes to read.
    fs::create_directories(content_ + "/StreamingAssets/3_folder");
    logger->ItemPaths = {"3_folder", "1_logo.png"};
    logger->TryToCacheItem();
    Step(4);
    const std::string& info = text->GetText();
    EXPECT_NE(info.find("Write ToCache File Error:"), std::string::npos) << info;
    EXPECT_FALSE(fs::exists(DataDir() + "/cache/3_folder")) << "nothing cached for it";
    // The failing item comes first in the list, so this copy shows that the loop went on after the
    // error.
    EXPECT_NE(info.find("Write ToCache File :" + DataDir() + "/cache/1_logo.png"), std::string::npos) << info;
    EXPECT_NE(info.find("End ToCache Item Count:2"), std::string::npos) << info;
}

TEST_F(LogApplicationPathTest, NoItemsWritesOnlyTheStartAndEndLines) {
    logger->TryToCacheItem();
    Step(2);
    EXPECT_NE(text->GetText().find("Start ToCache Item Count:0"), std::string::npos);
    EXPECT_NE(text->GetText().find("End ToCache Item Count:0"), std::string::npos);
    EXPECT_EQ(text->GetText().find("WriteItemToCache"), std::string::npos);
}

TEST_F(LogApplicationPathTest, ListsTheFoldersUnderFixedWidthLabels) {
    logger->LogApplicationPathInfo();
    const std::string& info = text->GetText();
    // The setting has no trailing slash; the listed path has one added.
    EXPECT_NE(info.find(" Caculate CachesDir:             " + DataDir() + "/cache/"), std::string::npos) << info;
    EXPECT_NE(info.find("StreamingAssets"), std::string::npos);
}

}  // namespace
