#include "engine/tween/core_storage.h"

#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

// Enough for the tweens a busy screen runs at once; beyond it memory goes back to the heap.
constexpr std::size_t kKeptPerSize = 64;

struct Shelf {
    std::size_t bytes;
    std::vector<void*> blocks;
};

struct Store {
    std::mutex mutex;
    std::vector<Shelf> shelves;  // one per size met: a handful of tween types
};

// Never destroyed: tween handles and cores may be released while statics are torn down.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

}  // namespace

void* TakeCoreStorage(std::size_t bytes) {
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        for (Shelf& shelf : store.shelves) {
            if (shelf.bytes != bytes || shelf.blocks.empty()) continue;
            void* block = shelf.blocks.back();
            shelf.blocks.pop_back();
            return block;
        }
    }
    return ::operator new(bytes);
}

void ReturnCoreStorage(void* block, std::size_t bytes) {
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        Shelf* found = nullptr;
        for (Shelf& shelf : store.shelves)
            if (shelf.bytes == bytes) found = &shelf;
        if (!found) {
            store.shelves.push_back({bytes, {}});
            found = &store.shelves.back();
            found->blocks.reserve(kKeptPerSize);
        }
        if (found->blocks.size() < kKeptPerSize) {
            found->blocks.push_back(block);
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace engine::detail
