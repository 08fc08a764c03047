#pragma once
#include <cstdint>
#include <string>

#include "engine/input/input.h"

namespace catalogue {

// The small fixed records of the scene, layer, sorting-layer and input-axis catalogues. Each is
// made once by its catalogue class and never changes.

// One scene of the build: its name, as the scene loader takes it, and its build index.
class SceneEntry {
public:
    SceneEntry(std::string name, std::int32_t index) : name_(std::move(name)), index_(index) {}
    const std::string& Name() const { return name_; }
    std::int32_t Index() const { return index_; }

private:
    std::string name_;
    std::int32_t index_;
};

// One named physics layer. Stands wherever a layer number is expected.
class LayerEntry {
public:
    LayerEntry(std::string name, std::int32_t number)
        : name_(std::move(name)), number_(number),
          mask_(static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(number) & 31u))) {}
    const std::string& Name() const { return name_; }
    std::int32_t Number() const { return number_; }
    std::int32_t Mask() const { return mask_; }
    operator int() const { return number_; }  // NOLINT: a layer entry reads as its number

private:
    std::string name_;
    std::int32_t number_;
    std::int32_t mask_;
};

// One sorting layer of 2D drawing: its name and its fixed id (not its drawing order).
class SortingLayerEntry {
public:
    SortingLayerEntry(std::string name, std::int32_t id) : name_(std::move(name)), id_(id) {}
    const std::string& Name() const { return name_; }
    std::int32_t Id() const { return id_; }

private:
    std::string name_;
    std::int32_t id_;
};

// One named input axis, resolved on first read (engine::Input::GetAxis(SRInput::Horizontal)).
class InputAxisEntry : public engine::InputAxis {
public:
    explicit InputAxisEntry(std::string name) : InputAxis(std::move(name)) {}
};

}  // namespace catalogue
