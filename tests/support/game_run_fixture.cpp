/*
 * Runs the built game as a child process through the shell and gives tests ways to look at what it
 * left behind. SetUp makes the folder that the later steps write into, so it must come before
 * them. Run starts the game, waits for it to end and remembers the newest log file, which Log then
 * reads. The static helpers work only on what they are given: log text, recorded scripts or
 * pixels. The preference readers open the game's saved store inside the test process, and TearDown
 * closes that store before deleting the folder.
 */
#include "tests/support/game_run_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/prefs.h"
#include "engine/render/image_conversion.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

// The last argument 0 keeps a value that is already set. The game sees these variables because
// std::system passes the test process's environment on.
void GameRunFixture::SetUp() {
    // The software GL driver's thread count and a silent audio device, unless the caller chose.
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test suite, not the single test; "run" is used when no test is
    // current.
    dir_ = MakeTempDir(std::string("missions-") + (test ? test->test_suite_name() : "run"));
}

// The error_code form of remove_all keeps a failed deletion from throwing out of the teardown.
void GameRunFixture::TearDown() {
    engine::Prefs::Close();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
}

std::string GameRunFixture::Game() {
    return std::string(MISSIONS_BINARY_DIR) + "/missions";
}

int GameRunFixture::Run(const std::string& arguments, const std::string& environment,
                        const std::string& dataDir) {
    // Counted up first, so the logs are run1.log, run2.log and so on, and an earlier run's log is
    // not overwritten by a later one.
    logFile_ = dir_ + "/run" + std::to_string(++runs_) + ".log";
    std::string prefix = environment;
    // In a window the software GL driver keeps allocations to the end of the process and its
    // threads at times crash the sanitizer's leak check at exit; windowed runs check the screen,
    // and leaks are checked by the headless runs and the unit tests.
    if (arguments.find("--headless") == std::string::npos && environment.find("ASAN_OPTIONS") == std::string::npos)
        prefix = "ASAN_OPTIONS=detect_leaks=0" + (prefix.empty() ? "" : " " + prefix);
    // The simulated ad network fills nothing unless the run says so or keeps the game's own
    // settings, and no run opens a browser.
    std::string defaults = " --set device.openLinksOnDesktop=false";
    // One "ads." anywhere in the arguments drops all three defaults: a test that sets only
    // ads.bannerFill gets the game's own values for the other two.
    if (!defaultAds && arguments.find("ads.") == std::string::npos)
        defaults += " --set ads.rewardedFill=false --set ads.bannerFill=false --set ads.interstitialFill=false";
    // The level scene's weather is drawn at random; runs look alike under the clear day unless a
    // test picks another preset.
    if (arguments.find("weather.forcePreset") == std::string::npos) defaults += " --set weather.forcePreset=1";
    // Traffic, the crane's story level and other draws repeat from run to run.
    if (arguments.find("app.randomSeed") == std::string::npos) defaults += " --set app.randomSeed=1";
    // The shell parses this line. Paths are in single quotes, while the environment and the
    // arguments go in bare, so several of them split at blanks and a value holding blanks needs
    // its own quotes. Unlike the logs, console.txt is overwritten by each run.
    std::string command = (prefix.empty() ? "" : prefix + " ") + "'" + Game() + "' --data-dir '" +
                          (dataDir.empty() ? DataDir() : dataDir) + "' --log '" + logFile_ + "'" + defaults + " " +
                          arguments + " > '" + dir_ + "/console.txt' 2>&1";
    return std::system(command.c_str());
}

// A failed run is reported with EXPECT, so the method goes on and still returns the log for
// further checks. A script is first written to a file, because the game takes its path.
std::string GameRunFixture::RunHeadless(double seconds, const std::string& extra, const std::string& script) {
    std::ostringstream arguments;
    arguments << "--headless --seconds " << seconds;
    if (!extra.empty()) arguments << " " << extra;
    if (!script.empty()) arguments << " --input '" << Script(script) << "'";
    EXPECT_EQ(Run(arguments.str()), 0) << arguments.str();
    return Log();
}

std::string GameRunFixture::SceneOrder(const std::string& log) {
    std::string order;
    const std::string mark = "scene activated: ";
    // Each name runs to the end of its line. A log with Loading, Menu, Loading, Level gives "Menu
    // Level"; a scene activated twice is listed twice.
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        std::size_t start = at + mark.size();
        std::string name = log.substr(start, log.find('\n', start) - start);
        if (name != "Loading") order += (order.empty() ? "" : " ") + name;
    }
    return order;
}

