#pragma once
#include <cstddef>
#include <vector>

namespace catalogue {

// A list handed out by a catalogue class: count, indexed reading and walking, nothing that changes
// it. It views the class's own list, which lives for the whole run.
template <typename T>
class ReadOnlyList {
public:
    explicit ReadOnlyList(const std::vector<T>& items) : items_(&items) {}
    std::size_t Count() const { return items_->size(); }
    const T& operator[](std::size_t index) const { return (*items_)[index]; }
    typename std::vector<T>::const_iterator begin() const { return items_->begin(); }
    typename std::vector<T>::const_iterator end() const { return items_->end(); }
    // True when both view the same list.
    bool SameListAs(const ReadOnlyList& other) const { return items_ == other.items_; }

private:
    const std::vector<T>* items_;
};

}  // namespace catalogue
