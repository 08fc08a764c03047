/*
 * Static calls that forward to the current World: loads, listeners and the build list go to its
 * loader, lookups go through its loaded scenes. A load by build index is first turned into a name
 * and then takes the same path as a load by name.
 */
#include "engine/core/scene_manager.h"

#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// An index out of range is logged and gives an empty name, which the callers still pass on to the
// loader. With three build scenes, 0 to 2 are in range.
std::string NameOfBuildIndex(int buildIndex) {
    auto& scenes = World::Current().Loader().BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return {};
    }
    return scenes[buildIndex];
}

}  // namespace

// Differs from LoadSceneAsync only in the last argument, and drops the operation the loader
// returns.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Current().Loader().Load(name, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadScene(NameOfBuildIndex(buildIndex), mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return World::Current().Loader().Load(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(NameOfBuildIndex(buildIndex), mode);
}

void SceneManager::UnloadScene(const std::string& name) {
    // A name that matches no loaded scene does nothing.
    if (Scene* scene = GetSceneByName(name)) World::Current().UnloadScene(scene);
}

Scene* SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    // On refusal the active scene stays as it was; the persistent scene can't be made active.
    if (!scene || !scene->IsLoaded() || scene == World::Current().PersistentScene()) return false;
    World::Current().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // When several loaded scenes share a name, the first in load-list order wins.
    for (auto& scene : World::Current().LoadedScenes())
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Current().LoadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index].get() : nullptr;
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(World::Current().Loader().BuildScenes().size());
}

std::string SceneManager::BuildSceneName(int buildIndex) {
    auto& scenes = World::Current().Loader().BuildScenes();
    // The quiet counterpart of NameOfBuildIndex: nothing is logged.
    return buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size()) ? scenes[buildIndex] : std::string();
}

int SceneManager::AddSceneLoaded(LoadedCallback callback) {
    return World::Current().Loader().AddLoadedListener(std::move(callback));
}

void SceneManager::RemoveSceneLoaded(int id) { World::Current().Loader().RemoveLoadedListener(id); }

}  // namespace engine
