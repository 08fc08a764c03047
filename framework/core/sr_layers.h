#pragma once

// The layer numbers that code sets by name (content/layers.json names them).
struct SRLayers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Ground = 8;
    static constexpr int Vehicle = 12;
    static constexpr int Cargo = 13;
    static constexpr int CraneBox = 22;
};
