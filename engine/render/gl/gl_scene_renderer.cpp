#include "engine/render/gl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/layer_mask.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_meshes.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_surface_programs.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/view_frustum.h"

namespace engine {
namespace {

constexpr int kMaxLights = GlSurfacePrograms::kMaxLights;

// Half the height below which a level surface counts as flat and casts no shadow.
constexpr float kFlatHalfHeight = 0.025f;
// An object whose largest half size covers less than this many pixels is a speck at most: it is
// not drawn. A caster smaller than this many shadow-map texels leaves no shadow worth one.
constexpr float kMinVisiblePixels = 0.75f;
constexpr float kMinCasterTexels = 0.75f;
// A big view's drawing is handed to the driver in parts of about this many triangles: a software
// rasteriser then draws one part while the next is sorted into tiles, and holds less of the
// frame's sorted triangles at once (the plane's view about 9 MB less) at the same frame time.
// Smaller parts gain nothing more, and each costs a tile list of its own: a view of fewer
// triangles goes whole.
constexpr int kTrianglesPerHandOver = 12000;

enum class Blend { Opaque, Alpha, Additive };

struct DrawCall {
    const GlMesh* mesh;
    const Material* material;
    Matrix4x4 model;
    int layer;
    float distance;
    Blend blend;
    bool lit;
    bool receiveShadows;
    Bounds bounds;
};

// A big surface drawn without the point lights that reach part of it, to have their light added
// over that part of the screen.
struct PointLitPartDraw {
    const DrawCall* draw;
    int lights;
    int scissor[4];
};

struct FrameLight {
    Vector4 position;
    Vector4 color;
    int cullingMask;
};

using Frustum = ViewFrustum;

Blend BlendOf(const std::string& shader) {
    if (shader == "Transparent" || shader == "Unlit/Transparent") return Blend::Alpha;
    if (shader == "Additive") return Blend::Additive;
    return Blend::Opaque;
}

bool LitShader(const std::string& shader) {
    return shader == "Standard" || shader == "Transparent" || !Material::IsKnownShader(shader);
}

void SetMatrix3(GLint location, const Matrix4x4& m) {
    float values[9] = {m.m[0][0], m.m[0][1], m.m[0][2], m.m[1][0], m.m[1][1], m.m[1][2], m.m[2][0], m.m[2][1], m.m[2][2]};
    glUniformMatrix3fv(location, 1, GL_FALSE, values);
}

// Segments around a round built-in shape that keep its outline within about a quarter of a pixel
// (or texel) of the true one, for a shape `radius` pixels across the middle.
int SegmentsFor(float radius) {
    if (radius <= 3) return 8;
    if (radius <= 7) return 12;
    if (radius <= 12) return 16;
    return Mesh::kPrimitiveSegments;
}

// The radius of a round built-in shape around its axis, in world units (a pole's, not its length:
// that alone sets how many segments its outline needs), or of a merged mesh's largest round part;
// `size` for any other mesh.
float RoundRadius(const Mesh* mesh, const Matrix4x4& model, float size) {
    auto stretch = [&model](int column) {
        return Vector3{model.m[column][0], model.m[column][1], model.m[column][2]}.Magnitude();
    };
    // A merged mesh's largest round part sets the segments of all of them.
    if (!mesh->RoundParts().empty()) return mesh->RoundPartRadius() * std::max({stretch(0), stretch(1), stretch(2)});
    PrimitiveType type{};
    if (!Mesh::IsPrimitive(mesh, type)) return size;
    // Sphere, cylinder and capsule are all 0.5 in radius; the last two round about their y axis.
    float across = std::max(stretch(0), stretch(2));
    if (type == PrimitiveType::Sphere) return 0.5f * std::max(across, stretch(1));
    if (type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule) return 0.5f * across;
    return size;
}

float Determinant3(const Matrix4x4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[2][1] * m.m[1][2]) -
           m.m[1][0] * (m.m[0][1] * m.m[2][2] - m.m[2][1] * m.m[0][2]) +
           m.m[2][0] * (m.m[0][1] * m.m[1][2] - m.m[1][1] * m.m[0][2]);
}

// The lights that reach a draw, as a bit mask: those that light its layer, and of the point
// lights only those whose range touches its bounds.
int LightsReaching(const std::vector<FrameLight>& lights, const DrawCall& draw) {
    int mask = 0;
    for (size_t i = 0; i < lights.size(); ++i) {
        const FrameLight& light = lights[i];
        if (!LayerMask::Contains(light.cullingMask, draw.layer)) continue;
        if (light.position.w != 0) {
            Vector3 from{light.position.x, light.position.y, light.position.z};
            Vector3 nearest = Vector3::Min(Vector3::Max(from, draw.bounds.Min()), draw.bounds.Max());
            if (Vector3::Distance(from, nearest) >= light.color.w) continue;
        }
        mask |= 1 << i;
    }
    return mask;
}

// Half the surface of a box of `size`, a flat one counted as a millimetre thick: how much of a
// surface a box takes in.
float HalfSurface(Vector3 size) {
    return std::max(size.x, 1e-3f) * std::max(size.z, 1e-3f) + size.x * size.y + size.y * size.z;
}

// Where a big surface takes the point lights in `lights` (a mask): the box its bounds share with
// theirs, over the screen, as a pixel rectangle of the view. False when that part is not much
// smaller than the surface, or not wholly before the camera: then it is simply lit with them.
bool PointLitPart(const std::vector<FrameLight>& lights, int mask, const DrawCall& draw, const Matrix4x4& viewProjection,
                  int x, int y, int width, int height, int scissor[4]) {
    Vector3 drawMin = draw.bounds.Min(), drawMax = draw.bounds.Max();
    float reachedArea = 0;
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!(mask & (1 << i))) continue;
        Vector3 at{lights[i].position.x, lights[i].position.y, lights[i].position.z};
        float range = lights[i].color.w;
        Vector3 lo = Vector3::Max(drawMin, at - Vector3{range, range, range});
        Vector3 hi = Vector3::Min(drawMax, at + Vector3{range, range, range});
        Vector3 size = Vector3::Max(hi - lo, Vector3{0, 0, 0});
        reachedArea += HalfSurface(size);
        for (int corner = 0; corner < 8; ++corner) {
            Vector4 clip = viewProjection * Vector4{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z, 1};
            if (clip.w < 1e-3f) return false;
            float sx = x + (clip.x / clip.w * 0.5f + 0.5f) * width, sy = y + (clip.y / clip.w * 0.5f + 0.5f) * height;
            left = std::min(left, sx);
            right = std::max(right, sx);
            bottom = std::min(bottom, sy);
            top = std::max(top, sy);
        }
    }
    if (reachedArea * 4 > HalfSurface(drawMax - drawMin)) return false;
    int x0 = std::max(x, static_cast<int>(std::floor(left)) - 1), y0 = std::max(y, static_cast<int>(std::floor(bottom)) - 1);
    int x1 = std::min(x + width, static_cast<int>(std::ceil(right)) + 1), y1 = std::min(y + height, static_cast<int>(std::ceil(top)) + 1);
    scissor[0] = x0;
    scissor[1] = y0;
    scissor[2] = std::max(x1 - x0, 0);
    scissor[3] = std::max(y1 - y0, 0);
    return true;
}

