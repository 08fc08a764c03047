// Frame time of the window at 1280x720 (SDL's offscreen driver when there is no display): the
// game's own scenes from the real content (the first career level, career level 13 with its bus-stop
// crowds, the first level of every other mode and the title), each frame stepped, drawn and presented as the game runs them (the window
// keeps one frame's drawing in flight while the next is made, so a frame's time is the time between
// frames), with the step's and the hand-over's shares, the objects and triangles drawn, and each
// level's frame time as a ratio to career level 1's in the same run (`--shots=FOLDER` keeps each
// scene's last frame there as a picture); a scene of 500 lit objects
// under 5 lights with a full user interface over it; and that world stepped headless, for the
// engine's share. Without a graphics card the drawing is Mesa's llvmpipe on LP_NUM_THREADS threads
// (4 unless set). Last, the peak resident memory of the game running each mode's level in its
// window, and what it holds beyond an empty GL window that compiles one shader and draws with it
// (the driver's own: bench_empty_gl_window, which links neither the engine nor the game).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/window/sdl_window_backend.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"

using namespace engine;

namespace {

constexpr int kObjects = 500;
constexpr int kLights = 5;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// 500 shapes on a grid in front of the camera with ten materials between them, a ground, a
// directional light and four point lights.
void BuildScene(std::vector<std::unique_ptr<Material>>& materials) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform->SetPosition({0, 12, -30});
    eye->transform->SetEulerAngles({25, 0, 0});
    eye->AddComponent<Camera>();
    for (int i = 0; i < 10; ++i) {
        materials.push_back(std::make_unique<Material>(i == 9 ? "Transparent" : "Standard"));
        materials.back()->SetMainColor(Color(0.2f + 0.08f * i, 0.9f - 0.07f * i, 0.3f + 0.05f * (i % 3), i == 9 ? 0.5f : 1));
    }
    const char* shapes[] = {"Cube", "Sphere", "Cylinder", "Capsule"};
    for (int i = 0; i < kObjects; ++i) {
        GameObject* object = GameObject::Create("Shape");
        object->transform->SetPosition({(i % 25 - 12) * 2.0f, 0.5f, (i / 25) * 2.0f});
        object->transform->SetEulerAngles({0, i * 17.0f, 0});
        object->AddComponent<MeshFilter>()->builtin = shapes[i % 4];
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 10].get());
    }
    GameObject* ground = GameObject::Create("Ground");
    ground->transform->SetLocalScale({6, 1, 6});
    ground->AddComponent<MeshFilter>()->builtin = "Plane";
    ground->AddComponent<MeshRenderer>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    for (int i = 1; i < kLights; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform->SetPosition({(i - 2.5f) * 12, 3, 15});
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 15;
        light->intensity = 2;
    }
}

