/*
 * Draws are told apart by a small set of flags, which Index packs into one number; that number
 * picks a slot in variants_ and, through #define lines, the branches of one shared pair of shader
 * sources. BeginFrame must come before the frame's draws: it stores the shared values and moves
 * two counters on, but touches no GL state. Use then finds the slot, builds it if need be, puts
 * its program in use and lets GiveFrame send whatever that program has not received since the
 * counters last moved. current_ remembers the slot in use, so a run of draws of one kind skips all
 * of this.
 */
#include "engine/render/gl/gl_surface_programs.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// `uLightMask` holds the lights that reach the object, `uDirectionalMask` those that are
// directional. The game's surfaces are mostly flat-faced and plain-coloured, so directional light
// (and its highlight) is worked out per corner and only blended across a face; point lights, whose
// fall-off changes over a face, are worked out per pixel, only in the kind drawn for objects within
// their range. Each kind passes on only what its fragments read. Highlights raise to the 32nd
// power by squaring, which the rasteriser does far faster than pow().
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightMask;
uniform int uDirectionalMask;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
invariant gl_Position;
#if FOGGED || POINT_LIT
out vec3 vWorld;
#endif
#if POINT_LIT
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if SUN_LIT
uniform vec4 uColor;
#if TEXTURED
out vec3 vLight;
out vec3 vShine;
#else
out vec3 vColor;
#endif
#if SHADOWED
out vec3 vShadow;
#if TEXTURED
out vec3 vSunLight;
out vec3 vSunShine;
#else
out vec3 vSunColor;
#endif
#endif
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = uNormalMatrix * aNormal;
#if FOGGED || POINT_LIT
    vWorld = world.xyz;
#endif
#if POINT_LIT
    vNormal = normal;
#endif
#if TEXTURED
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
#endif
#if SUN_LIT
    float normalLength = length(normal);
    vec3 n = normalLength > 0.0 ? normal / normalLength : vec3(0.0, 1.0, 0.0);
    vec3 light = uAmbient;
    vec3 highlight = vec3(0.0);
    vec3 sunLight = vec3(0.0);
    vec3 sunHighlight = vec3(0.0);
#if SHADOWED
    // Looked up a little off the surface, so a lit face does not shadow itself.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
#endif
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    int m = uLightMask & uDirectionalMask;
    for (int i = 0; i < 8 && (m >> i) != 0; ++i) {
        if (((m >> i) & 1) == 0) continue;
        vec3 l = uLightPosition[i].xyz;
        float facing = max(dot(n, l), 0.0);
        vec3 diffuse = uLightColor[i].rgb * facing;
        vec3 shine = facing > 0.0 ? uLightColor[i].rgb * Pow32(max(dot(n, normalize(l + toEye)), 0.0)) * 0.2 : vec3(0.0);
#if SHADOWED
        // Light 0 is the sun whose shadow this kind receives.
        if (i == 0) {
            sunLight = diffuse;
            sunHighlight = shine;
            continue;
        }
#endif
        light += diffuse;
        highlight += shine;
    }
#if TEXTURED
    vLight = light;
    vShine = highlight;
#if SHADOWED
    vSunLight = sunLight;
    vSunShine = sunHighlight;
#endif
#else
    // A plain colour is the same over the face: the lit colour itself is blended across it.
    vColor = uColor.rgb * light + highlight;
#if SHADOWED
    vSunColor = uColor.rgb * sunLight + sunHighlight;
#endif
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

// Both stages: highlights raised to the 32nd power.
const char* kPow32 = R"(
float Pow32(float x) {
    x *= x;
    x *= x;
    x *= x;
    x *= x;
    return x * x;
}
)";

