#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/async_operation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Scene loading by name or build index (content/build.json lists the build scenes in order).
// A synchronous load takes effect at the end of the current frame; a scene file that is missing or
// malformed logs one line and loads nothing, and the running scene stays.
class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static int SceneCountInBuildSettings();
    static std::string BuildSceneName(int buildIndex);  // empty when out of range

    using LoadedCallback = std::function<void(Scene*, LoadSceneMode)>;
    // The scene-loaded event; returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(LoadedCallback callback);
    static void RemoveSceneLoaded(int id);
};

}  // namespace engine
