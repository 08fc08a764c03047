/*
 * Turns scene names into running scenes in stages: a request is queued, its file is parsed, its
 * objects are built into a scene the world does not hold yet, and the finished scene is handed
 * over and activated. Load only appends a job, so nothing is read until Advance runs. Advance
 * works on the front job alone, which keeps scenes activating in the order they were requested.
 * The constructor reads the layer names and the build list, whose order gives scenes their
 * indexes.
 */
#include "engine/assets/scene_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/content_reader.h"
#include "engine/assets/scene_render_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

// The document stays with the job because the reader keeps pointers into it until references are
// resolved, and activation reads render settings from it.
struct SceneLoader::Job {
    enum class Stage { Parse, Build, Ready };
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool async = false;
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    Stage stage = Stage::Parse;
    nlohmann::json document;
    std::unique_ptr<ContentReader> reader;
    std::unique_ptr<Scene> scene;
    size_t nextRoot = 0;
    int built = 0;
    int total = 1;
};

SceneLoader::SceneLoader(World& world) : world_(world) {
    ReadLayerNames(world.ContentDir() + "/layers.json");
    std::ifstream in(world.ContentDir() + "/build.json");
    std::stringstream text;
    text << in.rdbuf();
    auto build = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!in || build.is_discarded() || !build.contains("scenes") || !build["scenes"].is_array()) {
        Log::Error("content/build.json is missing or malformed: no build scenes");
        return;
    }
    // Entries that are not strings are skipped without leaving a gap: ["A", 5, "B"] gives B index
    // 1.
    for (auto& scene : build["scenes"])
        if (scene.is_string()) buildScenes_.push_back(scene.get<std::string>());
}

// Defaulted here, where Job is a complete type, as destroying the queued unique_ptrs requires.
SceneLoader::~SceneLoader() = default;

void SceneLoader::ReadLayerNames(const std::string& path) {
    std::ifstream in(path);
    if (!in) return;  // the engine's default names stand
    std::stringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (document.is_discarded() || !document.contains("layers") || !document["layers"].is_array() ||
        document["layers"].size() != 32) {
        Log::Error("content/layers.json is malformed: 32 layer names expected");
        return;
    }
    // An entry that is not a string leaves its layer's name empty; the other layers keep their
    // positions.
    std::string names[32];
    for (int i = 0; i < 32; ++i)
        if (document["layers"][i].is_string()) names[i] = document["layers"][i].get<std::string>();
    LayerMask::SetNames(names);
}

// A name listed twice gets its first index. An unlisted scene gets -1 and can still be loaded by
// name.
int SceneLoader::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneLoader::ScenePath(const std::string& name) const {
    return world_.ContentDir() + "/scenes/" + name + ".scene.json";
}

int SceneLoader::AddLoadedListener(SceneManager::LoadedCallback callback) {
    listeners_[nextListener_] = std::move(callback);
    return nextListener_++;
}

void SceneLoader::RemoveLoadedListener(int id) { listeners_.erase(id); }

std::shared_ptr<AsyncOperation> SceneLoader::Load(const std::string& name, LoadSceneMode mode, bool async) {
    auto job = std::make_unique<Job>();
    job->name = name;
    job->buildIndex = BuildIndexOf(name);
    job->mode = mode;
    job->async = async;
    auto operation = job->operation;
    jobs_.push_back(std::move(job));
    return operation;
}

// Returns true when the job is finished, whether activated or failed, and false when it needs
// another call.
bool SceneLoader::Work(Job& job, bool wholeJob) {
    if (job.stage == Job::Stage::Parse) {
        std::string path = ScenePath(job.name);
        job.reader = std::make_unique<ContentReader>("scenes/" + job.name + ".scene.json");
        std::error_code error;
        // The name is tested first, since ".." could lead out of the scenes folder. The error_code
        // overload reports a file system error as false instead of throwing.
        bool parsed = !job.name.empty() && job.name.find("..") == std::string::npos &&
                      std::filesystem::is_regular_file(path, error) && job.reader->ParseFile(path, job.document);
        if (!parsed || !job.document.contains("objects") || !job.document["objects"].is_array()) {
            Log::Error("Scene '" + job.name + "' could not be loaded (missing or malformed file); the running scene stays");
            job.operation->failed = true;
            job.operation->Complete();
            return true;
        }
        job.scene = std::make_unique<Scene>(job.name, job.buildIndex);
        job.total = 0;
        for (auto& node : job.document["objects"]) {
            job.total += ContentReader::CountObjects(node);
            job.reader->CountPrefabUses(node);
        }
        job.stage = Job::Stage::Build;
        if (!wholeJob) return false;
    }
    if (job.stage == Job::Stage::Build) {
        auto& roots = job.document["objects"];
        int budget = kObjectsPerSlice;
        // A root is built whole with its children, so a slice can overshoot: with a budget of 50
        // and roots of 30 objects each, two are built, leaving -10.
        while (job.nextRoot < roots.size() && (wholeJob || budget > 0)) {
            int count = ContentReader::CountObjects(roots[job.nextRoot]);
            job.reader->BuildObject(roots[job.nextRoot++], job.scene.get(), nullptr);
            job.built += count;
            budget -= count;
        }
        // Building fills progress up to 0.9: 100 of 400 objects gives 0.225. The max avoids
        // dividing by zero for an empty scene.
        job.operation->progress = 0.9f * static_cast<float>(job.built) / static_cast<float>(std::max(1, job.total));
        if (job.nextRoot < roots.size()) return false;
        // Waits for the last root, because a reference may name an object in a later one.
        job.reader->ResolveReferences();
        job.operation->progress = 0.9f;
        job.stage = Job::Stage::Ready;
    }
    if (!job.operation->allowSceneActivation) return false;
    Activate(job);
    return true;
}

void SceneLoader::Activate(Job& job) {
    if (job.mode == LoadSceneMode::Single) {
        // The pointers are copied first, so unloading cannot disturb the list being walked.
        std::vector<Scene*> old;
        for (auto& scene : world_.LoadedScenes()) old.push_back(scene.get());
        for (Scene* scene : old) world_.UnloadScene(scene);
    }
    Scene* scene = world_.AddLoadedScene(std::move(job.scene));
    // An additive scene leaves the active scene and its render settings alone unless there is no
    // active scene.
    if (job.mode == LoadSceneMode::Single || !world_.ActiveScene()) {
        world_.SetActiveScene(scene);
        ApplySceneRenderSettings(job.document, *job.reader);
    }
    for (GameObject* root : scene->RootGameObjects()) {
        root->RefreshActiveInHierarchy();
        world_.ActivateTree(root);
    }
    Log::Info("scene activated: " + job.name);
    // Iterates over a copy, so a callback may add or remove listeners; one removed meanwhile is
    // still called this time.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener(scene, job.mode);
    job.operation->Complete();
}

void SceneLoader::Advance() {
    // Synchronous loads finish now; an asynchronous one does one slice a frame, oldest first.
    while (!jobs_.empty()) {
        Job& job = *jobs_.front();
        bool async = job.async;
        bool done = Work(job, !async);
        if (!done) {
            if (!async) continue;
            // An unfinished asynchronous job, even one waiting for allowSceneActivation, holds
            // back the jobs queued behind it.
            break;
        }
        jobs_.pop_front();
        if (async) break;
    }
}

}  // namespace engine
