// The loopback promotion server of the tests, to try the game against by hand:
//   build/default/promotion_test_server --port 8090 --seconds 600
// prints the settings to start the game with, serves a small catalogue of made-up games with
// coloured icons, and logs every request it gets.
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <thread>

#include "tests/support/promotion_test_server.h"
#include "tests/support/scene_fixture.h"

// Starts the server with the given key and secret, fills it with a fixed catalogue and prints the
// options that point a game at it. After that the main thread only polls the server's request list
// and prints what is new until the time is up. The catalogue is set before the settings are
// printed, so a game started from them finds it in place.
int main(int argc, char** argv) {
    int port = 8090;
    double seconds = 600;
    std::string appKey = "7fdcd1bd74b6f52153f12775064adbd1";
    std::string appSecret = "c47a5947119d2889f710b450c8a621b9";
    CLI::App cli{"promotion_test_server: the promotion server of the tests, on 127.0.0.1"};
    cli.add_option("--port", port, "Port on 127.0.0.1 (0: any free one)");
    cli.add_option("--seconds", seconds, "Stop after this many seconds");
    cli.add_option("--app-key", appKey, "Application key the requests must carry");
    cli.add_option("--app-secret", appSecret, "Secret the requests must be signed with");
    // Returns from main on --help or a bad option, before a server or its folder is made.
    CLI11_PARSE(cli, argc, argv);

    testing_support::PromotionTestServer server(appKey, appSecret, port, testing_support::MakeTempDir("promotion_server"));
    if (!server.Http().Running()) {
        std::cerr << "could not start on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Each picture uses the same three channel values in another order, so the kinds can be told
    // apart on screen: crane has an icon of 230,160,30, a rect of 160,30,230, an inter of
    // 30,230,160 and a full of 230,30,160. The game's id is added to each resource id to keep them
    // distinct between games.
    auto game = [](const std::string& id, const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
        testing_support::PromotTestGame made;
        made.id = id;
        made.name = name;
        made.url = "https://play.google.com/store/apps/details?id=com.orbix." + id;
        made.interstitial = true;
        made.resources.push_back({"icon" + id, 0, "icon.png", testing_support::MakePngBytes(r, g, b, 128)});
        made.resources.push_back({"rect" + id, 2, "rect.png", testing_support::MakePngBytes(g, b, r, 256)});
        made.resources.push_back({"inter" + id, 1, "inter.png", testing_support::MakePngBytes(b, r, g, 256)});
        made.resources.push_back({"full" + id, 3, "full.png", testing_support::MakePngBytes(r, b, g, 256)});
        return made;
    };
    server.SetPromoted({game("crane", "Crane Works", 230, 160, 30), game("harbour", "Harbour Trucks", 40, 120, 220)},
                       {game("bus", "City Bus Driver", 60, 190, 90)});
    // The outer braces hold the pages and the inner ones the games of a page: this is one page
    // with two games.
    server.SetUnPromotedPages({{game("forklift", "Forklift Yard", 200, 60, 60), game("plane", "Ring Pilot", 120, 80, 200)}});
    std::cout << "Promotion test server on " << server.BaseUrl() << "\nStart the game with:\n  --set promotion.baseUrl="
              << server.BaseUrl() << " --set promotion.caFile=" << server.Http().CaFile()
              << " --set promotion.appKey=" << appKey << " --set promotion.appSecret=" << appSecret << std::endl;
    // Kept outside the loop so that every poll goes on where the last one stopped; this relies on
    // the server's list only growing.
    size_t logged = 0;
    // The steady clock is not moved by changes of the system time, and the double duration lets
    // --seconds take fractions such as 0.5.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        auto requests = server.Http().Requests();
        for (; logged < requests.size(); ++logged)
            std::cout << requests[logged].method << " " << requests[logged].path << " -> " << requests[logged].status << " "
                      << requests[logged].body << std::endl;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return 0;
}
