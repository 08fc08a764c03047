// Reading the audio manager's sound groups and playlists, broken entries included.
#include "engine/audio/audio_config.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

// Parses audio configuration from inline text and checks the groups and playlists that come out,
// with no scene or file involved. The first test reads well-formed text and looks entries up by
// name, including the values filled in for fields left out. The second runs a table of faulty
// texts, each with the message it must log and the number of groups and playlists that must
// remain.
TEST(AudioConfig, AudioConfig_ReadsGroupsAndPlaylists) {
    LogCapture log;
    AudioConfig config = AudioConfig::Parse(R"({
        // comments are allowed
        "soundGroups": {
          "Click": { "volume": 0.8, "variations": [ "Audio/click_01", { "clip": "Audio/click_02", "volume": 0.5, "pitch": 1.2 } ] },
          "Siren": { "loop": true, "variations": [ "Audio/beep" ] }
        },
        "playlists": {
          "Cover": [ { "name": "Theme", "clip": "Audio/music_loop", "volume": 0.7 }, { "clip": "Music/other_song" } ]
        }
      })",
                                            "test");
    EXPECT_TRUE(log.Entries().empty());
    const SoundGroupConfig* click = config.FindGroup("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->volume, 0.8f);
    EXPECT_FALSE(click->loop);
    // Stops here on a wrong size, since the indexing below would run out of range.
    ASSERT_EQ(click->variations.size(), 2u);
    EXPECT_EQ(click->variations[0].clip, "Audio/click_01");
    // A variation given as a bare string names just its clip, and its pitch falls back to 1.
    EXPECT_FLOAT_EQ(click->variations[0].pitch, 1);
    EXPECT_FLOAT_EQ(click->variations[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(click->variations[1].pitch, 1.2f);
    EXPECT_TRUE(config.FindGroup("Siren")->loop);
    EXPECT_EQ(config.FindGroup("Nope"), nullptr);

    const PlaylistConfig* cover = config.FindPlaylist("Cover");
    ASSERT_NE(cover, nullptr);
    ASSERT_EQ(cover->songs.size(), 2u);
    EXPECT_EQ(cover->songs[0].name, "Theme");
    EXPECT_FLOAT_EQ(cover->songs[0].volume, 0.7f);
    EXPECT_EQ(cover->songs[1].name, "other_song") << "a song without a name goes by its clip's";
}

TEST(AudioConfig, AudioConfig_BrokenEntriesAreSkippedAndLogged) {
    struct Case {
        const char* text;
        const char* logged;
        size_t groups, playlists;
    };
    // A fault costs the smallest entry around it: group A stays without its nameless variation,
    // and playlist P still counts although its one song was rejected.
    const Case cases[] = {
        {"{ not json", "test: not a JSON object", 0, 0},
        {"[1, 2]", "test: not a JSON object", 0, 0},
        {R"({"soundGroups": {"A": {"volume": 1}, "B": {"variations": ["Audio/beep"]}}})",
         "sound group A has no list", 1, 0},
        {R"({"soundGroups": {"A": {"variations": [{"volume": 1}, "Audio/beep"]}}})",
         "a variation of sound group A names no clip", 1, 0},
        {R"({"soundGroups": []})", "soundGroups is not an object", 0, 0},
        {R"({"playlists": {"P": "song", "Q": [{"clip": "Audio/beep"}]}})", "playlist P is not a list", 0, 1},
        {R"({"playlists": {"P": [{"name": "x"}]}})", "a song of playlist P names no clip", 0, 1},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps earlier messages out of the counts.
        LogCapture log;
        AudioConfig config = AudioConfig::Parse(c.text, "test");
        EXPECT_EQ(log.Count(c.logged), 1) << c.text;
        // With the check above, this means the expected message is the sole one.
        EXPECT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(config.soundGroups.size(), c.groups) << c.text;
        EXPECT_EQ(config.playlists.size(), c.playlists) << c.text;
    }
}

}  // namespace