// The newline in the mark keeps "Level1" from matching "Level10". Each pass searches from just
// after the last hit, so n = 2 ends on the second one. The next activation of any scene closes the
// stretch, the loading scene and the same scene included. n must be at least 1, since the search
// loop has to run to find a start.
std::string GameRunFixture::SceneStretch(const std::string& log, const std::string& scene, int n) {
    const std::string mark = "scene activated: " + scene + "\n";
    std::size_t at = std::string::npos;
    for (std::size_t from = 0; n > 0; --n, from = at + 1)
        if ((at = log.find(mark, from)) == std::string::npos) return "";
    std::size_t next = log.find("scene activated: ", at + mark.size());
    return log.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

std::string GameRunFixture::Log() const {
    if (logFile_.empty()) return "";
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameRunFixture::Script(const std::string& text) {
    std::string path = dir_ + "/input" + std::to_string(++scripts_) + ".txt";
    std::ofstream(path) << text;
    return path;
}

// %n stores how many characters the time took and does not count as a conversion, so 1 means a
// time was read. With a shift of 0.25, "1.5 tap" has used = 3 and becomes "1.750 tap". Lines that
// do not start with a number are dropped, and a file that cannot be opened gives "".
std::string GameRunFixture::RecordedScript(const std::string& path, double shift) {
    std::ifstream in(SourceDir() + "/" + path);
    std::string line, out;
    while (std::getline(in, line)) {
        double at = 0;
        int used = 0;
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%lf%n", &at, &used) != 1) continue;
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", at + shift);
        out += time + line.substr(static_cast<size_t>(used)) + "\n";
    }
    return out;
}

// Reads DataDir() only, so values saved by a run that was given another data folder are not found
// here.
float GameRunFixture::PrefFloat(const std::string& key, float fallback) const {
    engine::Prefs::Open(DataDir());
    float value = engine::Prefs::GetFloat(key, fallback);
    engine::Prefs::Close();
    return value;
}

int GameRunFixture::PrefInt(const std::string& key, int fallback) const {
    engine::Prefs::Open(DataDir());
    int value = engine::Prefs::GetInt(key, fallback);
    engine::Prefs::Close();
    return value;
}

std::string GameRunFixture::PrefString(const std::string& key) const {
    engine::Prefs::Open(DataDir());
    std::string value = engine::Prefs::GetString(key, "");
    engine::Prefs::Close();
    return value;
}

bool GameRunFixture::HasPref(const std::string& key) const {
    engine::Prefs::Open(DataDir());
    bool has = engine::Prefs::HasKey(key);
    engine::Prefs::Close();
    return has;
}

std::unique_ptr<engine::Texture2D> GameRunFixture::LoadShot(const std::string& path) {
    return engine::ImageConversion::LoadFile(path);
}

// Alpha is not compared.
bool GameRunFixture::Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The box is not clipped to the image here, so callers pass one that lies inside it.
int GameRunFixture::Count(const engine::Texture2D& shot, int x0, int y0, int x1, int y1,
                          const std::function<bool(engine::Color32)>& test) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(shot.GetPixel(x, y))) ++count;
    return count;
}

int GameRunFixture::Count(const engine::Texture2D& shot, int x0, int y0, int x1, int y1,
                          engine::Color32 colour, int tolerance) {
    return Count(shot, x0, y0, x1, y1, [&](engine::Color32 c) { return Near(c, colour, tolerance); });
}

// A 10 by 10 box is sampled at offsets 0, 3, 6 and 9 each way, 16 pixels in all. An empty box
// gives 0 instead of dividing by zero.
float GameRunFixture::Share(const engine::Texture2D& shot, int x0, int y0, int x1, int y1,
                            engine::Color32 colour, int tolerance) {
    int near = 0, samples = 0;
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3, ++samples)
            if (Near(shot.GetPixel(x, y), colour, tolerance)) ++near;
    return samples ? static_cast<float>(near) / static_cast<float>(samples) : 0;
}

// Hits do not overlap: "aa" is found twice in "aaaa". `what` must not be empty, because the search
// moves on by its length.
std::size_t GameRunFixture::Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

}  // namespace testing_support
