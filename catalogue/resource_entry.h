#pragma once
#include <string>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace catalogue {

// One asset under the resource root, as the resources catalogue lists it. An entry holds its asset
// only weakly once loaded through it: the entry never keeps an asset alive, and an asset destroyed
// elsewhere makes the entry idle again.
class IResourceEntry {
public:
    virtual ~IResourceEntry() = default;
    // The entry's asset kind; equal only for the very same kind (a derived kind is another kind).
    virtual std::type_index AssetKind() const = 0;
    // Forgets the asset; an asset that is not a template is also dropped from the engine's memory.
    virtual void Unload() = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Path() const = 0;
    virtual bool IsLoaded() const = 0;
};

template <typename T>
class ResourceEntry : public IResourceEntry {
public:
    ResourceEntry(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

    std::type_index AssetKind() const override { return typeid(T); }
    const std::string& Name() const override { return name_; }
    // Under the resource root, without extension: "Level/STORYLINE/Level1", or the name at the root.
    const std::string& Path() const override { return path_; }
    virtual std::string ToString() const { return path_; }

    bool IsLoaded() const override { return reference_ != nullptr; }
    // The loaded asset, or none when it was never loaded or has been destroyed since.
    T* Asset() const { return reference_.Get(); }

    // Loads the asset by its path (a missing one logs, as any load does) and holds it weakly.
    T* Load() {
        if (!IsLoaded()) reference_ = engine::Resources::Load<T>(path_);
        return reference_.Get();
    }

    void Unload() override {
        if (!IsLoaded()) return;
        if constexpr (!std::is_same_v<T, engine::GameObject>) engine::Resources::UnloadAsset(reference_.Get());
        reference_ = nullptr;
    }

private:
    std::string name_;
    std::string path_;
    engine::Ref<T> reference_;
};

// A template object (a stored object that is instantiated to make copies).
class ObjectTemplateEntry : public ResourceEntry<engine::GameObject> {
public:
    using ResourceEntry<engine::GameObject>::ResourceEntry;
};

}  // namespace catalogue