// A point light fades by the square of 1 - r * r, with r the distance over the range: at distance
// 5 and range 10, r is 0.5 and the fade 0.75 * 0.75 = 0.5625; from the range outwards it is 0, so
// the light ends without an edge. The normal is turned round on back faces for point lights only,
// since directional light arrives finished from the corners. Names and types of the `in` values
// must match the vertex shader's `out` values under the same #if, or the program does not link.
const char* kSurfaceFragment = R"(
#if FOGGED || POINT_LIT
in vec3 vWorld;
#endif
#if POINT_LIT
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
#endif
#if SUN_LIT
#if TEXTURED
in vec3 vLight;
in vec3 vShine;
#else
in vec3 vColor;
#endif
#if SHADOWED
in vec3 vShadow;
#if TEXTURED
in vec3 vSunLight;
in vec3 vSunShine;
#else
in vec3 vSunColor;
#endif
#endif
#endif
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
#if FOGGED
// The share of a surface's own colour left at its distance: linear (x 1) between start (y) and
// end (z), or exponential (x 0) with density y.
float FogClear() {
    float distance = length(uCameraPosition - vWorld);
    if (uFogParams.x > 0.5) return clamp((uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    return exp(-uFogParams.y * distance);
}
#endif
void main() {
    vec4 base = uColor;
#if TEXTURED
    base *= texture(uMainTex, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
#endif
#if LIT
#if SHADOWED
    float sunLit = texture(uShadowMap, vShadow);
#endif
#if !SUN_LIT
    // What the point lights add, on a surface drawn lit without them.
    vec3 light = vec3(0.0);
    vec3 shine = vec3(0.0);
#elif TEXTURED
    vec3 light = vLight;
    vec3 shine = vShine;
#if SHADOWED
    light += vSunLight * sunLit;
    shine += vSunShine * sunLit;
#endif
#else
    vec3 light = vec3(0.0);
    vec3 shine = vColor;
#if SHADOWED
    shine += vSunColor * sunLit;
#endif
#endif
#if POINT_LIT
    int points = uLightMask & ~uDirectionalMask;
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
        if (facing > 0.0) shine += uLightColor[i].rgb * Pow32(max(dot(n, normalize(l + toEye)), 0.0)) * 0.2 * fade;
    }
#endif
    // Untextured, `shine` already holds the lit colour and `light` only what point lights add.
    fragColor = vec4(base.rgb * light + shine, base.a);

#else
    fragColor = base;
#endif
#if FOGGED
    fragColor.rgb = mix(uFogColor, fragColor.rgb, FogClear());
#endif
}
)";

}  // namespace

// Packs a kind into its place in variants_: textured, lit and fogged give 1 + 4 + 8 = 13. A
// pointLightOnly kind counts as lit and point lit whatever its other flags say, and its shadowed
// flag is dropped, because its shader has no directional light to shade.
int GlSurfacePrograms::Index(const Kind& kind) {
    // Unlit kinds have no use for the shadow or the point lights.
    if (kind.pointLightOnly) return (kind.textured ? kTextured : 0) | kLit | (kind.fogged ? kFogged : 0) | kPointLit | kPointLightOnly;
    // Shadow and point light bits count only together with lit, so unlit kinds that differ in
    // nothing else share one program: textured, shadowed and unlit gives 1, the same as plain
    // textured.
    return (kind.textured ? kTextured : 0) | (kind.lit && kind.shadowed ? kShadowed : 0) |
           (kind.lit ? kLit : 0) | (kind.fogged ? kFogged : 0) | (kind.lit && kind.pointLit ? kPointLit : 0);
}

// Only slot 4, lit and nothing more, is built here. Because Build remembers its result, the first
// draw of that kind does not compile it again.
bool GlSurfacePrograms::Init() {
    return Build(kLit);
}

// Compiles a slot at most once and afterwards answers from `built`. `tried` is set before
// compiling, so a kind that fails is not compiled and logged again on each draw that asks for it.
bool GlSurfacePrograms::Build(int index) {
    Variant& variant = variants_[index];
    if (variant.tried) return variant.built;
    variant.tried = true;
    auto define = [index](const char* name, int bit) {
        // Each name is defined as 1 or 0 and never left out, since the shaders test values with
        // #if, not presence with #ifdef.
        return std::string("#define ") + name + ((index & bit) ? " 1\n" : " 0\n");
    };
    // The #version line has to stay first in the source, ahead of the defines. SUN_LIT follows
    // from two bits: slot 4 (lit) gets 1, while slot 52 (lit, point lit, point light only) gets 0
    // and so starts from black. Pow32 sits in the header because GLSL needs it declared before
    // either main calls it.
    std::string header = std::string("#version 330 core\n") + define("TEXTURED", kTextured) +
                         define("SHADOWED", kShadowed) + define("LIT", kLit) + define("FOGGED", kFogged) +
                         define("POINT_LIT", kPointLit) +
                         ((index & kLit) && !(index & kPointLightOnly) ? "#define SUN_LIT 1\n" : "#define SUN_LIT 0\n") +
                         kPow32;
    GlProgram& program = variant.program;
    if (!program.Build("Surface" + std::to_string(index), (header + kSurfaceVertex).c_str(),
                       (header + kSurfaceFragment).c_str()))
        return false;
    variant.built = true;
    // The order here must match the order of the members in Locations. A kind's shader often does
    // not use all these uniforms; GL gives such a name location -1 and ignores writes to it, so
    // callers need not ask which ones a kind kept.
    variant.locations = {program.Uniform("uModel"), program.Uniform("uNormalMatrix"),
                         program.Uniform("uColor"), program.Uniform("uMainTexST"),
                         program.Uniform("uFlipV"), program.Uniform("uLightMask")};
    variant.viewProjection = program.Uniform("uViewProjection");
    variant.ambient = program.Uniform("uAmbient");
    variant.eye = program.Uniform("uCameraPosition");
    variant.directionalMask = program.Uniform("uDirectionalMask");
    variant.shadowMatrix = program.Uniform("uShadowMatrix");
    variant.shadowOffset = program.Uniform("uShadowNormalOffset");
    variant.shadowMap = program.Uniform("uShadowMap");
    variant.mainTexture = program.Uniform("uMainTex");
    variant.fogColor = program.Uniform("uFogColor");
    variant.fogParams = program.Uniform("uFogParams");
    // Elements of a uniform array are looked up one at a time by name, such as uLightPosition[3].
    // Inside the loop `index` is that bracketed text and hides the slot number of the same name.
    for (int i = 0; i < kMaxLights; ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        variant.lightPosition[i] = program.Uniform(("uLightPosition" + index).c_str());
        variant.lightColor[i] = program.Uniform(("uLightColor" + index).c_str());
    }
    return true;
}