// A menu screen's worth of interface: a top bar, a grid of 24 cards each with an icon frame, a
// sliced panel, a fill bar and two texts (one with colour tags), a faded group and a raw image.
void BuildInterface() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    Transform* canvas = root->transform;
    Rect("Bar", canvas, {0, 320}, {1280, 80})->gameObject->AddComponent<Image>()->color = Color(0.1f, 0.2f, 0.5f, 0.9f);
    auto* title = Rect("Title", canvas, {0, 320}, {800, 80})->gameObject->AddComponent<Text>();
    title->text = "Garage <color=#FFD23C>500</color> cars";
    title->fontSize = 48;
    title->alignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 24; ++i) {
        Vector2 at{(i % 6 - 2.5f) * 200, 180 - (i / 6) * 130.0f};
        Transform* card = Rect("Card", canvas, at, {180, 115});
        auto* back = card->gameObject->AddComponent<Image>();
        back->color = Color(0.95f, 0.95f, 0.95f, 0.85f);
        back->type = Image::Type::Sliced;
        Rect("Icon", card, {-55, 10}, {60, 60})->gameObject->AddComponent<Image>()->color = Color(0.8f, 0.3f, 0.2f, 1);
        auto* fill = Rect("Fill", card, {0, -45}, {160, 12})->gameObject->AddComponent<Image>();
        fill->type = Image::Type::Filled;
        fill->fillMethod = i % 2 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360;
        fill->fillAmount = (i % 10) / 10.0f;
        fill->color = Color(0.2f, 0.8f, 0.3f, 1);
        auto* name = Rect("Name", card, {30, 20}, {110, 30})->gameObject->AddComponent<Text>();
        name->text = "Truck " + std::to_string(i);
        name->fontSize = 20;
        name->color = Color(0.1f, 0.1f, 0.1f, 1);
        auto* price = Rect("Price", card, {30, -10}, {110, 30})->gameObject->AddComponent<Text>();
        price->text = "<color=#208020>$" + std::to_string(1000 + i * 250) + "</color>";
        price->fontSize = 18;
    }
    auto* group = Rect("Faded", canvas, {0, -320}, {1280, 80})->gameObject;
    group->AddComponent<CanvasGroup>()->alpha = 0.6f;
    group->AddComponent<Image>()->color = Color(0, 0, 0, 0.7f);
    auto* hint = Rect("Hint", group->transform, {0, 0}, {1000, 60})->gameObject->AddComponent<Text>();
    hint->text = "Tap a card to drive it. <b>Hold</b> to see its parts.";
    hint->fontSize = 28;
    hint->alignment = TextAnchor::MiddleCenter;
    Rect("Preview", canvas, {560, -240}, {120, 120})->gameObject->AddComponent<RawImage>();
}

