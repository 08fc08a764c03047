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
#include "engine/render/gl/gl_textures.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/view_frustum.h"

namespace engine {
namespace {

constexpr int kMaxLights = 8;

// Lights: xyz is the direction towards a directional light (w 0) or a point light's position
// (w 1); colour rgb is colour times intensity, a the range. `uLightMask` holds the lights that
// reach the object, `uDirectionalMask` those that are directional. When shadows are on, light 0 is
// the sun that casts them.
//
// The game's surfaces are mostly flat-faced and plain-coloured, so directional light (and its
// highlight) is worked out per corner and only blended across a face; point lights, whose fall-off
// changes over a face, are worked out per pixel, and only for objects within their range.
// Half the height below which a level surface counts as flat and casts no shadow.
constexpr float kFlatHalfHeight = 0.025f;

const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform bool uShadowOn;
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightMask;
uniform int uDirectionalMask;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
out vec3 vLight;
out vec3 vShine;
out vec3 vSunLight;
out vec3 vSunShine;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    float normalLength = length(vNormal);
    vec3 n = normalLength > 0.0 ? vNormal / normalLength : vec3(0.0, 1.0, 0.0);
    // Looked up a little off the surface, so a lit face does not shadow itself.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    vLight = uAmbient;
    vShine = vec3(0.0);
    vSunLight = vec3(0.0);
    vSunShine = vec3(0.0);
    if (uLit) {
        vec3 toEye = normalize(uCameraPosition - world.xyz);
        int m = uLightMask & uDirectionalMask;
        for (int i = 0; i < 8 && (m >> i) != 0; ++i) {
            if (((m >> i) & 1) == 0) continue;
            vec3 l = uLightPosition[i].xyz;
            float facing = max(dot(n, l), 0.0);
            vec3 diffuse = uLightColor[i].rgb * facing;
            vec3 shine = facing > 0.0 ? uLightColor[i].rgb * pow(max(dot(n, normalize(l + toEye)), 0.0), 32.0) * 0.2
                                      : vec3(0.0);
            if (i == 0 && uShadowOn) {
                vSunLight = diffuse;
                vSunShine = shine;
            } else {
                vLight += diffuse;
                vShine += shine;
            }
        }
    }
    gl_Position = uViewProjection * world;
}
)";

