#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// A loaded scene: it owns its objects (the hierarchy lives in their transforms).
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> RootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Engine internals.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void Compact();  // drops the empty slots left by destroyed objects
    std::vector<std::unique_ptr<GameObject>>& MutableObjects() { return objects_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }

private:
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
