#include "engine/render/gl/gl_shadow_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_meshes.h"
#include "engine/render/light.h"

namespace engine {
namespace {

const SettingDefault kShadows{"render.shadows", true, "The sun casts shadows in the window"};
const SettingDefault kShadowMapSize{"render.shadowMapSize", 1024, "Side of the sun's shadow map in texels"};
const SettingDefault kShadowDistance{"render.shadowDistance", 30.0,
                                     "How far from the camera shadows reach, in metres"};

// Casters this far behind the covered square (towards the sun) still throw their shadow into it.
constexpr float kCasterReach = 60;

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace

GlShadowMap::~GlShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlShadowMap::Init() { return depth_.Build("Shadow depth", kDepthVertex, kDepthFragment); }

bool GlShadowMap::Enabled() { return Settings::GetBool("render.shadows"); }

bool GlShadowMap::Allocate(int size) {
    if (size == size_ && texture_) return true;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Outside the map nothing is in shadow.
    const float farthest[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Shadow map of " + std::to_string(size) + " texels cannot be drawn into: shadows are off");
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        framebuffer_ = texture_ = 0;
    }
    return complete;
}

void GlShadowMap::Place(const Light& sun, const Camera& camera) {
    int size = static_cast<int>(std::clamp<int64_t>(Settings::GetInt("render.shadowMapSize"), 256, 8192));
    Allocate(size);
    float distance = std::clamp(static_cast<float>(Settings::GetFloat("render.shadowDistance")), 1.0f, 1000.0f);
    distance = std::min(distance, camera.farClipPlane);
    // A sphere around the view out to `distance`: its size depends only on the settings and the
    // lens, so the square never grows or shrinks as the camera turns.
    float tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    float aspect = std::max(camera.Aspect(), 0.1f);
    Vector3 forward = camera.transform->Forward();
    Vector3 centre = camera.transform->Position() + forward * (distance * 0.5f);
    float halfSide = camera.orthographic ? std::max(camera.orthographicSize * aspect, camera.orthographicSize)
                                         : distance * std::max(tanHalf, tanHalf * aspect);
    float radius = std::sqrt(distance * distance * 0.25f + halfSide * halfSide * 2);
    Matrix4x4 view = Matrix4x4::View({0, 0, 0}, sun.transform->Rotation());
    Vector3 at = view.MultiplyPoint3x4(centre);
    texelSize_ = 2 * radius / static_cast<float>(size);
    float x = std::round(at.x / texelSize_) * texelSize_, y = std::round(at.y / texelSize_) * texelSize_;
    // Eye space looks down -z: the near plane is towards the sun.
    lightViewProjection_ =
        Matrix4x4::Ortho(x - radius, x + radius, y - radius, y + radius, -at.z - radius - kCasterReach, -at.z + radius) *
        view;
}

Matrix4x4 GlShadowMap::WorldToMap() const {
    Matrix4x4 toUnit = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    return toUnit * lightViewProjection_;
}

void GlShadowMap::Render(const std::vector<Caster>& casters) {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both faces, so open shapes (planes, boards) cast too; the offset keeps lit faces from
    // shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uLightViewProjection"), 1, GL_FALSE, lightViewProjection_.Data());
    const GLint model = depth_.Uniform("uModel");
    for (const Caster& caster : casters) {
        glUniformMatrix4fv(model, 1, GL_FALSE, caster.model->Data());
        glBindVertexArray(caster.mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, caster.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

}  // namespace engine
