// The game's folders and their build floors: each game folder is one library target, and its code
// includes only its own folder, the engine and the game folders its target builds on. A folder that
// holds two targets, or an include that climbs to a higher floor, shows up here before it becomes a
// link cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One game_module(...) call. The first word is the name, and the words after DIRS, EXCLUDE and
// DEPS fill the three lists in their written order.
struct Module {
    std::string name;
    std::vector<std::string> dirs;
    std::vector<std::string> excludes;
    std::vector<std::string> deps;
};

// A file that cannot be opened reads as empty text, so callers fail on what they do not find in it
// rather than here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game_module(...) calls of one CMakeLists.txt.
std::vector<Module> ParseModules(const std::string& text) {
    std::vector<Module> modules;
    // The class [^)] also matches line breaks, so a call spread over several lines is caught
    // whole; it ends at the first closing bracket.
    static const std::regex kCall(R"(game_module\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
        std::istringstream words((*it)[1].str());
        Module module;
        words >> module.name;
        // Points at the list the last keyword chose. "cars DIRS cars DEPS roads engine" gives the
        // name cars, dirs {cars} and deps {roads, engine}; a word between the name and the first
        // keyword is dropped.
        std::vector<std::string>* list = nullptr;
        for (std::string word; words >> word;) {
            if (word == "DIRS") list = &module.dirs;
            else if (word == "EXCLUDE") list = &module.excludes;
            else if (word == "DEPS") list = &module.deps;
            else if (list) list->push_back(word);
        }
        modules.push_back(module);
    }
    return modules;
}

// Reads the targets from the CMake lists anew for each test, so a new game folder is checked
// without being registered here.
class SourceFloorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(root_)) {
            const std::string folder = entry.path().filename().string();
            if (!entry.is_directory() || kNotGame.count(folder)) continue;
            const fs::path lists = entry.path() / "CMakeLists.txt";
            // A folder without its own CMakeLists.txt stays out of the map, and an include of it
            // is then not checked either.
            if (!fs::exists(lists)) continue;
            modulesByFolder_[folder] = ParseModules(ReadFile(lists));
        }
    }

    // The game targets a target builds on, itself included, through its dependencies.
    std::set<std::string> Reach(const std::string& target) const {
        // If a builds on b and b on c, Reach("a") is {a, b, c}. A name that no module carries,
        // such as a library's, is kept in the set but leads no further.
        std::set<std::string> seen;
        std::vector<std::string> open{target};
        while (!open.empty()) {
            std::string next = open.back();
            open.pop_back();
            // A target already seen is not opened again, which also ends the walk when
            // dependencies form a cycle.
            if (!seen.insert(next).second) continue;
            for (const auto& [folder, modules] : modulesByFolder_)
                for (const Module& module : modules)
                    if (module.name == next)
                        for (const std::string& dep : module.deps) open.push_back(dep);
        }
        return seen;
    }

    // Top-level folders that are not floors of the game. Includes of these pass unchecked, since
    // they never enter the map.
    inline static const std::set<std::string> kNotGame{"engine", "app", "tests", "bench", "fuzz", "cmake", "content",
                                                      "scripts", "build", ".git"};
    const fs::path root_{MISSIONS_SOURCE_DIR};
    std::map<std::string, std::vector<Module>> modulesByFolder_;
};

TEST_F(SourceFloorsTest, EveryGameFolderIsOneWholeTarget) {
    // Without this floor, a wrong root would leave the loop empty and the test would pass having
    // checked nothing.
    ASSERT_GE(modulesByFolder_.size(), 5u) << "the game folders were not found under " << root_;
    for (const auto& [folder, modules] : modulesByFolder_) {
        SCOPED_TRACE(folder);
        ASSERT_EQ(modules.size(), 1u) << "one folder, one floor";
        EXPECT_EQ(modules[0].dirs, std::vector<std::string>{folder});
        EXPECT_TRUE(modules[0].excludes.empty()) << "a part left out of the folder's target builds on another floor";
    }
}

TEST_F(SourceFloorsTest, IncludesReachOnlyTheFloorsATargetBuildsOn) {
    // Captures the first folder of a quoted include: "engine/core/prefs.h" gives engine. Angle
    // brackets and paths without a slash do not match.
    static const std::regex kInclude(R"(#include\s+"([a-z_]+)/)");
    for (const auto& [folder, modules] : modulesByFolder_) {
        // The test above already reports such a folder, and here there is no single target whose
        // reach could be measured.
        if (modules.size() != 1) continue;
        const std::set<std::string> reach = Reach(modules[0].name);
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string text = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kInclude); it != std::sregex_iterator();
                 ++it) {
                const std::string target = (*it)[1].str();
                if (!modulesByFolder_.count(target)) continue;
                // A folder's includes of itself pass because Reach holds its starting target.
                EXPECT_TRUE(reach.count(modulesByFolder_.at(target)[0].name))
                    << fs::relative(entry.path(), root_).string() << " includes " << target
                    << "/, a floor its target does not build on";
            }
        }
    }
}

// A build scene named by its text in code would still compile after a rename in content/build.json;
// the catalogue's member would not. Code on the floors above the catalogue names scenes through it.
TEST_F(SourceFloorsTest, BuildScenesAreNamedThroughTheCatalogue) {
    const std::string build = ReadFile(root_ / "content" / "build.json");
    std::smatch list;
    ASSERT_TRUE(std::regex_search(build, list, std::regex(R"re("scenes"\s*:\s*\[([^\]]*)\])re")));
    // The match points into build and the iterators below point into names, so both strings must
    // stay alive while they are used.
    const std::string names = list[1].str();
    std::vector<std::string> scenes;
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string; hence the re delimiter.
    static const std::regex kName(R"re("([^"]+)")re");
    for (auto it = std::sregex_iterator(names.begin(), names.end(), kName); it != std::sregex_iterator(); ++it)
        scenes.push_back((*it)[1].str());
    // An empty list would let every file pass.
    ASSERT_GE(scenes.size(), 5u);

    // app is among the folders kept out of the map, so it is added by hand.
    std::vector<fs::path> folders{root_ / "app"};
    for (const auto& [folder, modules] : modulesByFolder_)
        if (modules.size() == 1 && Reach(modules[0].name).count("catalogue")) folders.push_back(root_ / folder);
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string file = fs::relative(entry.path(), root_).string();
            if (file.rfind("app/catalogue_generator/", 0) == 0) continue;  // it writes the catalogue
            std::istringstream lines(ReadFile(entry.path()));
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                // Comments may name a scene, so the line is cut at its first "//"; without one,
                // find gives npos and the whole line is kept. The quotes in the search below make
                // only the full literal count: "Cover" is caught, "CoverPage" is not.
                const std::string code = line.substr(0, line.find("//"));
                for (const std::string& scene : scenes)
                    EXPECT_EQ(code.find("\"" + scene + "\""), std::string::npos)
                        << file << ":" << number << " names the scene \"" << scene << "\" by its text";
            }
        }
}

}  // namespace
