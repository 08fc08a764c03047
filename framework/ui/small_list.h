#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"

// A growable array that keeps its storage when cleared, so the recycling list's size, offset and
// cell lists reuse their capacity across reloads. Storage starts at 64 elements and doubles.
// Elements past Count keep the default value of T once removed.
template <typename T>
class SmallList {
public:
    // The storage; its size is the capacity (empty until the first growth).
    std::vector<T> data;
    int Count = 0;

    // An index outside the storage logs one line and reads (or writes) a throwaway element that
    // holds the default value.
    T& operator[](int index) {
        if (index < 0 || index >= static_cast<int>(data.size())) return OutOfRange(index);
        return data[static_cast<size_t>(index)];
    }
    const T& operator[](int index) const {
        if (index < 0 || index >= static_cast<int>(data.size())) return const_cast<SmallList*>(this)->OutOfRange(index);
        return data[static_cast<size_t>(index)];
    }

    void Clear() { Count = 0; }

    T First() const { return Count == 0 || data.empty() ? T{} : data[0]; }
    T Last() const { return Count == 0 || data.empty() ? T{} : data[static_cast<size_t>(Count - 1)]; }

    void Add(T item) {
        if (Count == static_cast<int>(data.size())) Grow();
        data[static_cast<size_t>(Count)] = std::move(item);
        ++Count;
    }

    // `index` from 0 to Count; elements from there on move up by one.
    void Insert(T item, int index) {
        if (index < 0 || index > Count) {
            engine::Log::Error("SmallList: insert position " + std::to_string(index) + " outside 0.." +
                               std::to_string(Count));
            return;
        }
        if (Count == static_cast<int>(data.size())) Grow();
        for (int i = Count; i > index; --i) data[static_cast<size_t>(i)] = std::move(data[static_cast<size_t>(i - 1)]);
        data[static_cast<size_t>(index)] = std::move(item);
        ++Count;
    }
    void AddStart(T item) { Insert(std::move(item), 0); }

    T RemoveAt(int index) {
        if (Count == 0 || data.empty()) return T{};
        if (index < 0 || index >= Count) {
            engine::Log::Error("SmallList: remove position " + std::to_string(index) + " outside 0.." +
                               std::to_string(Count - 1));
            return T{};
        }
        T taken = std::move(data[static_cast<size_t>(index)]);
        for (int i = index; i < Count - 1; ++i) data[static_cast<size_t>(i)] = std::move(data[static_cast<size_t>(i + 1)]);
        --Count;
        data[static_cast<size_t>(Count)] = T{};
        return taken;
    }
    T RemoveStart() { return RemoveAt(0); }

    T RemoveEnd() {
        if (Count == 0 || data.empty()) return T{};
        --Count;
        T taken = std::move(data[static_cast<size_t>(Count)]);
        data[static_cast<size_t>(Count)] = T{};
        return taken;
    }

    // The first element equal to `item`, taken out; the default value when there is none.
    T Remove(const T& item) {
        int index = IndexOf(item);
        return index < 0 ? T{} : RemoveAt(index);
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < Count; ++i)
            if (data[static_cast<size_t>(i)] == item) return i;
        return -1;
    }

private:
    void Grow() {
        size_t capacity = data.empty() ? 64 : data.size() * 2;
        data.resize(capacity);
    }

    T& OutOfRange(int index) {
        engine::Log::Error("SmallList: index " + std::to_string(index) + " outside the storage of " +
                           std::to_string(data.size()));
        throwaway_ = T{};
        return throwaway_;
    }

    T throwaway_{};
};