// The light that casts shadows: the first enabled directional one, when it casts.
Light* ShadowCastingSun() {
    for (Light* light : Light::AllLights())
        if (light->type == LightType::Directional) return light->shadows == LightShadows::None ? nullptr : light;
    return nullptr;
}

std::vector<FrameLight> GatherLights() {
    std::vector<FrameLight> lights;
    // Directional lights first: they light everything, so they matter most when lights are many.
    for (int pass = 0; pass < 2; ++pass) {
        for (Light* light : Light::AllLights()) {
            bool directional = light->type == LightType::Directional;
            if (directional != (pass == 0) || static_cast<int>(lights.size()) >= kMaxLights) continue;
            Color c = light->color * light->intensity;
            Vector4 position = directional ? Vector4(-light->transform->Forward(), 0)
                                           : Vector4(light->transform->Position(), 1);
            lights.push_back({position, Vector4{c.r, c.g, c.b, light->range}, light->cullingMask});
        }
    }
    return lights;
}

}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (repeatSampler_) glDeleteSamplers(1, &repeatSampler_);
}

bool GlSceneRenderer::Init() {
    if (!shadows_.Init() || !surfaces_.Init()) return false;
    if (!sky_.Init()) return false;
    glGenSamplers(1, &repeatSampler_);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

void GlSceneRenderer::Draw(Camera& camera, int targetWidth, int targetHeight) {
    lastDrawCount_ = 0;
    lastTriangleCount_ = 0;
    lastShadowCasterCount_ = 0;
    lastShadowMapCount_ = 0;
    lastShadowTriangleCount_ = 0;
    Rect pixels = camera.PixelRect();
    int x = static_cast<int>(std::lround(pixels.x)), y = static_cast<int>(std::lround(pixels.y));
    int width = std::min(static_cast<int>(std::lround(pixels.width)), targetWidth - x);
    int height = std::min(static_cast<int>(std::lround(pixels.height)), targetHeight - y);
    if (width <= 0 || height <= 0) return;
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;

    // Views into render textures (previews, maps) go without shadows: one map a frame, the main view's.
    Light* sun = camera.targetTexture.Get() || !GlShadowMap::Enabled() ? nullptr : ShadowCastingSun();
    if (sun) shadows_.Place(*sun, camera);
    const Frustum lightBox(shadows_.LightViewProjection());
    std::vector<GlShadowMap::Caster> casters;

    const Vector3 eye = camera.transform->Position();
    const Frustum frustum(viewProjection);
    // Pixels a world unit covers across the view, at unit distance for a perspective camera.
    const float pixelsPerUnit =
        camera.orthographic ? height * 0.5f / std::max(camera.orthographicSize, 1e-3f)
                            : height * 0.5f / std::max(std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad), 1e-3f);
    std::vector<DrawCall> opaque, blended;
    static const Material kDefault;
    for (auto& entry : RenderRegistry::Current().renderers) {
        auto* renderer = dynamic_cast<MeshRenderer*>(entry.Get());
        if (!renderer || !renderer->gameObject->ActiveInHierarchy()) continue;
        int layer = renderer->gameObject->Layer();
        Mesh* source = renderer->DrawnMesh();
        const GlMesh* mesh = meshes_.Get(source);
        if (!mesh) continue;
        const Material* material = renderer->SharedMaterial();
        if (!material) material = &kDefault;
        Blend blend = BlendOf(material->Shader());
        Bounds bounds = renderer->WorldBounds();
        float size = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        // Flat level surfaces (ground, roads, markings, up to 5 cm thick) would only shade what lies
        // under them, yet cover much of the shadow map.
        bool flat = bounds.extents.y < kFlatHalfHeight;
        if (sun && blend == Blend::Opaque && !flat && renderer->shadowCastingMode != Renderer::ShadowCastingMode::Off &&
            size >= kMinCasterTexels * shadows_.TexelSize() && LayerMask::Contains(sun->cullingMask, layer) &&
            lightBox.Sees(bounds)) {
            // A round shape's outline in the map needs the segments its radius in texels needs.
            const Matrix4x4& model = renderer->transform->LocalToWorldMatrix();
            const int segments = SegmentsFor(RoundRadius(source, model, size) / shadows_.TexelSize());
            casters.push_back({renderer, meshes_.GetCoarse(source, segments), &model});
        }
        if (!LayerMask::Contains(camera.cullingMask, layer)) continue;
        float distance = Vector3::Distance(eye, bounds.center);
        if (distance > camera.CullDistance(layer) + bounds.extents.Magnitude() || !frustum.Sees(bounds)) continue;
        // Small on screen, a round shape needs far fewer triangles to look the same.
        float pixels = size * pixelsPerUnit / (camera.orthographic ? 1.0f : std::max(distance, 1e-3f));
        if (pixels < kMinVisiblePixels) continue;
        // A merged mesh's round parts may lie anywhere in it: the nearest is taken to be as near
        // as its bounds come.
        int segments = SegmentsFor(pixels);
        if (!source->RoundParts().empty()) {
            const Vector3 nearest = Vector3::Min(Vector3::Max(eye, bounds.Min()), bounds.Max());
            const float away = camera.orthographic ? 1.0f : std::max(Vector3::Distance(eye, nearest), 1e-3f);
            segments = SegmentsFor(RoundRadius(source, renderer->transform->LocalToWorldMatrix(), size) * pixelsPerUnit / away);
        }
        DrawCall draw{meshes_.GetCoarse(source, segments), material, renderer->transform->LocalToWorldMatrix(), layer, distance,
                  blend, LitShader(material->Shader()),
                      // Outside the shadow map's box, the lookup would always find light.
                      renderer->receiveShadows && sun && lightBox.Sees(bounds), bounds};
        (draw.blend == Blend::Opaque ? opaque : blended).push_back(draw);
    }
    // Near opaque objects first, so that what they hide is never shaded; blended ones far to near.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawCall& a, const DrawCall& b) { return a.distance < b.distance; });
    std::stable_sort(blended.begin(), blended.end(), [](const DrawCall& a, const DrawCall& b) { return a.distance > b.distance; });
    if (sun) {
        GLint target = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        shadows_.Render(casters);
        lastShadowCasterCount_ = shadows_.LastCasterCount();
        lastShadowMapCount_ = shadows_.LastMapCount();
        lastShadowTriangleCount_ = shadows_.LastTriangleCount();
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }

    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Color background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, 1);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    auto lights = GatherLights();
    FogSettings fog = RenderSettings::Fog();
    frame_.viewProjection = viewProjection;
    frame_.eye = eye;
    frame_.ambient = RenderSettings::AmbientLight();
    frame_.lights.clear();
    for (const FrameLight& light : lights) frame_.lights.push_back({light.position, light.color});
    frame_.shadows = sun != nullptr;
    if (sun) {
        frame_.worldToShadowMap = shadows_.WorldToMap();
        frame_.shadowNormalOffset = shadows_.TexelSize() * 1.5f;
    }
    frame_.fogged = fog.enabled;
    frame_.fogColor = fog.color;
    bool linearFog = fog.mode == FogMode::Linear;
    frame_.fogParams = {linearFog ? 1.0f : 0.0f, linearFog ? fog.start : fog.density, fog.end};
    surfaces_.BeginFrame(frame_);
    int pointMask = 0;
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i].position.w != 0) pointMask |= 1 << i;
    if (sun) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows_.Texture());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    int trianglesSinceHandOver = 0;
    auto issue = [&](const DrawCall& d, const GlSurfacePrograms::Locations& program, const GlTexture* texture, int reaching) {
        glUniformMatrix4fv(program.model, 1, GL_FALSE, d.model.Data());
        Matrix4x4 inverse = d.model.Inverse();
        SetMatrix3(program.normalMatrix, inverse.m[3][3] == 0 ? d.model : inverse.Transpose());
        Color c = d.material->GetColor("_Color") * d.material->GetColor("_TintColor");
        glUniform4f(program.color, c.r, c.g, c.b, c.a);
        if (texture) {
            Vector2 scale = d.material->GetTextureScale("_MainTex"), offset = d.material->GetTextureOffset("_MainTex");
            glUniform4f(program.textureST, scale.x, scale.y, offset.x, offset.y);
            glBindTexture(GL_TEXTURE_2D, texture->texture);
            glUniform1i(program.flipV, texture->bottomUp ? 0 : 1);
        }
        glUniform1i(program.lightMask, reaching);
        // A mirrored object turns its faces around.
        glFrontFace(Determinant3(d.model) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(d.mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++lastDrawCount_;
        lastTriangleCount_ += d.mesh->indexCount / 3;
        trianglesSinceHandOver += d.mesh->indexCount / 3;
        if (trianglesSinceHandOver >= kTrianglesPerHandOver) {
            glFlush();
            trianglesSinceHandOver = 0;
        }
    };
    std::vector<PointLitPartDraw> pointLitParts;
    auto drawAll = [&](const std::vector<DrawCall>& draws) {
        for (const DrawCall& d : draws) {
            const GlTexture* texture = textures_.Get(d.material->MainTexture());
            int reaching = LightsReaching(lights, d);
            int points = d.lit ? reaching & pointMask : 0;
            // Point light shading costs much per pixel: on a big opaque surface, only where it reaches.
            PointLitPartDraw part{&d, points, {}};
            if (points && d.blend == Blend::Opaque &&
                PointLitPart(lights, points, d, viewProjection, x, y, width, height, part.scissor)) {
                if (part.scissor[2] > 0 && part.scissor[3] > 0) pointLitParts.push_back(part);
                reaching &= ~pointMask;
                points = 0;
            }
            const auto* program = surfaces_.Use({texture != nullptr, d.receiveShadows, d.lit, fog.enabled, points != 0});
            if (program) issue(d, *program, texture, reaching);
        }
    };
    // The point lights' light added over the parts of big surfaces they reach, on exactly the
    // pixels those surfaces left (in fog it fades to nothing, as the surface itself fades).
    auto addPointLitParts = [&] {
        if (pointLitParts.empty()) return;
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_EQUAL);
        if (fog.enabled) surfaces_.SetFogColor(Color(0, 0, 0, 1));
        for (const PointLitPartDraw& part : pointLitParts) {
            const DrawCall& d = *part.draw;
            const GlTexture* texture = textures_.Get(d.material->MainTexture());
            glScissor(part.scissor[0], part.scissor[1], part.scissor[2], part.scissor[3]);
            const auto* program = surfaces_.Use({texture != nullptr, false, true, fog.enabled, true, true});
            if (program) issue(d, *program, texture, part.lights);
        }
        if (fog.enabled) surfaces_.SetFogColor(fog.color);
        glScissor(x, y, width, height);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawAll(opaque);
    addPointLitParts();
    // The sky goes behind what is drawn, only where nothing opaque is.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        sky_.Draw(viewProjection);
        surfaces_.OtherProgramUsed();
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (Blend kind : {Blend::Alpha, Blend::Additive}) {
        std::vector<DrawCall> these;
        for (const DrawCall& d : blended)
            if (d.blend == kind) these.push_back(d);
        if (kind == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        // What additive draws add fades to nothing in fog, rather than towards the fog colour.
        if (kind == Blend::Additive && fog.enabled && !these.empty()) surfaces_.SetFogColor(Color(0, 0, 0, 1));
        drawAll(these);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBindSampler(0, 0);
    if (sun) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(0);
}

}  // namespace engine
