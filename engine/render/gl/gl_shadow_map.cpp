#include "engine/render/gl/gl_shadow_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
const SettingDefault kShadowMapSize{"render.shadowMapSize", 1024, "Side of the sun's shadow map in texels",
                                    {256, 8192}};
const SettingDefault kShadowDistance{"render.shadowDistance", 30.0,
                                     "How far from the camera shadows reach, in metres", {1, 1000}};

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

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// The square moves in this share of its side.
constexpr int kSquareSteps = 16;
// A caster that moved further than this in a frame jumped: it is not foreseen to go on so.
constexpr float kLongestStep = 2;
// After this many maps drawn ahead in a row turned out wrong, one is drawn ahead only every
// kRetryEvery frames until one holds again.
constexpr int kMissesBeforePause = 2;
constexpr int kRetryEvery = 8;

}  // namespace

GlShadowMap::~GlShadowMap() {
    for (Target& target : targets_) Free(target);
}

bool GlShadowMap::Init() { return depth_.Build("Shadow depth", kDepthVertex, kDepthFragment); }

bool GlShadowMap::Enabled() { return Settings::GetBool("render.shadows"); }

void GlShadowMap::Free(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = Target{};
}

bool GlShadowMap::AllocateTarget(Target& target, int size) {
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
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
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

bool GlShadowMap::Allocate(int size) {
    if (size == size_ && targets_[0].texture) return true;
    for (Target& target : targets_) Free(target);
    ahead_ = -1;
    size_ = size;
    if (!AllocateTarget(targets_[0], size) || !AllocateTarget(targets_[1], size)) {
        Log::Error("Shadow map of " + std::to_string(size) + " texels cannot be drawn into: shadows are off");
        for (Target& target : targets_) Free(target);
        return false;
    }
    return true;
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
    // The square's centre keeps to a grid of `step`, so it is half a step larger than the sphere.
    float half = radius * kSquareSteps / (kSquareSteps - 1);
    texelSize_ = 2 * half / static_cast<float>(size);
    float step = texelSize_ * static_cast<float>(std::max(size / kSquareSteps, 1));
    auto snap = [step](float v) { return std::round(v / step) * step; };
    float x = snap(at.x), y = snap(at.y), z = snap(at.z);
    float reach = radius + step * 0.5f;
    // Eye space looks down -z: the near plane is towards the sun.
    lightViewProjection_ =
        Matrix4x4::Ortho(x - half, x + half, y - half, y + half, -z - reach - kCasterReach, -z + reach) * view;
}

Matrix4x4 GlShadowMap::WorldToMap() const {
    Matrix4x4 toUnit = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    return toUnit * lightViewProjection_;
}

void GlShadowMap::Draw(int target, const std::vector<Placed>& casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[target].framebuffer);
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
    const GLint model = depth_.Uniform("uModel");
    glUniformMatrix4fv(depth_.Uniform("uLightViewProjection"), 1, GL_FALSE, lightViewProjection_.Data());
    for (const Placed& caster : casters) {
        glUniformMatrix4fv(model, 1, GL_FALSE, caster.model.Data());
        glBindVertexArray(caster.mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, caster.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        lastTriangleCount_ += caster.mesh->indexCount / 3;
    }
    ++lastMapCount_;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

bool GlShadowMap::Holds(const std::vector<Placed>& drawn, const std::vector<Placed>& now) const {
    if (drawn.size() != now.size()) return false;
    const float shift = texelSize_ * 0.5f;
    for (size_t i = 0; i < now.size(); ++i) {
        const Placed& a = drawn[i];
        const Placed& b = now[i];
        if (a.id != b.id || a.mesh != b.mesh || a.version != b.version) return false;
        // How far the corners of the box around the mesh lie from where they were drawn (the
        // farthest point of the mesh is off no more than the farthest corner).
        Vector3 axes[3];
        for (int column = 0; column < 3; ++column)
            axes[column] = Vector3{a.model.m[column][0] - b.model.m[column][0], a.model.m[column][1] - b.model.m[column][1],
                                   a.model.m[column][2] - b.model.m[column][2]} * a.mesh->reach[column];
        const Vector3 moved = a.model.GetPosition() - b.model.GetPosition();
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 off = moved + axes[0] * (corner & 1 ? 1.0f : -1.0f) + axes[1] * (corner & 2 ? 1.0f : -1.0f) +
                          axes[2] * (corner & 4 ? 1.0f : -1.0f);
            if (off.Magnitude() > shift) return false;
        }
    }
    return true;
}

GlShadowMap::Placed GlShadowMap::Foreseen(const Placed& now) const {
    auto it = last_.find(now.id);
    if (it == last_.end() || it->second.frame != frame_ - 1 || it->second.placed.mesh != now.mesh ||
        SameMatrix(it->second.placed.model, now.model))
        return now;
    const Matrix4x4& before = it->second.placed.model;
    if ((now.model.GetPosition() - before.GetPosition()).Magnitude() > kLongestStep) return now;
    // Last frame's move, made once more.
    Placed next = now;
    next.model = now.model * before.Inverse() * now.model;
    return next;
}

void GlShadowMap::Render(const std::vector<Caster>& casters) {
    if (!targets_[0].framebuffer) return;
    ++frame_;
    lastTriangleCount_ = 0;
    lastMapCount_ = 0;
    now_.clear();
    for (const Caster& caster : casters) now_.push_back({caster.id, caster.mesh, caster.mesh->version, *caster.model});
    const bool aheadHolds =
        ahead_ >= 0 && SameMatrix(aheadLightViewProjection_, lightViewProjection_) && Holds(aheadPlaced_, now_);
    if (aheadHolds) {
        read_ = ahead_;
        missedAhead_ = 0;
    } else {
        if (ahead_ >= 0) ++missedAhead_;
        // Drawn now and read at once: this frame waits for it.
        read_ = ahead_ >= 0 ? ahead_ : 1 - read_;
        Draw(read_, now_);
        aheadPlaced_ = now_;
    }
    next_.clear();
    bool moving = false;
    for (const Placed& placed : now_) {
        next_.push_back(Foreseen(placed));
        moving = moving || !SameMatrix(next_.back().model, placed.model);
    }
    // Either way the map read now shows this frame's casters: only a move needs another.
    if (moving && (missedAhead_ < kMissesBeforePause || frame_ % kRetryEvery == 0)) {
        ahead_ = 1 - read_;
        Draw(ahead_, next_);
        aheadPlaced_.swap(next_);
    } else if (moving) {
        // The maps drawn ahead keep missing (casters moving unevenly, frames of varying length):
        // another would only add its drawing to the frame's own. One is tried every few frames.
        ahead_ = -1;
    } else {
        // Nothing moves: the map read now serves the next frame too.
        ahead_ = read_;
    }
    aheadLightViewProjection_ = lightViewProjection_;
    for (const Placed& placed : now_) last_[placed.id] = Seen{placed, frame_};
    if (last_.size() > now_.size() * 2 + 64)
        std::erase_if(last_, [this](const auto& entry) { return entry.second.frame != frame_; });
}

}  // namespace engine
