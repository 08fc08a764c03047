// The promotion file cache: its folder (none rather than the data folder), plain names only, saving
// without overwriting, and the trim to the newest files per kind among the cache's own files.
#include "services/promotion/net/promot_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/settings.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;
using Lumora::PromotCache;
using PromotCacheTest = testing_support::SceneFixture;

// Checks the cache through real files in the fixture's data folder, with these two helpers turning
// text into file content and back. The tests look at returned paths, at what is left on disk and
// at the log, because a refused save or a missing folder shows up as an empty string or false. The
// cache folder setting has to be in place before the first call that asks for the folder.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A file that cannot be opened reads as an empty string, so a missing file fails the comparison
// with its expected text.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(PromotCacheTest, Folder_IsCachePromotInTheDataFolderUnlessSet) {
    // The folder comes back with its trailing slash, so a file name can be appended directly.
    EXPECT_EQ(PromotCache::CachesDir(), DataDir() + "/cachePromot/");
    EXPECT_TRUE(fs::is_directory(PromotCache::CachesDir()));
    EXPECT_EQ(PromotCache::SelfCacheDir(), DataDir() + "/");
    EXPECT_TRUE(Logged().Contains("PromotCache.CachesDir:" + DataDir() + "/cachePromot/"));
}

TEST_F(PromotCacheTest, UnusableFolder_CachesNothingAndTouchesNoOtherFile) {
    // The data folder holds the player's own files; none of them is ever the cache's to trim.
    const std::string data = DataDir() + "/";
    const char* kOthers[] = {"blocker", "settings.json", "analytics.jsonl", "prefs.db", "0_looks_like_cache.png"};
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before the cache is asked for anything.
    for (const char* name : kOthers) std::ofstream(data + name) << name;
    // "blocker" is a regular file by now, so no folder can be created beneath it.
    engine::Settings::Set("promotion.cacheFolder", data + "blocker/cache");
    EXPECT_EQ(PromotCache::CachesDir(), "");
    // Asks again on purpose: the failure must be remembered, as the count of exactly one log line
    // below confirms.
    EXPECT_EQ(PromotCache::CachesDir(), "");
    EXPECT_EQ(PromotCache::SelfCacheDir(), data);
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_a1.png", Bytes("x"), true), "");
    // This file does exist in the data folder under a name of the cache's pattern, so finding it
    // would mean that the empty folder had fallen back to the data folder.
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("0_looks_like_cache.png"));
    PromotCache::ClaimCachesDirFiles(1, 1);
    for (const char* name : kOthers) EXPECT_TRUE(fs::exists(data + name)) << name;
    EXPECT_FALSE(fs::exists(data + "0_a1.png"));
    EXPECT_EQ(Logged().Count("PromotCache --> Common CacheFolder:" + data + "blocker/cache/ Access Denied! --> No Cache This Run"), 1);
    EXPECT_FALSE(Logged().Contains("Delete Cache File"));
}

TEST_F(PromotCacheTest, Save_KeepsAnExistingFileUnlessOverridden) {
    std::string path = PromotCache::SaveFileToCachesDir("0_a1.png", Bytes("first"), false);
    EXPECT_EQ(path, PromotCache::CachesDir() + "0_a1.png");
    // The path comes back whether or not the bytes were written, so a caller cannot tell from it
    // that the old content was kept.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_a1.png", Bytes("second"), false), path);
    EXPECT_EQ(Read(path), "first");
    PromotCache::SaveFileToCachesDir("0_a1.png", Bytes("third"), true);
    EXPECT_EQ(Read(path), "third");
    EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("0_a1.png"), path);
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("0_zz.png"));
}

TEST_F(PromotCacheTest, OnlyPlainNames_AreAccepted) {
    // Covers folder parts, an empty stem, an empty, overlong or absent extension, a space, a
    // prefix that is not a digit, and the empty name.
    const char* kRefused[] = {"0_../../etc.png", "0_a/b.png", "0_.png", "0_a.", "0_a.toolongext", "../0_a.png", "0_a b.png",
                              "0_a", "x_a.png", ""};
    for (const char* name : kRefused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PromotCache::IsSafeFileName(name));
        EXPECT_EQ(PromotCache::SaveFileToCachesDir(name, Bytes("x"), true), "");
    }
    EXPECT_TRUE(PromotCache::IsSafeFileName("4_clip-7_b.mp4"));
    // The limit of 64 applies to the part between the prefix and the extension: 64 letters pass
    // and 65 fail.
    EXPECT_TRUE(PromotCache::IsSafeFileName("0_" + std::string(64, 'a') + ".png"));
    EXPECT_FALSE(PromotCache::IsSafeFileName("0_" + std::string(65, 'a') + ".png"));
}

TEST_F(PromotCacheTest, Trim_KeepsTheNewestPerKind) {
    const std::string& dir = PromotCache::CachesDir();
    auto now = fs::file_time_type::clock::now();
    auto write = [&](const std::string& name, int ageSeconds) {
        std::ofstream(dir + name) << name;
        // Sets the age explicitly, since files written within the same moment would have no
        // dependable order by time.
        fs::last_write_time(dir + name, now - std::chrono::seconds(ageSeconds));
    };
    // Age and name order differ here: as text, v10 and v11 sort between v1 and v2. Trimming by
    // name would therefore remove other files than trimming by age.
    for (int i = 0; i < 12; ++i) write("4_v" + std::to_string(i) + ".mp4", i);  // v10, v11 the oldest
    for (int i = 0; i < 5; ++i) write("0_i" + std::to_string(i) + ".png", i);
    write("3_counts_as_image.png", 100);
    write("screenshot.png", 200);   // written by another part of the game: never the cache's to delete
    write("0_half.png.part", 300);  // not a name the cache keeps either
    // The first limit is for videos, the second for images. Twelve videos against 10 lose the two
    // oldest; six images against 200 all stay. The two foreign files are not in the image count,
    // which is 5 + 1.
    PromotCache::ClaimCachesDirFiles(10, 200);
    EXPECT_FALSE(fs::exists(dir + "4_v10.mp4"));
    EXPECT_FALSE(fs::exists(dir + "4_v11.mp4"));
    EXPECT_TRUE(fs::exists(dir + "4_v9.mp4"));
    EXPECT_TRUE(Logged().Contains("Video Count:12 maxVideoCount:10"));
    EXPECT_TRUE(Logged().Contains("Image Count:6 maxImageCount:200"));
    EXPECT_TRUE(Logged().Contains("Delete Cache File4_v11.mp4 -> "));
    // Of the six images the two newest, i0 and i1, stay, and i2, i3, i4 and the one aged 100
    // seconds go.
    PromotCache::ClaimCachesDirFiles(0, 2);  // a limit of 0 deletes nothing of that kind
    EXPECT_TRUE(fs::exists(dir + "4_v9.mp4"));
    EXPECT_TRUE(fs::exists(dir + "0_i0.png"));
    EXPECT_TRUE(fs::exists(dir + "0_i1.png"));
    EXPECT_FALSE(fs::exists(dir + "3_counts_as_image.png"));
    EXPECT_FALSE(fs::exists(dir + "0_i4.png"));
    EXPECT_TRUE(fs::exists(dir + "screenshot.png"));
    EXPECT_TRUE(fs::exists(dir + "0_half.png.part"));
}

}  // namespace
