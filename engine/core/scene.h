#pragma once
#include <array>
#include <cstdint>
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

    // The slots (indices into Objects()) of the objects that have, or had, a component overriding
    // the per-frame callback `bit` (one of kCallsFixedUpdate..kCallsOnGUI), ascending: the frame
    // loop visits only these. A slot may since have emptied or lost the component; the loop checks.
    const std::vector<uint32_t>& SlotsWith(unsigned bit) const { return slotsWith_[PhaseOf(bit)]; }
    // Changes whenever a slot list gains an entry out of order or is rebuilt, so that a loop over
    // one can find its place again.
    uint64_t SlotListsVersion() const { return slotListsVersion_; }
    // Called when `object` gains components with the callbacks `added`.
    void NoteCallbacks(GameObject* object, unsigned added);

    static constexpr size_t kPhases = 4;

private:
    static size_t PhaseOf(unsigned bit);
    void ListSlot(uint32_t slot, unsigned callbacks);

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::array<std::vector<uint32_t>, kPhases> slotsWith_;
    uint64_t slotListsVersion_ = 0;
    size_t emptySlots_ = 0;
};

}  // namespace engine
