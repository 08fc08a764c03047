#include "engine/render/sky_dome.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"
#include "engine/render/material.h"

namespace engine {
namespace {

const Vector3 kZenith{0.32f, 0.52f, 0.86f};
const Vector3 kHorizon{0.78f, 0.86f, 0.95f};
const Vector3 kGround{0.37f, 0.35f, 0.33f};
const Vector3 kSunColour{1.0f, 0.95f, 0.85f};

// The fog fills the air up to a layer this high: a ray at height `up` crosses layer / up of it, so
// the sky fades into the fog colour toward the horizon and is all fog below it, where the far
// fogged ground meets it.
constexpr float kFogLayer = 50.0f;

// Segments around each ring. The colour changes only with height, but a pixel between two
// vertices of a ring looks a little higher than the ring; at 32 that stays well under a level.
constexpr int kSegments = 32;
// Largest difference allowed between an interpolated and a true colour, and the finest ring step.
constexpr float kTolerance = 0.5f / 255.0f;
constexpr float kFinestStep = 0.0002f;  // radians
constexpr int kMaxRingsPerHalf = 256;

float FogClear(const FogSettings& fog, float up) {
    if (!fog.enabled) return 1;
    if (up <= 1e-4f) return 0;
    float distance = kFogLayer / up;
    if (fog.mode == FogMode::Linear)
        return std::clamp((fog.end - distance) / std::max(fog.end - fog.start, 1e-4f), 0.0f, 1.0f);
    return std::exp(-fog.density * distance);
}

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
float Largest(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 Direction(float elevation, float around) {
    float flat = std::cos(elevation);
    return {flat * std::cos(around), std::sin(elevation), flat * std::sin(around)};
}

// The worst colour difference, over the band of rings at elevations `a` and `b` between two
// neighbouring segments, between the colour interpolated from the corners and the true one. The
// renderer interpolates linearly in direction (the dome is drawn at infinity), so a point of a
// triangle looks along the same blend of its corners' directions.
float BandError(const SkyLook& look, float a, float b) {
    const float step = 2 * Mathf::PI / kSegments;
    const Vector3 corners[4] = {Direction(a, 0), Direction(a, step), Direction(b, step), Direction(b, 0)};
    const SkyShade atA = ShadeSky(look, corners[0].y), atB = ShadeSky(look, corners[2].y);
    const SkyShade shades[4] = {atA, atA, atB, atB};
    constexpr int kSteps = 4;
    float worst = 0;
    for (int triangle = 0; triangle < 2; ++triangle) {
        const int corner[3] = {0, triangle == 0 ? 1 : 2, triangle == 0 ? 2 : 3};
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; i + j <= kSteps; ++j) {
                float weights[3] = {float(i) / kSteps, float(j) / kSteps, float(kSteps - i - j) / kSteps};
                Vector3 direction, base, sunScale;
                for (int k = 0; k < 3; ++k) {
                    direction += corners[corner[k]] * weights[k];
                    base += shades[corner[k]].base * weights[k];
                    sunScale += shades[corner[k]].sunScale * weights[k];
                }
                SkyShade truth = ShadeSky(look, direction.y / direction.Magnitude());
                // The glow's share: the disc's core is far over white, and its edge a few pixels.
                worst = std::max({worst, Largest(base - truth.base), Largest(sunScale - truth.sunScale) * 0.15f});
            }
    }
    return worst;
}

// Ring elevations from the horizon to the zenith (`sign` 1) or to straight down (-1).
std::vector<float> RingsOfHalf(const SkyLook& look, float sign) {
    const float top = Mathf::PI / 2;
    std::vector<float> rings{0};
    while (rings.back() < top && static_cast<int>(rings.size()) < kMaxRingsPerHalf) {
        float from = rings.back();
        if (BandError(look, sign * from, sign * top) <= kTolerance) {
            rings.push_back(top);
            break;
        }
        float fits = std::min(from + kFinestStep, top), fails = top;
        for (int i = 0; i < 20; ++i) {
            float middle = (fits + fails) / 2;
            (BandError(look, sign * from, sign * middle) <= kTolerance ? fits : fails) = middle;
        }
        rings.push_back(fits);
    }
    if (rings.back() < top) rings.back() = top;
    for (float& ring : rings) ring *= sign;
    return rings;
}

}  // namespace

SkyLook SkyLook::Current() {
    SkyLook look;
    Material* skybox = RenderSettings::Skybox();
    if (skybox && skybox->HasProperty("_Tint")) look.tint = skybox->GetColor("_Tint");
    if (skybox && skybox->HasProperty("_Exposure")) look.exposure = skybox->GetFloat("_Exposure");
    look.fog = RenderSettings::Fog();
    return look;
}

bool SkyLook::SameAs(const SkyLook& other) const {
    const FogSettings& a = fog;
    const FogSettings& b = other.fog;
    bool sameFog = a.enabled == b.enabled &&
                   (!a.enabled || (a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                                   a.mode == b.mode && a.start == b.start && a.end == b.end && a.density == b.density));
    return sameFog && tint.r == other.tint.r && tint.g == other.tint.g && tint.b == other.tint.b &&
           exposure == other.exposure;
}

SkyShade ShadeSky(const SkyLook& look, float up) {
    bool above = up >= 0;
    Vector3 sky = Mix(kHorizon, above ? kZenith : kGround, std::pow(std::fabs(up), above ? 0.6f : 0.4f));
    Vector3 exposed = Vector3{look.tint.r, look.tint.g, look.tint.b} * look.exposure;
    float clear = FogClear(look.fog, up);
    Vector3 fogColour{look.fog.color.r, look.fog.color.g, look.fog.color.b};
    Vector3 base = look.fog.enabled ? Mix(fogColour, Times(sky, exposed), clear) : Times(sky, exposed);
    return {base, Times(kSunColour, exposed) * clear};
}

SkyDome BuildSkyDome(const SkyLook& look) {
    std::vector<float> rings = RingsOfHalf(look, -1);
    std::reverse(rings.begin(), rings.end());
    std::vector<float> upper = RingsOfHalf(look, 1);
    rings.insert(rings.end(), upper.begin() + 1, upper.end());

    SkyDome dome;
    dome.rings = static_cast<int>(rings.size());
    dome.vertices.reserve(rings.size() * kSegments);
    for (float elevation : rings) {
        SkyShade shade = ShadeSky(look, std::sin(elevation));
        for (int i = 0; i < kSegments; ++i) {
            Vector3 d = Direction(elevation, 2 * Mathf::PI * i / kSegments);
            dome.vertices.push_back({{d.x, d.y, d.z},
                                     {shade.base.x, shade.base.y, shade.base.z},
                                     {shade.sunScale.x, shade.sunScale.y, shade.sunScale.z}});
        }
    }
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (std::uint32_t i = 0; i < kSegments; ++i) {
            std::uint32_t next = (i + 1) % kSegments;
            std::uint32_t a0 = ring * kSegments + i, a1 = ring * kSegments + next;
            std::uint32_t b0 = a0 + kSegments, b1 = a1 + kSegments;
            dome.indices.insert(dome.indices.end(), {a0, a1, b1, a0, b1, b0});
        }
    return dome;
}

std::vector<std::uint32_t> SunlitTriangles(const SkyDome& dome, Vector3 towardsSun) {
    std::vector<std::uint32_t> sunlit;
    if (towardsSun.SqrMagnitude() < 1e-8f) return sunlit;
    towardsSun = towardsSun.Normalized();
    float brightest = 0;
    for (const SkyDomeVertex& v : dome.vertices)
        brightest = std::max({brightest, v.sunScale[0], v.sunScale[1], v.sunScale[2]});
    // The glow is sun^12 x 0.15 (the disc far narrower): past this angle it adds under a quarter level.
    const float faint = 0.25f / 255.0f;
    if (brightest * 0.15f <= faint) return sunlit;
    const float reach = std::acos(std::pow(faint / (brightest * 0.15f), 1.0f / 12.0f));
    auto direction = [&](std::uint32_t i) {
        const float* d = dome.vertices[i].direction;
        return Vector3{d[0], d[1], d[2]};
    };
    auto angle = [](Vector3 a, Vector3 b) { return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f)); };
    for (size_t t = 0; t + 2 < dome.indices.size(); t += 3) {
        Vector3 corners[3] = {direction(dome.indices[t]), direction(dome.indices[t + 1]), direction(dome.indices[t + 2])};
        Vector3 middle = (corners[0] + corners[1] + corners[2]).Normalized();
        float radius = std::max({angle(middle, corners[0]), angle(middle, corners[1]), angle(middle, corners[2])});
        if (angle(middle, towardsSun) - radius < reach)
            sunlit.insert(sunlit.end(), dome.indices.begin() + static_cast<std::ptrdiff_t>(t),
                          dome.indices.begin() + static_cast<std::ptrdiff_t>(t) + 3);
    }
    return sunlit;
}

}  // namespace engine