// Built once per kind of surface (textured, shadowed, lit: see kTexturedBit), so that plain
// materials carry no texture or shadow lookups at all: the software rasteriser runs every branch.
const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
in vec3 vLight;
in vec3 vShine;
in vec3 vSunLight;
in vec3 vSunShine;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform bool uFlipV;
uniform vec3 uCameraPosition;
uniform int uLightMask;
uniform int uDirectionalMask;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
// The share of a surface's own colour left at its distance: linear (x 1) between start (y) and
// end (z), or exponential (x 0) with density y.
float FogClear() {
    float distance = length(uCameraPosition - vWorld);
    if (uFogParams.x > 0.5) return clamp((uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    return exp(-uFogParams.y * distance);
}
void main() {
    vec4 base = uColor;
#if TEXTURED
    base *= texture(uMainTex, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
#endif
#if !LIT
    fragColor = base;
#else
#if SHADOWED
    float sunLit = texture(uShadowMap, vShadow);
#else
    float sunLit = 1.0;
#endif
    vec3 light = vLight + vSunLight * sunLit;
    vec3 shine = vShine + vSunShine * sunLit;
    int points = uLightMask & ~uDirectionalMask;
    if (points != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = normalize(uCameraPosition - vWorld);
        for (int i = 0; i < 8 && (points >> i) != 0; ++i) {
            if (((points >> i) & 1) == 0) continue;
            vec3 d = uLightPosition[i].xyz - vWorld;
            float distance = length(d);
            vec3 l = d / max(distance, 1e-4);
            float r = distance / max(uLightColor[i].a, 1e-4);
            float fade = clamp(1.0 - r * r, 0.0, 1.0);
            fade *= fade;
            float facing = max(dot(n, l), 0.0);
            light += uLightColor[i].rgb * facing * fade;
            if (facing > 0.0) shine += uLightColor[i].rgb * pow(max(dot(n, normalize(l + toEye)), 0.0), 32.0) * 0.2 * fade;
        }
    }
    fragColor = vec4(base.rgb * light + shine, base.a);
#endif
#if FOGGED
    fragColor.rgb = mix(uFogColor, fragColor.rgb, FogClear());
#endif
}
)";

// Which surface program a draw takes: bits for a texture, the sun's shadow, lighting, fog. Fog is
// its own variant so scenes without it pay nothing per pixel.
constexpr int kTexturedBit = 1, kShadowedBit = 2, kLitBit = 4, kFoggedBit = 8;

std::string SurfaceFragmentSource(int variant) {
    return std::string("#version 330 core\n#define TEXTURED ") + ((variant & kTexturedBit) ? "1" : "0") +
           "\n#define SHADOWED " + ((variant & kShadowedBit) ? "1" : "0") + "\n#define LIT " +
           ((variant & kLitBit) ? "1" : "0") + "\n#define FOGGED " + ((variant & kFoggedBit) ? "1" : "0") + "\n" +
           kSurfaceFragment;
}

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTint;
uniform float uExposure;
uniform vec3 uSunDirection;
uniform bool uHasSun;
uniform bool uFogged;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
// The fog fills the air up to a layer this high: a ray at elevation e crosses layer / sin(e) of
// it, so the sky fades into the fog colour toward the horizon and is all fog below it, where the
// far fogged ground meets it.
const float kFogLayer = 50.0;
float SkyFogClear(float up) {
    if (up <= 1e-4) return 0.0;
    float distance = kFogLayer / up;
    if (uFogParams.x > 0.5) return clamp((uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    return exp(-uFogParams.y * distance);
}
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 zenith = vec3(0.32, 0.52, 0.86);
    vec3 horizon = vec3(0.78, 0.86, 0.95);
    vec3 ground = vec3(0.37, 0.35, 0.33);
    vec3 sky = dir.y >= 0.0 ? mix(horizon, zenith, pow(dir.y, 0.6)) : mix(horizon, ground, pow(-dir.y, 0.4));
    if (uHasSun) {
        float sun = max(dot(dir, uSunDirection), 0.0);
        sky += vec3(1.0, 0.95, 0.85) * (pow(sun, 800.0) * 2.0 + pow(sun, 12.0) * 0.15);
    }
    sky *= uTint * uExposure;
    if (uFogged) sky = mix(uFogColor, sky, SkyFogClear(dir.y));
    fragColor = vec4(sky, 1.0);
}
)";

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
    if (skyVertexArray_) glDeleteVertexArrays(1, &skyVertexArray_);
    if (repeatSampler_) glDeleteSamplers(1, &repeatSampler_);
}

bool GlSceneRenderer::Init() {
    if (!shadows_.Init()) return false;
    for (int variant = 0; variant < kSurfaceVariants; ++variant)
        if (!surface_[variant].Build("Surface" + std::to_string(variant), kSurfaceVertex,
                                     SurfaceFragmentSource(variant).c_str()))
            return false;
    if (!sky_.Build("Sky", kSkyVertex, kSkyFragment)) return false;
    glGenVertexArrays(1, &skyVertexArray_);
    glGenSamplers(1, &repeatSampler_);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

void GlSceneRenderer::DrawSky(const Matrix4x4& inverseViewProjection) {
    Material* skybox = RenderSettings::Skybox();
    Color tint = skybox && skybox->HasProperty("_Tint") ? skybox->GetColor("_Tint") : Color::White();
    float exposure = skybox && skybox->HasProperty("_Exposure") ? skybox->GetFloat("_Exposure") : 1.0f;
    Light* sun = nullptr;
    for (Light* light : Light::AllLights())
        if (light->type == LightType::Directional) {
            sun = light;
            break;
        }
    sky_.Use();
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverseViewProjection.Data());
    glUniform3f(sky_.Uniform("uTint"), tint.r, tint.g, tint.b);
    glUniform1f(sky_.Uniform("uExposure"), exposure);
    glUniform1i(sky_.Uniform("uHasSun"), sun ? 1 : 0);
    if (sun) {
        Vector3 towards = -sun->transform->Forward();
        glUniform3f(sky_.Uniform("uSunDirection"), towards.x, towards.y, towards.z);
    }
    FogSettings fog = RenderSettings::Fog();
    glUniform1i(sky_.Uniform("uFogged"), fog.enabled ? 1 : 0);
    if (fog.enabled) {
        bool linear = fog.mode == FogMode::Linear;
        glUniform3f(sky_.Uniform("uFogColor"), fog.color.r, fog.color.g, fog.color.b);
        glUniform3f(sky_.Uniform("uFogParams"), linear ? 1.0f : 0.0f, linear ? fog.start : fog.density, fog.end);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlSceneRenderer::Draw(Camera& camera, int targetWidth, int targetHeight) {
    lastDrawCount_ = 0;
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
            LayerMask::Contains(sun->cullingMask, layer) && lightBox.Sees(bounds))
            casters.push_back({renderer, meshes_.GetCoarse(source, SegmentsFor(size / shadows_.TexelSize())),
                               &renderer->transform->LocalToWorldMatrix()});
        if (!LayerMask::Contains(camera.cullingMask, layer)) continue;
        float distance = Vector3::Distance(eye, bounds.center);
        if (distance > camera.CullDistance(layer) + bounds.extents.Magnitude() || !frustum.Sees(bounds)) continue;
        // Small on screen, a round shape needs far fewer triangles to look the same.
        float pixels = size * pixelsPerUnit / (camera.orthographic ? 1.0f : std::max(distance, 1e-3f));
        DrawCall draw{meshes_.GetCoarse(source, SegmentsFor(pixels)), material, renderer->transform->LocalToWorldMatrix(), layer, distance,
                  blend, LitShader(material->Shader()), renderer->receiveShadows, bounds};
        (draw.blend == Blend::Opaque ? opaque : blended).push_back(draw);
    }
    // Near opaque objects first, so that what they hide is never shaded; blended ones far to near.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawCall& a, const DrawCall& b) { return a.distance < b.distance; });
    std::stable_sort(blended.begin(), blended.end(), [](const DrawCall& a, const DrawCall& b) { return a.distance > b.distance; });
    if (sun) {
        GLint target = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        shadows_.Render(casters);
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
    Color ambient = RenderSettings::AmbientLight();
    FogSettings fog = RenderSettings::Fog();
    int fogBit = fog.enabled ? kFoggedBit : 0;
    int directionalMask = 0;
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i].position.w == 0) directionalMask |= 1 << i;
    // What every surface program of this frame shares: only the fogged ones when there is fog,
    // only the others when there is none.
    for (int variant = fogBit; variant < fogBit + kFoggedBit; ++variant) {
        GlProgram& program = surface_[variant];
        program.Use();
        glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
        glUniform3f(program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
        glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
        glUniform1i(program.Uniform("uDirectionalMask"), directionalMask);
        for (size_t i = 0; i < lights.size(); ++i) {
            std::string index = "[" + std::to_string(i) + "]";
            glUniform4f(program.Uniform(("uLightPosition" + index).c_str()), lights[i].position.x,
                        lights[i].position.y, lights[i].position.z, lights[i].position.w);
            glUniform4f(program.Uniform(("uLightColor" + index).c_str()), lights[i].color.x, lights[i].color.y,
                        lights[i].color.z, lights[i].color.w);
        }
        glUniform1i(program.Uniform("uShadowOn"), sun ? 1 : 0);
        glUniform1i(program.Uniform("uShadowMap"), 1);
        if (sun) {
            glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, shadows_.WorldToMap().Data());
            glUniform1f(program.Uniform("uShadowNormalOffset"), shadows_.TexelSize() * 1.5f);
        }
        glUniform1i(program.Uniform("uMainTex"), 0);
    }
    // What additive draws add fades to nothing in fog, rather than towards the fog colour.
    auto setFogColor = [&](Color c) {
        for (int variant = kFoggedBit; variant < kSurfaceVariants; ++variant) {
            surface_[variant].Use();
            glUniform3f(surface_[variant].Uniform("uFogColor"), c.r, c.g, c.b);
        }
    };
    if (fog.enabled) {
        setFogColor(fog.color);
        bool linear = fog.mode == FogMode::Linear;
        for (int variant = kFoggedBit; variant < kSurfaceVariants; ++variant) {
            surface_[variant].Use();
            glUniform3f(surface_[variant].Uniform("uFogParams"), linear ? 1.0f : 0.0f, linear ? fog.start : fog.density,
                        fog.end);
        }
    }
    if (sun) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows_.Texture());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);
    int current = -1;
    GLint model = -1, normalMatrix = -1, color = -1, st = -1, flip = -1, lit = -1, lightMask = -1;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    auto drawAll = [&](const std::vector<DrawCall>& draws) {
        for (const DrawCall& d : draws) {
            const GlTexture* texture = textures_.Get(d.material->MainTexture());
            int variant = (texture ? kTexturedBit : 0) | (sun && d.receiveShadows ? kShadowedBit : 0) |
                          (d.lit ? kLitBit : 0) | fogBit;
            if (variant != current) {
                current = variant;
                GlProgram& program = surface_[variant];
                program.Use();
                model = program.Uniform("uModel");
                normalMatrix = program.Uniform("uNormalMatrix");
                color = program.Uniform("uColor");
                st = program.Uniform("uMainTexST");
                flip = program.Uniform("uFlipV");
                lit = program.Uniform("uLit");
                lightMask = program.Uniform("uLightMask");
            }
            glUniformMatrix4fv(model, 1, GL_FALSE, d.model.Data());
            Matrix4x4 inverse = d.model.Inverse();
            SetMatrix3(normalMatrix, inverse.m[3][3] == 0 ? d.model : inverse.Transpose());
            Color c = d.material->GetColor("_Color") * d.material->GetColor("_TintColor");
            glUniform4f(color, c.r, c.g, c.b, c.a);
            Vector2 scale = d.material->GetTextureScale("_MainTex"), offset = d.material->GetTextureOffset("_MainTex");
            glUniform4f(st, scale.x, scale.y, offset.x, offset.y);
            glBindTexture(GL_TEXTURE_2D, texture ? texture->texture : textures_.White());
            glUniform1i(flip, texture && !texture->bottomUp ? 1 : 0);
            glUniform1i(lit, d.lit ? 1 : 0);
            glUniform1i(lightMask, LightsReaching(lights, d));
            // A mirrored object turns its faces around.
            glFrontFace(Determinant3(d.model) < 0 ? GL_CCW : GL_CW);
            glBindVertexArray(d.mesh->vertexArray);
            glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            ++lastDrawCount_;
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawAll(opaque);
    // The sky goes behind what is drawn, only where nothing opaque is.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(viewProjection.Inverse());
        current = -1;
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
        if (kind == Blend::Additive && fog.enabled && !these.empty()) {
            setFogColor(Color(0, 0, 0, 1));
            current = -1;
        }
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
