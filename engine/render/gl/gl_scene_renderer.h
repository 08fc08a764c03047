#pragma once
#include <epoxy/gl.h>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_sky.h"
#include "engine/render/gl/gl_surface_programs.h"

namespace engine {

class Camera;
class GlMeshes;
class GlTextures;
struct Matrix4x4;

// Draws what one camera sees into the framebuffer bound now: the sun's shadow map first (for views
// onto the frame), clearing (sky, colour, depth), then the opaque renderers near to far, then the
// blended ones back to front. Renderers outside the view, off the camera's culling mask or beyond
// their layer's cull distance are skipped.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshes& meshes, GlTextures& textures) : meshes_(meshes), textures_(textures) {}
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    bool Init();
    // `targetWidth` x `targetHeight` is the size of the bound framebuffer.
    void Draw(Camera& camera, int targetWidth, int targetHeight);
    // Objects drawn by the last Draw, for tests and figures.
    int LastDrawCount() const { return lastDrawCount_; }
    int LastTriangleCount() const { return lastTriangleCount_; }
    // The sun's shadow casters of the last Draw, the maps drawn and their triangles.
    int LastShadowCasterCount() const { return lastShadowCasterCount_; }
    int LastShadowMapCount() const { return lastShadowMapCount_; }
    int LastShadowTriangleCount() const { return lastShadowTriangleCount_; }

private:
    GlMeshes& meshes_;
    GlTextures& textures_;
    GlShadowMap shadows_;
    GlSurfacePrograms surfaces_;
    GlSurfacePrograms::Frame frame_;
    GlSky sky_;
    GLuint repeatSampler_ = 0;
    int lastDrawCount_ = 0;
    int lastTriangleCount_ = 0;
    int lastShadowCasterCount_ = 0;
    int lastShadowMapCount_ = 0;
    int lastShadowTriangleCount_ = 0;
};

}  // namespace engine
