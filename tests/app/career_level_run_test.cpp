// The first career level end to end in the built game, headless on the stepped clock: from the
// title scene on an empty data folder, "Pro" opens the level; driving straight on parks the truck
// in the bay and wins (stars, money paid once, the next level unlocked and opened by the win
// panel's button, all saved); without input
// the clock runs out, and reversing out of the yard fails the run, neither paying anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartMoney = 2000;
// The title scene is up after the logos; its "Pro" button opens the level at the first press.
const char* const kOpenLevel = "5.0 tap Canvas/ProButton\n";

class CareerLevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::MakeTempDir("missions-career");
        dataDir = root + "/data";
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code error;
        fs::remove_all(root, error);
    }

    // Runs the game from its first scene for `seconds` with this input script; returns its log.
    std::string RunGame(double seconds, const std::string& script) {
        std::string input = root + "/input" + std::to_string(++runs) + ".txt";
        std::ofstream(input) << script;
        std::string logFile = root + "/run" + std::to_string(runs) + ".log";
        std::ostringstream command;
        command << "'" << MISSIONS_BINARY_DIR << "/missions' --headless --seconds " << seconds << " --data-dir '"
                << dataDir << "' --log '" << logFile << "' --input '" << input << "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.str().c_str()), 0) << command.str();
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int PrefInt(const std::string& key, int fallback = -1) {
        engine::Prefs::Open(dataDir);
        int value = engine::Prefs::GetInt(key, fallback);
        engine::Prefs::Close();
        return value;
    }
    bool HasPref(const std::string& key) {
        engine::Prefs::Open(dataDir);
        bool has = engine::Prefs::HasKey(key);
        engine::Prefs::Close();
        return has;
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
        return count;
    }
    // The level ran and reached its end display: the level rule asks for an interstitial when it
    // is made (before the scene shows) and again when the win or fail display opens.
    static void ExpectLevelEndDisplay(const std::string& log) {
        size_t level = log.find("scene activated: ingame");
        ASSERT_NE(level, std::string::npos) << log;
        size_t next = log.find("scene activated", level + 1);
        EXPECT_EQ(Count(log.substr(level, next == std::string::npos ? std::string::npos : next - level),
                        "Interstitial requested"),
                  1u)
            << log;
    }
    std::string PrefString(const std::string& key) {
        engine::Prefs::Open(dataDir);
        std::string value = engine::Prefs::GetString(key, "");
        engine::Prefs::Close();
        return value;
    }

    std::string root;
    std::string dataDir;
    int runs = 0;
};

TEST_F(CareerLevelRunTest, Level1_DrivingStraightOnParksWinsThreeStarsPaysOnceThenNextOpensLevel2) {
    // Throttle from just after the level opens; the buffer behind the bay stops the truck in it.
    // The win panel's "NEXT" then opens level 2.
    std::string log = RunGame(40, std::string(kOpenLevel) +
                                      "6.0 axis Vertical 1\n20 axis Vertical 0\n"
                                      "22 tap Mode1_Career/HUD/WinPanel/Body/Buttons/NextButton\n");
    ExpectLevelEndDisplay(log);
    EXPECT_EQ(PrefInt("CareerMode_Level1_isCompleted"), 1) << log;
    EXPECT_EQ(PrefInt("CareerMode_Level1_nowStars"), 3);
    EXPECT_EQ(PrefInt("CareerMode_Level2_isunlcok"), 1);
    EXPECT_FALSE(HasPref("CareerMode_Level3_isunlcok"));
    // 3 new stars at 100 each and 1 per second left: a straight run leaves more than the third
    // star's 30 of the 60 s; paid once, although the run went on for half a minute after the win.
    int paid = PrefInt("UserData_money") - kStartMoney;
    EXPECT_GT(paid, 300 + 30) << log;
    EXPECT_LT(paid, 300 + 60) << log;
    EXPECT_EQ(Count(log, "scene activated: ingame"), 2u);
    EXPECT_EQ(PrefInt("Mode1_nowlevel"), 2);
    EXPECT_EQ(PrefString("Mode1_nowLevelData"), "CareerMode_Level2");
}

TEST_F(CareerLevelRunTest, Level1_WithoutInputTimesOutPayingNothing) {
    std::string log = RunGame(75, kOpenLevel);
    ExpectLevelEndDisplay(log);
    EXPECT_FALSE(HasPref("CareerMode_Level1_isCompleted")) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level1_nowStars"));
    EXPECT_FALSE(HasPref("CareerMode_Level2_isunlcok"));
    EXPECT_EQ(PrefInt("UserData_money", kStartMoney), kStartMoney);
}

TEST_F(CareerLevelRunTest, Level1_ReversingOutOfThePlayAreaFailsPayingNothing) {
    std::string log = RunGame(40, std::string(kOpenLevel) + "6.0 axis Vertical -1\n30 axis Vertical 0\n");
    ExpectLevelEndDisplay(log);
    EXPECT_FALSE(HasPref("CareerMode_Level1_isCompleted")) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level2_isunlcok"));
    EXPECT_EQ(PrefInt("UserData_money", kStartMoney), kStartMoney);
}

}  // namespace
