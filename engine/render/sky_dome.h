#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/render_settings.h"

namespace engine {

// What sets the sky's colour apart from the sun: the sky material's tint and exposure and the fog.
struct SkyLook {
    Color tint = Color::White();
    float exposure = 1;
    FogSettings fog;

    // The sky material and fog of the current world.
    static SkyLook Current();
    bool SameAs(const SkyLook& other) const;
};

// The sky's colour along a direction of height `up` (-1 below to 1 at the zenith): a gradient from
// the horizon up to the zenith and down to the ground, tinted and exposed, fading into the fog
// toward the horizon; and what the sun's light there is multiplied by (the sun's own colour, the
// tint and exposure, and the fog's clear share), so that the colour with the sun is
// `base + sunScale × (disc + glow)`.
struct SkyShade {
    Vector3 base;
    Vector3 sunScale;
};
SkyShade ShadeSky(const SkyLook& look, float up);

// A dome of rings of latitude around the eye, each ring holding the sky's colour there, with the
// rings close enough that colours interpolated between them stay within half a colour level of
// ShadeSky everywhere: dense where the gradient or the fog bends fast (at the horizon), sparse
// where it is nearly straight.
struct SkyDomeVertex {
    float direction[3];
    float base[3];
    float sunScale[3];
};
struct SkyDome {
    std::vector<SkyDomeVertex> vertices;
    std::vector<std::uint32_t> indices;
    int rings = 0;
};
SkyDome BuildSkyDome(const SkyLook& look);

// The dome's triangles (as indices into its vertices) that the sun's glow reaches by more than a
// quarter of a colour level, for a sun along `towardsSun` (none for a zero vector).
std::vector<std::uint32_t> SunlitTriangles(const SkyDome& dome, Vector3 towardsSun);

}  // namespace engine