std::string TempDir(const std::string& name) {
    std::string dir = (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    return dir;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Career level 1's frame in this run, for the other levels' ratios (it runs first).
double careerLevel1FrameMs = 0;

// A folder for each game scene run's last frame (`--shots=FOLDER`), to compare how the levels look
// before and after a change to the drawing; empty for none.
std::string shotsDir;

// One of the game's scenes as the game starts it (a fresh data folder, so level 1 of `mode` is the
// current level, or career level `careerLevel` when given), settled for two seconds, then frames as
// the window runs them.
void GameSceneFrames(benchmark::State& state, const std::string& scene, bool shadows = true, int mode = 0,
                     int careerLevel = 1) {
    setenv("LP_NUM_THREADS", "4", 0);
    Log::SetConsoleEnabled(false);
    std::string dataDir = TempDir("bench-render-" + scene);
    Prefs::Open(dataDir);
    Settings::Load(dataDir);
    Settings::Set("render.shadows", shadows);
    // The same world every run: one weather, one draw of crowds and traffic, so runs compare.
    Settings::Set("weather.forcePreset", 1);
    Random::InitState(1);
    SdlWindowBackend window;
    AppOptions options;
    options.contentDir = MISSIONS_SOURCE_DIR "/content";
    options.dataDir = dataDir;
    if (!window.Open(options)) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    double presentSeconds = 0, cpuSeconds = 0, stepSeconds = 0, frameSeconds = 0;
    int draws = 0, uiDraws = 0, triangles = 0;
    double shadowCasters = 0, shadowMaps = 0, shadowTriangles = 0;
    {
        GameDataAccess::ResetDataManager();
        World world(options.contentDir);
        if (mode > 0) Main::Sington()->SetNowMode(mode);
        if (careerLevel > 1) {
            auto career = Main::Sington()->GetNowModeData(false);
            career->SetNowlevel(careerLevel);
            career->SetNowLevelData(Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(careerLevel)));
        }
        SceneManager::LoadScene(scene);
        world.Loader().Advance();
        auto frame = [&](bool timed) {
            window.PollEvents();
            auto stepStart = std::chrono::steady_clock::now();
            world.Step(window.NextFrameSeconds());
            auto start = std::chrono::steady_clock::now();
            if (timed) stepSeconds += std::chrono::duration<double>(start - stepStart).count();
            // The window keeps one frame's drawing in flight while the next is made, as the game
            // runs: the time a frame takes is the time between frames.
            window.Present();
            if (timed) {
                presentSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                shadowCasters += window.Renderer()->LastShadowCasterCount();
                shadowMaps += window.Renderer()->LastShadowMapCount();
                shadowTriangles += window.Renderer()->LastShadowTriangleCount();
            }
        };
        for (int i = 0; i < 120; ++i) frame(false);
        double cpuBefore = ProcessCpuSeconds();
        auto timedStart = std::chrono::steady_clock::now();
        for (auto _ : state) frame(true);
        frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - timedStart).count();
        cpuSeconds = ProcessCpuSeconds() - cpuBefore;
        draws = window.Renderer()->LastDrawCount();
        uiDraws = window.Renderer()->LastUiDrawCalls();
        triangles = window.Renderer()->LastTriangleCount();
        if (!shotsDir.empty()) {
            std::string name = scene + (mode > 0 ? "-mode" + std::to_string(mode) : "") +
                               (careerLevel > 1 ? "-level" + std::to_string(careerLevel) : "") + (shadows ? "" : "-noshadows");
            window.SaveScreenshot(shotsDir + "/" + name + ".png");
        }
    }
    GameDataAccess::ResetDataManager();
    window.Close();
    Prefs::Close();
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);
    state.counters["objects drawn"] = draws;
    state.counters["triangles"] = triangles;
    state.counters["interface draws"] = uiDraws;
    // The sun's shadow casters, the maps drawn (each fills the map's texels) and their triangles,
    // on average a frame.
    state.counters["shadow casters"] = benchmark::Counter(shadowCasters, benchmark::Counter::kAvgIterations);
    state.counters["shadow maps"] = benchmark::Counter(shadowMaps, benchmark::Counter::kAvgIterations);
    state.counters["shadow triangles"] = benchmark::Counter(shadowTriangles, benchmark::Counter::kAvgIterations);
    const double frameMs = frameSeconds * 1000 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (mode == 1 && shadows && careerLevel == 1) careerLevel1FrameMs = frameMs;
    else if (mode > 0 && careerLevel1FrameMs > 0) state.counters["x career level 1"] = frameMs / careerLevel1FrameMs;
    // Handing the frame over, which waits for the drawing of the one before it.
    state.counters["present ms"] = benchmark::Counter(presentSeconds * 1000, benchmark::Counter::kAvgIterations);
    // The world's step issues the drawing (its render turn); the rasteriser may make it wait too.
    state.counters["step ms"] = benchmark::Counter(stepSeconds * 1000, benchmark::Counter::kAvgIterations);
    // The work of every thread (the rasteriser's included): steadier than the clock on a busy machine.
    state.counters["all threads cpu ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_WindowFrameCareerLevel1(benchmark::State& state) { GameSceneFrames(state, "ingame", true, 1); }
BENCHMARK(BM_WindowFrameCareerLevel1)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// Career level 13, a bus level: crowds at its stops.
void BM_WindowFrameCareerLevel13(benchmark::State& state) { GameSceneFrames(state, "ingame", true, 1, 13); }
BENCHMARK(BM_WindowFrameCareerLevel13)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The first level of the other modes (2 small car in the city, 3 truck, 4 forklift, 5 plane, 6
// construction crane).
void BM_WindowFrameModeLevel1(benchmark::State& state) {
    GameSceneFrames(state, "ingame", true, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WindowFrameModeLevel1)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The same without the sun's shadows: what they cost.
void BM_WindowFrameCareerLevel1NoShadows(benchmark::State& state) { GameSceneFrames(state, "ingame", false); }
BENCHMARK(BM_WindowFrameCareerLevel1NoShadows)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_WindowFrameTitle(benchmark::State& state) { GameSceneFrames(state, "Cover"); }
BENCHMARK(BM_WindowFrameTitle)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_WindowFrame500Objects5LightsFullInterface(benchmark::State& state) {
    setenv("LP_NUM_THREADS", "4", 0);
    Log::SetConsoleEnabled(false);
    SdlWindowBackend window;
    AppOptions options;
    options.contentDir = MISSIONS_SOURCE_DIR "/content";
    options.seconds = 1;
    options.screenshot = "bench.png";
    if (!window.Open(options)) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    int draws = 0;
    {
        World world(options.contentDir);
        std::vector<std::unique_ptr<Material>> materials;
        BuildScene(materials);
        BuildInterface();
        auto frame = [&] {
            window.PollEvents();
            world.Step(window.NextFrameSeconds());
            window.Present();
        };
        for (int i = 0; i < 5; ++i) frame();
        for (auto _ : state) frame();
        draws = window.Renderer()->LastDrawCount();
    }
    window.Close();
    state.counters["objects drawn"] = draws;
}
BENCHMARK(BM_WindowFrame500Objects5LightsFullInterface)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The same world stepped with nothing drawing it: what of the frame is the engine's own work.
void BM_HeadlessFrame500Objects5LightsFullInterface(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world(MISSIONS_SOURCE_DIR "/content");
    std::vector<std::unique_ptr<Material>> materials;
    BuildScene(materials);
    BuildInterface();
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_HeadlessFrame500Objects5LightsFullInterface)->Unit(benchmark::kMillisecond);

// The most memory a process has held resident so far (its "VmHWM"), in kB, or -1.
long HighWaterKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Peak resident memory of a child process run with `arguments`, in kB; -1 when it did not run.
// Read from the running child, not from its usage at exit: that would count what the child held
// between the fork and the exec, this whole benchmark's memory.
long ChildPeakKb(std::vector<std::string> arguments) {
    pid_t child = fork();
    if (child == 0) {
        setenv("LP_NUM_THREADS", "4", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) return -1;
    long peakKb = -1;
    int status = 0;
    // Until it ends: the high-water mark only grows, so the last reading is the peak (the few
    // milliseconds between readings are the start-up's, when nothing is loaded yet).
    while (waitpid(child, &status, WNOHANG) == 0) {
        // Only after the exec: before it the child is a copy of this process.
        std::ifstream exe("/proc/" + std::to_string(child) + "/cmdline");
        std::string first;
        std::getline(exe, first, '\0');
        if (first == arguments.front()) peakKb = std::max(peakKb, HighWaterKb(child));
        usleep(5000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return peakKb;
}

long emptyWindowPeakKb = -1;

void BM_EmptyGlWindowPeakMemory(benchmark::State& state) {
    for (auto _ : state) emptyWindowPeakKb = ChildPeakKb({EMPTY_GL_WINDOW});
    if (emptyWindowPeakKb < 0) state.SkipWithError("the empty window did not run");
    else state.counters["peak MB"] = static_cast<double>(emptyWindowPeakKb) / 1024.0;
}
BENCHMARK(BM_EmptyGlWindowPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// The game itself in its window on the first level of a mode (1 career, then as above) for 8
// seconds: the most resident memory it held, as the system counted it, and that beyond the empty
// window's.
void BM_WindowedLevelRunPeakMemory(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::string dataDir = TempDir("bench-render-memory-" + std::to_string(mode));
    Prefs::Open(dataDir);
    Prefs::SetInt("UserData_nowMode", mode);
    Prefs::Save();
    Prefs::Close();
    long peakKb = 0;
    for (auto _ : state) {
        long kb = ChildPeakKb({MISSIONS_GAME, "--scene", "ingame", "--seconds", "8", "--data-dir", dataDir,
                               "--log", dataDir + "/log.txt"});
        if (kb < 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        peakKb = std::max(peakKb, kb);
    }
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);
    state.counters["peak MB"] = static_cast<double>(peakKb) / 1024.0;
    if (emptyWindowPeakKb > 0)
        state.counters["beyond empty window MB"] = static_cast<double>(peakKb - emptyWindowPeakKb) / 1024.0;
}
BENCHMARK(BM_WindowedLevelRunPeakMemory)->DenseRange(1, 6)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const std::string shotsSwitch = "--shots=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(shotsSwitch, 0) == 0) {
            shotsDir = argv[i] + shotsSwitch.size();
            std::filesystem::create_directories(shotsDir);
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
