/*
 * Draws the sky as a dome of coloured directions at infinite distance, then adds the sun's glow
 * over the triangles it reaches. Init must have succeeded before Draw. Draw compares the current
 * look and sun direction with those last uploaded and calls Build when either differs. Build keeps
 * both index lists in one buffer, the whole dome first and the sunlit triangles after it, and the
 * two passes pick their part by count and offset. A parallel lens bypasses the dome with one
 * full-screen triangle of a single shade.
 */
#include "engine/render/gl/gl_sky.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/light.h"

namespace engine {
namespace {

// A direction seen at infinity: its clip position has no translation, and depth at the far plane.
// Through a parallel lens a full-screen triangle takes the one colour of the view instead.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uViewProjection;
uniform bool uParallel;
uniform vec3 uParallelDirection;
uniform vec3 uParallelBase;
uniform vec3 uParallelSunScale;
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec3 aBase;
layout(location = 2) in vec3 aSunScale;
out vec3 vDirection;
out vec3 vBase;
out vec3 vSunScale;
void main() {
    if (uParallel) {
        vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
        gl_Position = vec4(corner, 1.0, 1.0);
        vDirection = uParallelDirection;
        vBase = uParallelBase;
        vSunScale = uParallelSunScale;
    } else {
        gl_Position = (uViewProjection * vec4(aDirection, 0.0)).xyww;
        vDirection = aDirection;
        vBase = aBase;
        vSunScale = aSunScale;
    }
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vBase;
out vec4 fragColor;
void main() { fragColor = vec4(vBase, 1.0); }
)";

// Added over the sky where the sun's glow reaches. The interpolated direction is exactly the
// pixel's view direction, only not of unit length.
const char* kSunFragment = R"(#version 330 core
in vec3 vDirection;
in vec3 vSunScale;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    // sun^800 and sun^12 by squaring, far cheaper than pow() on the software rasteriser.
    float sun = max(dot(normalize(vDirection), uSunDirection), 0.0);
    float s2 = sun * sun, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    float s64 = s32 * s32, s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;
    fragColor = vec4(vSunScale * (s512 * s256 * s32 * 2.0 + s8 * s4 * 0.15), 0.0);
}
)";

// Towards the first directional light, or nothing (no disc, no glow) without one.
Vector3 TowardsTheSun() {
    // A light shines along its forward axis, so the way to the sun is the opposite. The first
    // directional light in the list wins and later ones are ignored.
    for (Light* light : Light::AllLights())
        if (light->type == LightType::Directional) return -light->transform->Forward();
    // With a zero direction the dot product in the sun shader is 0, and so is the glow.
    return {};
}

}  // namespace

GlSky::~GlSky() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool GlSky::Init() {
    // Both programs share the vertex shader, so both passes compute the same positions and depth.
    // Building them first means a failure leaves no buffers behind.
    if (!program_.Build("Sky", kSkyVertex, kSkyFragment) || !sunProgram_.Build("Sun", kSkyVertex, kSunFragment))
        return false;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, which is why Build can fill the index buffer by
    // binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(SkyDomeVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkyDomeVertex, direction)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkyDomeVertex, base)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkyDomeVertex, sunScale)));
    glBindVertexArray(0);
    return true;
}

void GlSky::Build(const SkyLook& look, Vector3 towardsSun) {
    // The dome depends only on the look. When just the sun has moved, the old dome is kept and
    // only the sunlit list is worked out again.
    if (!built_ || !look.SameAs(look_)) dome_ = BuildSkyDome(look);
    std::vector<std::uint32_t> indices = dome_.indices;
    std::vector<std::uint32_t> sunlit = SunlitTriangles(dome_, towardsSun);
    indices.insert(indices.end(), sunlit.begin(), sunlit.end());
    glBindVertexArray(vertexArray_);
    // New storage each time rather than writing over a buffer the rasteriser may still be reading.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome_.vertices.size() * sizeof(SkyDomeVertex)),
                 dome_.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Counts are in indices, not triangles. With 3000 dome indices and 600 sunlit ones, the glow
    // pass draws 600 starting at index 3000, byte 12000.
    domeCount_ = static_cast<GLsizei>(dome_.indices.size());
    sunlitCount_ = static_cast<GLsizei>(sunlit.size());
    look_ = look;
    sun_ = towardsSun;
    built_ = true;
}

void GlSky::Draw(const Matrix4x4& viewProjection) {
    SkyLook look = SkyLook::Current();
    Vector3 towardsSun = TowardsTheSun();
    if (!built_ || !look.SameAs(look_) || !(towardsSun.x == sun_.x && towardsSun.y == sun_.y && towardsSun.z == sun_.z))
        Build(look, towardsSun);
    // A parallel lens's clip w does not change with direction: every pixel looks along the view.
    const auto& m = viewProjection.m;
    // These are the x, y and z factors of clip w. A parallel lens has 0, 0, 0 there; a perspective
    // one has the view axis, whose parts add up to at least 1.
    bool parallel = std::fabs(m[0][3]) + std::fabs(m[1][3]) + std::fabs(m[2][3]) < 1e-6f * std::fabs(m[3][3]);
    Vector3 view;
    SkyShade shade;
    if (parallel) {
        Matrix4x4 inverse = viewProjection.Inverse();
        // The middle of the far plane minus the middle of the near plane, both taken back to world
        // space, gives the view direction.
        view = (inverse.MultiplyPoint({0, 0, 1}) - inverse.MultiplyPoint({0, 0, -1})).Normalized();
        shade = ShadeSky(look, view.y);
    }
    // Uniform values belong to a program, so each pass sets its own.
    auto use = [&](GlProgram& program) {
        program.Use();
        glUniform1i(program.Uniform("uParallel"), parallel ? 1 : 0);
        if (parallel) {
            glUniform3f(program.Uniform("uParallelDirection"), view.x, view.y, view.z);
            glUniform3f(program.Uniform("uParallelBase"), shade.base.x, shade.base.y, shade.base.z);
            glUniform3f(program.Uniform("uParallelSunScale"), shade.sunScale.x, shade.sunScale.y, shade.sunScale.z);
        } else {
            glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
        }
    };
    auto draw = [&](GLsizei count, GLsizei first) {
        // The shader makes the corners (-1,-1), (3,-1) and (-1,3) from the vertex number, which
        // covers the screen; count and first play no part.
        if (parallel) glDrawArrays(GL_TRIANGLES, 0, 3);
        else glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    };
    glEnable(GL_DEPTH_TEST);
    // The sky's z equals its w, which is depth 1. GL_LESS would reject it against a depth buffer
    // cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // Still off when Draw returns: depth writes must be switched on again before depth is cleared
    // or solid surfaces are drawn.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    use(program_);
    draw(domeCount_, 0);
    if (sunlitCount_ == 0) return;
    // The same pixels again, only those the glow reaches: the sky's colour plus the sun's light.
    use(sunProgram_);
    glUniform3f(sunProgram_.Uniform("uSunDirection"), towardsSun.x, towardsSun.y, towardsSun.z);
    glEnable(GL_BLEND);
    // Colours add up, 0.5 of sky and 0.15 of glow making 0.65, while the target keeps its alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    draw(sunlitCount_, domeCount_);
    glDisable(GL_BLEND);
}

}  // namespace engine