// Keeps its own copy of the frame, so the caller's may go away. Lights past the eighth are
// dropped, as both the shader arrays and the location arrays end there.
void GlSurfacePrograms::BeginFrame(const Frame& frame) {
    frame_ = frame;
    if (frame_.lights.size() > kMaxLights) frame_.lights.resize(kMaxLights);
    // One bit per light whose w is 0: with w values 0, 1, 0 the mask becomes 1 + 4 = 5. The
    // shaders treat a light in the object's mask but not in this one as a point light.
    directionalMask_ = 0;
    for (size_t i = 0; i < frame_.lights.size(); ++i)
        if (frame_.lights[i].position.w == 0) directionalMask_ |= 1 << i;
    // Moving both numbers on makes every program's stored ones out of date without visiting the
    // programs. Clearing current_ is needed too, or Use would return early for the kind used last
    // and leave it with the old frame's values.
    ++frameNumber_;
    ++fogColorNumber_;
    current_ = -1;
}

// Only the fog number moves, so a program that already has this frame's camera and lights gets
// just the new colour at its next Use.
void GlSurfacePrograms::SetFogColor(Color color) {
    frame_.fogColor = color;
    ++fogColorNumber_;
    current_ = -1;
}

// The variant's program must already be in use, because glUniform writes to the program in use. GL
// keeps uniform values with each program, which is why switching away and back within a frame
// needs no second upload.
void GlSurfacePrograms::GiveFrame(Variant& variant) {
    if (variant.frameSet != frameNumber_) {
        variant.frameSet = frameNumber_;
        glUniformMatrix4fv(variant.viewProjection, 1, GL_FALSE, frame_.viewProjection.Data());
        glUniform3f(variant.ambient, frame_.ambient.r, frame_.ambient.g, frame_.ambient.b);
        glUniform3f(variant.eye, frame_.eye.x, frame_.eye.y, frame_.eye.z);
        glUniform1i(variant.directionalMask, directionalMask_);
        // Only the lights present are sent, so higher array slots keep what an earlier frame put
        // there. A draw's uLightMask must therefore name no light beyond the frame's list.
        for (size_t i = 0; i < frame_.lights.size(); ++i) {
            const Light& light = frame_.lights[i];
            glUniform4f(variant.lightPosition[i], light.position.x, light.position.y, light.position.z,
                        light.position.w);
            glUniform4f(variant.lightColor[i], light.color.x, light.color.y, light.color.z, light.color.w);
        }
        // Samplers take texture unit numbers: the shadow map is read from unit 1 and the surface's
        // picture from unit 0, so draws have to bind them there.
        glUniform1i(variant.shadowMap, 1);
        glUniform1i(variant.mainTexture, 0);
        // Without shadows the matrix and offset keep their old values, so shadowed kinds are meant
        // for frames that have `shadows` set.
        if (frame_.shadows) {
            glUniformMatrix4fv(variant.shadowMatrix, 1, GL_FALSE, frame_.worldToShadowMap.Data());
            glUniform1f(variant.shadowOffset, frame_.shadowNormalOffset);
        }
        glUniform3f(variant.fogParams, frame_.fogParams.x, frame_.fogParams.y, frame_.fogParams.z);
    }
    if (variant.fogColorSet != fogColorNumber_) {
        variant.fogColorSet = fogColorNumber_;
        glUniform3f(variant.fogColor, frame_.fogColor.r, frame_.fogColor.g, frame_.fogColor.b);
    }
}

// A kind that does not build returns null before current_ changes, and the caller has to skip that
// draw. The pointer returned otherwise leads into the fixed array variants_ and stays good as long
// as this object lives.
const GlSurfacePrograms::Locations* GlSurfacePrograms::Use(const Kind& kind) {
    int index = Index(kind);
    Variant& variant = variants_[index];
    if (index == current_) return &variant.locations;
    if (!Build(index)) return nullptr;
    current_ = index;
    variant.program.Use();
    GiveFrame(variant);
    return &variant.locations;
}

}  // namespace engine
