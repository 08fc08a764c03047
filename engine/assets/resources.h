#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// A text or JSON file from the resources.
class TextAsset : public Object {
public:
    std::string text;
};

// Loads from content/Resources/ by path without extension: prefabs (.prefab.json, as templates to
// Instantiate), text assets (.json, .txt), and whatever a backend registered a loader for
// (textures, sounds, fonts). A missing resource yields none and a log line. Loaded assets are kept
// for the life of the world.
class Resources {
public:
    template <typename T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAny(path, typeid(T)));
    }
    static Object* LoadAny(const std::string& path, std::type_index type);
    // A copy of the prefab at `path`, as Instantiate(Load<GameObject>(path), parent) makes it. The
    // first time a path is asked for without its template loaded, the copy is built straight from
    // the file and no template is kept: a level's content, instantiated once, is not built twice.
    // None (and a log line) when there is no such prefab.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // The objects of a prefab instance that a content file holds, built into `scene` under `parent`
    // (a scene that is not loaded, so nothing runs). A prefab the file instances only once
    // (`onlyOnceInFile`) is built straight from its file the first time, with no template kept and
    // copied; otherwise it is a copy of the template. None when there is no such prefab.
    static GameObject* BuildInstance(const std::string& path, Scene* scene, Transform* parent, bool onlyOnceInFile);
    // Full path of the first file for `path` with one of `extensions`, or empty.
    static std::string Locate(const std::string& path, const std::vector<std::string>& extensions);
    // Whether `path` names a prefab file; looked up once per path for the life of the world.
    static bool HasPrefab(const std::string& path);

    using Loader = std::function<std::unique_ptr<Object>(const std::string& filePath)>;
    // Registers how assets of one type are read; later registrations replace earlier ones.
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    // Drops every loaded asset but the prefabs (for tools; the game never needs it).
    static void UnloadUnusedAssets();
    // Drops one loaded asset (not a prefab); handles to it read none afterwards.
    static void UnloadAsset(Object* asset);
};

}  // namespace engine
