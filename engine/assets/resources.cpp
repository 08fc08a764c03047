#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/content_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// Loaded assets of one world. Prefab templates live in a scene that is never loaded, so they
// never run.
struct ResourceCache {
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> assets;
    std::map<std::string, GameObject*> prefabs;
    // Prefabs being built, outermost first: a prefab is cached only once built, so one that
    // reaches itself again (an instance or a field naming it) would otherwise recurse without end.
    std::vector<std::string> building;
    Scene prefabScene{"Prefabs", -1};
    // Whether a prefab file exists for a path: asked for every asset a content file names.
    std::map<std::string, bool, std::less<>> prefabFiles;
    // Prefabs instantiated by path once already: the next copy keeps a template.
    std::set<std::string, std::less<>> instantiatedOnce;
};

std::string ResourceRoot() { return World::Current().ContentDir() + "/Resources/"; }

std::unique_ptr<Object> LoadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto asset = std::make_unique<TextAsset>();
    asset->text = buffer.str();
    return asset;
}

const bool kTextLoader = [] {
    Resources::RegisterLoader(typeid(TextAsset), {".json", ".txt", ".bytes", ".csv"}, LoadText);
    return true;
}();

bool ReachesItself(const ResourceCache& cache, const std::string& path) {
    auto loop = std::find(cache.building.begin(), cache.building.end(), path);
    if (loop == cache.building.end()) return false;
    std::string chain;
    for (auto it = loop; it != cache.building.end(); ++it) chain += *it + " -> ";
    Log::Error("Prefab cycle: " + chain + path + "; the inner instance is skipped");
    return true;
}

// Reads the prefab file of `path` and builds its objects into `scene`; none when the file is
// missing or broken.
GameObject* BuildPrefab(ResourceCache& cache, const std::string& path, Scene* scene, Transform* parent = nullptr) {
    std::string file = Resources::Locate(path, {".prefab.json"});
    if (file.empty()) return nullptr;
    ContentReader reader("Resources/" + path + ".prefab.json");
    nlohmann::json document;
    if (!reader.ParseFile(file, document)) return nullptr;
    reader.CountPrefabUses(document);
    cache.building.push_back(path);
    GameObject* root = reader.BuildObject(document, scene, parent);
    reader.ResolveReferences();
    cache.building.pop_back();
    return root;
}

GameObject* LoadPrefab(ResourceCache& cache, const std::string& path) {
    auto known = cache.prefabs.find(path);
    if (known != cache.prefabs.end()) return known->second;
    if (ReachesItself(cache, path)) return nullptr;
    GameObject* root = BuildPrefab(cache, path, &cache.prefabScene);
    cache.prefabs[path] = root;  // a broken prefab is reported once
    return root;
}

}  // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    Loaders()[type] = {std::move(extensions), std::move(loader)};
}

std::string Resources::Locate(const std::string& path, const std::vector<std::string>& extensions) {
    if (!World::Exists() || path.empty() || path.find("..") != std::string::npos) return {};
    for (auto& extension : extensions) {
        std::string file = ResourceRoot() + path + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

bool Resources::HasPrefab(const std::string& path) {
    if (!World::Exists()) return false;
    auto& known = World::Current().Extension<ResourceCache>().prefabFiles;
    if (auto it = known.find(path); it != known.end()) return it->second;
    bool found = !Locate(path, {".prefab.json"}).empty();
    known.emplace(path, found);
    return found;
}

Object* Resources::LoadAny(const std::string& path, std::type_index type) {
    if (!World::Exists()) return nullptr;
    auto& cache = World::Current().Extension<ResourceCache>();
    if (type == typeid(GameObject) || type == typeid(Object)) {
        if (GameObject* prefab = LoadPrefab(cache, path)) return prefab;
        if (type == typeid(GameObject)) {
            Log::Warning("Resource not found: " + path);
            return nullptr;
        }
    }
    auto key = std::make_pair(type, path);
    auto cached = cache.assets.find(key);
    if (cached != cache.assets.end()) return cached->second.get();
    for (auto& [loaderType, entry] : Loaders()) {
        if (loaderType != type && type != typeid(Object)) continue;
        std::string file = Locate(path, entry.extensions);
        if (file.empty()) continue;
        auto asset = entry.loader(file);
        if (!asset) {
            Log::Error("Resource could not be read: " + file);
            continue;
        }
        asset->SetName(std::filesystem::path(path).filename().string());
        Object* raw = asset.get();
        cache.assets[key] = std::move(asset);
        return raw;
    }
    Log::Warning("Resource not found: " + path);
    return nullptr;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    if (!World::Exists()) return nullptr;
    auto& cache = World::Current().Extension<ResourceCache>();
    if (cache.prefabs.count(path) || !cache.instantiatedOnce.insert(path).second) {
        GameObject* original = Load<GameObject>(path);
        return original ? engine::Instantiate(original, parent) : nullptr;
    }
    if (ReachesItself(cache, path)) return nullptr;
    // Built in a scene that is not loaded, so nothing runs until the copy is complete.
    Scene staging("Staging", -1);
    GameObject* root = BuildPrefab(cache, path, &staging);
    if (!root) {
        cache.prefabs[path] = nullptr;  // a broken prefab is reported once, as a template would be
        Log::Warning("Resource not found: " + path);
        return nullptr;
    }
    return AdmitInstance(root, root->Name(), parent, false);
}

GameObject* Resources::BuildInstance(const std::string& path, Scene* scene, Transform* parent, bool onlyOnceInFile) {
    if (!World::Exists()) return nullptr;
    auto& cache = World::Current().Extension<ResourceCache>();
    if (!onlyOnceInFile || cache.prefabs.count(path) || !cache.instantiatedOnce.insert(path).second) {
        GameObject* original = Load<GameObject>(path);
        return original ? InstantiateInto(original, scene, parent) : nullptr;
    }
    // An instance inside itself is skipped and said, as its template's load would.
    const bool loop = ReachesItself(cache, path);
    GameObject* root = loop ? nullptr : BuildPrefab(cache, path, scene, parent);
    if (!root) {
        if (!loop) cache.prefabs[path] = nullptr;  // a broken prefab is reported once, as a template would be
        Log::Warning("Resource not found: " + path);
    }
    return root;
}

void Resources::UnloadAsset(Object* asset) {
    if (!asset || !World::Exists()) return;
    auto& assets = World::Current().Extension<ResourceCache>().assets;
    for (auto it = assets.begin(); it != assets.end(); ++it)
        if (it->second.get() == asset) {
            assets.erase(it);
            return;
        }
}

void Resources::UnloadUnusedAssets() {
    if (World::Exists()) World::Current().Extension<ResourceCache>().assets.clear();
}

}  // namespace engine
