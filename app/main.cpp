// The game's executable: a window by default, or headless on the stepped clock for tests.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/app/window/window_backend.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    // Set before parsing, so this compiled-in path stays unless --content replaces it.
    options.contentDir = MISSIONS_SOURCE_DIR "/content";
    CLI::App cli{"missions: short vehicle missions"};
    cli.add_flag("--headless", options.headless, "Run without a window, on the stepped clock");
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds");
    cli.add_option("--data-dir", options.dataDir, "Folder of the saved preferences");
    cli.add_option("--log", options.logFile, "Also write the log to this file");
    cli.add_option("--screenshot", options.screenshot, "Save the last frame to this PNG file");
    cli.add_option("--scene", options.scene, "Start in this scene instead of the first build scene");
    cli.add_option("--input", options.inputScript, "Play this input script");
    cli.add_option("--content", options.contentDir, "Folder of the game's content");
    cli.add_option("--set", options.settings, "Override a setting for this run: key=value (repeatable)");
    // On a bad argument or --help this macro prints the message and returns from main with CLI11's
    // exit code, so no backend is created.
    CLI11_PARSE(cli, argc, argv);

    std::unique_ptr<engine::Backend> backend;
    if (!options.headless) {
        backend = engine::CreateWindowBackend();
        if (!backend) engine::Log::Warning("This build has no window; running headless");
    }
    // Tests the pointer, not the flag, so a --headless run and a failed window creation both end
    // up here; the flag is then set to match for `Run`.
    if (!backend) {
        options.headless = true;
        // A negative limit becomes 10 seconds in a headless run, while 0 or 3 is kept; a windowed
        // run keeps its value as given.
        if (options.seconds < 0) options.seconds = 10;
        backend = std::make_unique<engine::NullBackend>();
        engine::HttpClient::SetFrameWaitMilliseconds(5);
    }
    // `Run` only borrows the backend, which this function owns until it returns.
    return engine::Application::Run(options, *backend);
}
