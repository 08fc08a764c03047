#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/math/color.h"

namespace testing_support {

// The built game run as its own process over a fresh temporary folder that goes with the test:
// its data folder, one log file per run, input scripts and screenshots all live there.
class GameRunFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the game on `dataDir` (DataDir() when empty) with these arguments, its log going to a
    // new file; the exit code. `environment` (such as "NAME=value") is set for this run only.
    int Run(const std::string& arguments, const std::string& environment = "",
            const std::string& dataDir = "");
    // Runs the game headless for `seconds` of stepped time with these further arguments and, when
    // given, this input script; expects it to exit cleanly and returns its log.
    std::string RunHeadless(double seconds, const std::string& extra = "", const std::string& script = "");
    // The log of the last run ("" before the first).
    std::string Log() const;
    // The stretch of a log from the n-th (from 1) activation of the scene up to the next scene's
    // ("" when the scene was activated fewer times).
    static std::string SceneStretch(const std::string& log, const std::string& scene, int n = 1);
    // The scenes a log activated, in order and blank-separated, the loading scene left out.
    static std::string SceneOrder(const std::string& log);
    // Writes an input script to a new file in Dir(); its path.
    std::string Script(const std::string& text);
    // A recorded input script of the source tree (its path from the tree's top), comments left out
    // and every time moved `shift` seconds on: the level tests play the recordings a moment after
    // the level opened, the game opens its first scene as the run starts.
    static std::string RecordedScript(const std::string& path, double shift);

    // Runs keep the ad settings the game starts with (banners, interstitials and videos fill)
    // instead of an ad network that fills nothing.
    bool defaultAds = false;

    const std::string& Dir() const { return dir_; }
    std::string DataDir() const { return dir_ + "/data"; }
    // The game executable.
    static std::string Game();

    // The saved preferences of DataDir(), read with the store opened and closed again.
    int PrefInt(const std::string& key, int fallback = -1) const;
    float PrefFloat(const std::string& key, float fallback = -1) const;
    std::string PrefString(const std::string& key) const;
    bool HasPref(const std::string& key) const;

    // A saved screenshot; rows run from the top, as in the image file.
    static std::unique_ptr<engine::Texture2D> LoadShot(const std::string& path);
    // Each of red, green and blue within `tolerance`.
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance);
    // Pixels of the box [x0, x1) x [y0, y1) that pass `test`.
    static int Count(const engine::Texture2D& shot, int x0, int y0, int x1, int y1,
                     const std::function<bool(engine::Color32)>& test);
    // Pixels of the box near the colour.
    static int Count(const engine::Texture2D& shot, int x0, int y0, int x1, int y1, engine::Color32 colour,
                     int tolerance);
    // Share of the box's pixels, sampled every third one each way, that are near the colour.
    static float Share(const engine::Texture2D& shot, int x0, int y0, int x1, int y1, engine::Color32 colour,
                       int tolerance);
    // Occurrences of `what` in the text.
    static std::size_t Count(const std::string& text, const std::string& what);

private:
    std::string dir_;
    std::string logFile_;
    int runs_ = 0;
    int scripts_ = 0;
};

}  // namespace testing_support
