#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/scene_manager.h"

namespace engine {

class ContentReader;
class Scene;
class World;

// Loads scene files (content/scenes/NAME.scene.json) in the frame's last phase: a single load
// replaces the loaded scenes, an additive one joins them. Asynchronous loads build their objects in
// slices over frames, report progress up to 0.9 and wait for allowSceneActivation.
class SceneLoader {
public:
    explicit SceneLoader(World& world);
    ~SceneLoader();

    std::shared_ptr<AsyncOperation> Load(const std::string& name, LoadSceneMode mode, bool async);
    // Runs queued loads; the world calls it once a frame, and tests may call it between frames.
    void Advance();

    const std::vector<std::string>& BuildScenes() const { return buildScenes_; }
    int BuildIndexOf(const std::string& name) const;
    std::string ScenePath(const std::string& name) const;
    int AddLoadedListener(SceneManager::LoadedCallback callback);
    void RemoveLoadedListener(int id);

    // Objects built per frame by an asynchronous load.
    static constexpr int kObjectsPerSlice = 500;

private:
    struct Job;
    void ReadLayerNames(const std::string& path);
    bool Work(Job& job, bool wholeJob);
    void Activate(Job& job);

    World& world_;
    std::vector<std::string> buildScenes_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::map<int, SceneManager::LoadedCallback> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
