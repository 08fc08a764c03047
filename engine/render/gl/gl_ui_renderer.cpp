/*
 * Turns the interface's draw list and the overlay's commands into coloured triangles, then draws
 * them in as few calls as their order allows. Prepare runs first: the Draw functions fill
 * vertices_ and cut them into pieces_, each a run of triangles with one DrawState from one
 * element. CutHidden then removes what later opaque quads cover, and Gather sorts the pieces and
 * joins equal neighbours into batches_. Draw sets the GL state and Flush sends the result, so Draw
 * must follow a Prepare for the same size. Coordinates are in screen pixels from the bottom left.
 */
#include "engine/render/gl/gl_ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/math/mathf.h"
#include "engine/render/gl/font_library.h"
#include "engine/render/gl/gl_glyph_atlas.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/gl/ui_batch_order.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

// Quads keep one colour (flat: no interpolation to set up per pixel) but for shaded bands.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
#ifdef SAMPLED
out vec2 vUv;
#endif
#ifdef SHADED
out vec4 vColor;
#else
flat out vec4 vColor;
#endif
void main() {
#ifdef SAMPLED
    vUv = aUv;
#endif
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One fragment shader per kind of fill: a software rasteriser runs every branch of a shader, so
// plain colours must not pay for a texture fetch.
const char* kUiFragment = R"(#version 330 core
#ifdef SAMPLED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADED
in vec4 vColor;
#else
flat in vec4 vColor;
#endif
out vec4 fragColor;
void main() {
#if defined(GLYPHS)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#elif defined(SAMPLED)
    fragColor = vColor * texture(uTexture, vUv);
#else
    fragColor = vColor;
#endif
}
)";

// The defines go in after the first line break, because #version has to stay the first line. Each
// define must bring its own line end, or it would run into the source that follows.
bool BuildUiProgram(GlProgram& program, const std::string& label, const std::string& defines) {
    auto withDefines = [&](const char* source) {
        std::string text = source;
        size_t line = text.find('\n') + 1;
        return text.insert(line, defines);
    };
    std::string vertex = withDefines(kUiVertex), fragment = withDefines(kUiFragment);
    return program.Build(label, vertex.c_str(), fragment.c_str());
}

// Texture coordinates (0..1 from the bottom left of the picture) as OpenGL samples them: uploaded
// pictures keep their rows from the top.
GlUiRenderer::Uv ToGl(Rect r, const GlTexture* texture) {
    // Bottom and top swap roles for an uploaded picture: a rect with y 0.25 and height 0.5 becomes
    // bottom 0.75 and top 0.25. Later steps only interpolate between the two, so they need not
    // know which way up the picture lies.
    if (!texture || texture->bottomUp) return {r.x, r.XMax(), r.y, r.YMax()};
    return {r.x, r.XMax(), 1 - r.y, 1 - r.YMax()};
}

// The part of `uv` that the fractions (0..1 from the bottom left) of its box select.
GlUiRenderer::Uv Within(GlUiRenderer::Uv uv, float x0, float x1, float y0, float y1) {
    // Works for flipped coordinates as well: with bottom 1 and top 0, the fraction 0.25 gives
    // 0.75.
    return {Mathf::LerpUnclamped(uv.left, uv.right, x0), Mathf::LerpUnclamped(uv.left, uv.right, x1),
            Mathf::LerpUnclamped(uv.bottom, uv.top, y0), Mathf::LerpUnclamped(uv.bottom, uv.top, y1)};
}

// The whole pixels a clipping rect lets through.
Rect ScissorOf(Rect clip) {
    // Rounds outwards, so x from 10.4 to 20.2 becomes 10 with width 11. Sizes are held at 0 or
    // more, as glScissor refuses negative ones.
    float x = std::floor(clip.XMin()), y = std::floor(clip.YMin());
    return Rect(x, y, std::max(0.0f, std::ceil(clip.XMax()) - x), std::max(0.0f, std::ceil(clip.YMax()) - y));
}

// Where a ray from `from` at `degrees` leaves the rect (`from` lies inside or on it).
Vector2 RayToEdge(Vector2 from, float degrees, Rect r) {
    // Finds how far the ray runs to the vertical and to the horizontal side it heads for and takes
    // the nearer. From the middle of a 10 by 10 rect at 45 degrees both are 5 / 0.7071 = 7.07,
    // which lands on the corner.
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 dir{std::cos(radians), std::sin(radians)};
    auto reach = [](float d, float start, float min, float max) {
        // A direction almost parallel to a pair of sides never reaches them, so that pair reports
        // infinity and the other one decides; this also avoids dividing by nearly zero.
        if (d > 1e-6f) return (max - start) / d;
        if (d < -1e-6f) return (min - start) / d;
        return Mathf::Infinity;
    };
    float t = std::min(reach(dir.x, from.x, r.XMin(), r.XMax()), reach(dir.y, from.y, r.YMin(), r.YMax()));
    // Rounding can leave a start on the edge a hair outside and make t negative, so it is held at
    // 0.
    return from + dir * std::max(t, 0.0f);
}

// Overlaps smaller than this are not cut away: the extra triangles would cost more.
constexpr float kMinCutArea = 1024;
// A quad is cut into at most this many pieces.
constexpr size_t kMaxCutPieces = 24;

// Rects that do not meet leave no usable area, so callers test the width and height before relying
// on the result.
Rect Intersection(Rect a, Rect b) {
    return Rect::MinMax(std::max(a.XMin(), b.XMin()), std::max(a.YMin(), b.YMin()), std::min(a.XMax(), b.XMax()),
                        std::min(a.YMax(), b.YMax()));
}

// What of `r` lies outside `hole`, as up to four rects that share no area.
void Subtract(Rect r, Rect hole, std::vector<Rect>& out) {
    // The strips below and above take the full width, and those at the sides only the overlap's
    // height, so nothing is covered twice. A hole from 4 to 6 both ways in a 10 by 10 rect leaves
    // two strips of 10 by 4 and two of 4 by 2: 96 of the 100 units. A hole over the whole rect
    // leaves nothing.
    const Rect overlap = Intersection(r, hole);
    if (overlap.width <= 0 || overlap.height <= 0) {
        out.push_back(r);
        return;
    }
    if (overlap.YMin() > r.YMin()) out.push_back(Rect::MinMax(r.XMin(), r.YMin(), r.XMax(), overlap.YMin()));
    if (overlap.YMax() < r.YMax()) out.push_back(Rect::MinMax(r.XMin(), overlap.YMax(), r.XMax(), r.YMax()));
    if (overlap.XMin() > r.XMin()) out.push_back(Rect::MinMax(r.XMin(), overlap.YMin(), overlap.XMin(), overlap.YMax()));
    if (overlap.XMax() < r.XMax()) out.push_back(Rect::MinMax(overlap.XMax(), overlap.YMin(), r.XMax(), overlap.YMax()));
}

}  // namespace

GlUiRenderer::~GlUiRenderer() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (clampSampler_) glDeleteSamplers(1, &clampSampler_);
    if (nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
}

bool GlUiRenderer::Init() {
    // The glyph program needs both defines: SAMPLED declares the texture coordinates and the
    // sampler, while GLYPHS, tested first in the fragment shader, reads the texture's red channel
    // as coverage.
    if (!BuildUiProgram(plainProgram_, "UI plain", "") || !BuildUiProgram(shadedProgram_, "UI shaded", "#define SHADED\n") ||
        !BuildUiProgram(pictureProgram_, "UI picture", "#define SAMPLED\n") ||
        !BuildUiProgram(glyphProgram_, "UI glyphs", "#define SAMPLED\n#define GLYPHS\n"))
        return false;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A vertex is eight floats: position, texture coordinates and colour, at byte offsets 0, 8 and
    // 16. The order of Vertex's members and the shader's attribute locations have to agree with
    // this.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // While a sampler is bound, its settings replace those of the texture. Neither filter reads
    // mipmaps, and clamping keeps the opposite edge from bleeding in.
    for (auto [sampler, filter] : {std::pair{&clampSampler_, GL_LINEAR}, std::pair{&nearestSampler_, GL_NEAREST}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
    }
    return true;
}

// Opens a new piece unless the last one has the same state and element, so it has to be called
// before Add. Fields a fill does not use are set to fixed values (texture 0, no nearest, empty
// clip), or pieces that draw alike would compare as different and not share a batch. Pieces of
// different elements stay apart here even with equal states, so each keeps tight bounds for the
// sorting in Gather. For glyphs `texture` is an atlas page number, not a GL name.
void GlUiRenderer::Use(Fill fill, GLuint texture, bool blend, const UIDrawItem& item, bool nearest) {
    const bool sampled = fill == Fill::Picture || fill == Fill::Glyphs;
    DrawState state{fill, sampled ? texture : 0u, nearest && sampled, blend, item.clipped, item.clipped ? item.clipRect : Rect()};
    if (!pieces_.empty() && pieces_.back().element == element_ && pieces_.back().state == state) return;
    pieces_.push_back({state, element_, static_cast<GLsizei>(vertices_.size()), 0, Rect()});
}

// Blending is off only if both the picture and the tint are fully opaque. That also decides
// whether the piece may hide what lies beneath it, in NoteCover and CutHidden.
void GlUiRenderer::UsePicture(const GlTexture& texture, Color tint, const UIDrawItem& item, bool nearest) {
    Use(Fill::Picture, texture.texture, !(texture.opaque && tint.a >= 1.0f), item, nearest);
}

void GlUiRenderer::UsePlain(Color color, const UIDrawItem& item) { Use(Fill::Plain, 0, color.a < 1.0f, item); }

// The bounds start as a point at the first vertex; growing them from an empty rect at 0, 0 would
// pull the screen's corner into every piece.
void GlUiRenderer::Add(const Vertex& v) {
    Piece& piece = pieces_.back();
    piece.bounds = piece.count == 0 ? Rect(v.x, v.y, 0, 0)
                                    : Rect::MinMax(std::min(piece.bounds.XMin(), v.x), std::min(piece.bounds.YMin(), v.y),
                                                   std::max(piece.bounds.XMax(), v.x), std::max(piece.bounds.YMax(), v.y));
    vertices_.push_back(v);
    ++piece.count;
}

// Takes the colours from bottom left round through bottom right and top right to top left. Except
// in shaded pieces, one vertex's colour fills its whole triangle, so the four must be equal there.
// The order bl, br, tr, bl, tr, tl is what CutHidden recognises as a quad, so the two have to
// change together. Empty rects add nothing, which spares callers the check.
void GlUiRenderer::Quad(Rect s, Uv uv, Color cbl, Color cbr, Color ctr, Color ctl) {
    if (s.width <= 0 || s.height <= 0) return;
    Vector2 p0 = frame_.ToScreen({s.XMin(), s.YMin()}), p1 = frame_.ToScreen({s.XMax(), s.YMin()});
    Vector2 p2 = frame_.ToScreen({s.XMax(), s.YMax()}), p3 = frame_.ToScreen({s.XMin(), s.YMax()});
    Vertex bl{p0.x, p0.y, uv.left, uv.bottom, cbl.r, cbl.g, cbl.b, cbl.a};
    Vertex br{p1.x, p1.y, uv.right, uv.bottom, cbr.r, cbr.g, cbr.b, cbr.a};
    Vertex tr{p2.x, p2.y, uv.right, uv.top, ctr.r, ctr.g, ctr.b, ctr.a};
    Vertex tl{p3.x, p3.y, uv.left, uv.top, ctl.r, ctl.g, ctl.b, ctl.a};
    for (const Vertex& v : {bl, br, tr, bl, tr, tl}) Add(v);
}

// Joins the centre to each pair of neighbouring rim points, so n points give n - 1 triangles and
// must come in order round the centre. Texture coordinates follow from where a point lies in the
// rect `s`, so the picture stays put whatever part of it the fan shows.
void GlUiRenderer::Fan(Vector2 centre, const std::vector<Vector2>& rim, Rect s, Uv uv, Color c) {
    auto vertex = [&](Vector2 p) {
        float fx = s.width > 0 ? (p.x - s.x) / s.width : 0, fy = s.height > 0 ? (p.y - s.y) / s.height : 0;
        Vector2 at = frame_.ToScreen(p);
        return Vertex{at.x, at.y, Mathf::LerpUnclamped(uv.left, uv.right, fx), Mathf::LerpUnclamped(uv.bottom, uv.top, fy),
                      c.r, c.g, c.b, c.a};
    };
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        Add(vertex(centre));
        Add(vertex(rim[i]));
        Add(vertex(rim[i + 1]));
    }
}

void GlUiRenderer::DrawSliced(Rect s, Uv uv, Vector4 border, Vector2 texturePixels, Color c) {
    // A sprite pixel is a local unit, so borders scale with the element; when they do not fit
    // the rect they shrink together.
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    // With 20 on each side of a rect 30 wide, k is 0.75 and both become 15. The middle column is
    // then 0 wide and Quad drops it. The test for a sum above 0 keeps the division valid.
    if (left + right > s.width && left + right > 0) {
        float k = s.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > s.height && bottom + top > 0) {
        float k = s.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {s.XMin(), s.XMin() + left, s.XMax() - right, s.XMax()};
    const float ys[4] = {s.YMin(), s.YMin() + bottom, s.YMax() - top, s.YMax()};
    // The border as fractions of the sprite's own rect.
    float spriteWidth = std::max(texturePixels.x, 1.0f), spriteHeight = std::max(texturePixels.y, 1.0f);
    // These fractions use the borders before any shrinking, so a border that does not fit is
    // squeezed and not cropped. A border of 16 in a sprite 64 wide ends at 0.25.
    const float fx[4] = {0, border.x / spriteWidth, 1 - border.z / spriteWidth, 1};
    const float fy[4] = {0, border.y / spriteHeight, 1 - border.w / spriteHeight, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad(Rect::MinMax(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                 Within(uv, fx[column], fx[column + 1], fy[row], fy[row + 1]), c);
}

void GlUiRenderer::DrawTiled(Rect s, Uv uv, Vector2 tile, Color c) {
    // Very small tiles would make a flood of quads: past that the sprite stretches instead.
    if (tile.x < 1 || tile.y < 1 || (s.width / tile.x) * (s.height / tile.y) > 4096) {
        Quad(s, uv, c);
        return;
    }
    // Tiles start at the bottom left, and the last in each direction is cut with its texture
    // coordinates: 100 units with tiles of 40 give 40, 40 and 20, the last showing half the
    // sprite. The 0.01 stops rounding in the repeated sum from adding a sliver at the end.
    for (float y = s.YMin(); y < s.YMax() - 0.01f; y += tile.y) {
        float h = std::min(tile.y, s.YMax() - y);
        for (float x = s.XMin(); x < s.XMax() - 0.01f; x += tile.x) {
            float w = std::min(tile.x, s.XMax() - x);
            Quad(Rect(x, y, w, h), Within(uv, 0, w / tile.x, 0, h / tile.y), c);
        }
    }
}

// Describes the filled part as a fan: a pivot, a starting angle and a sweep in degrees, with the
// rim made of the two points where the sweep's ends leave the rect and the corners passed between
// them. Angles run counter-clockwise from the right.
void GlUiRenderer::DrawRadial(Image& image, Rect s, Uv uv, Color c) {
    float amount = image.FillAmount();
    if (amount <= 0) return;
    // Brings any origin into 0 to 3, also negative ones: -1 becomes 3.
    int origin = ((image.fillOrigin % 4) + 4) % 4;
    Vector2 centre = s.Center();
    float start = 0, span = 360;
    // The pivot of the sweep and the range of angles inside the rect, counter-clockwise from low.
    if (image.fillMethod == Image::FillMethod::Radial360) {
        const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
        start = starts[origin];
    } else if (image.fillMethod == Image::FillMethod::Radial180) {
        span = 180;
        // The pivot is the middle of one side, and the half circle above it faces into the rect:
        // for origin 0, the bottom, the angles run from 0 to 180. The table is built before
        // `centre` is overwritten because it reads it.
        const Vector2 pivots[4] = {{centre.x, s.YMin()}, {s.XMax(), centre.y}, {centre.x, s.YMax()}, {s.XMin(), centre.y}};
        const float lows[4] = {0, 90, 180, 270};
        centre = pivots[origin];
        start = lows[origin];
    } else {
        span = 90;
        // The pivots go from the bottom left to the top left, top right and bottom right. Each low
        // angle is where that corner's quarter inside the rect begins; the top left one, for
        // example, spans 270 to 360.
        const Vector2 pivots[4] = {{s.XMin(), s.YMin()}, {s.XMin(), s.YMax()}, {s.XMax(), s.YMax()}, {s.XMax(), s.YMin()}};
        const float lows[4] = {0, 270, 180, 90};
        centre = pivots[origin];
        start = lows[origin];
    }
    // Clockwise sweeps start from the far end of the range and turn the other way.
    bool clockwise = image.fillClockwise;
    // A full circle starts and ends at the same angle and needs no shift. Half of a quarter turn
    // at the bottom left, clockwise, starts at 90 and sweeps 45 with direction -1, so it ends at
    // 45.
    if (clockwise && span < 360) start += span;
    float sweep = amount * span;
    float direction = clockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> rim;
    rim.push_back({0, RayToEdge(centre, start, s)});
    const Vector2 corners[4] = {{s.XMin(), s.YMin()}, {s.XMax(), s.YMin()}, {s.XMax(), s.YMax()}, {s.XMin(), s.YMax()}};
    for (Vector2 corner : corners) {
        Vector2 d = corner - centre;
        // A corner that is itself the pivot has no direction and adds nothing to the rim.
        if (d.SqrMagnitude() < 1e-6f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // How far into the sweep the corner lies, from 0 up to 360. The difference can be as low
        // as -540, so 720 is added to keep fmod's result from being negative.
        float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        // Corners right at either end are left out, since the ray points already stand there and
        // would give empty triangles.
        if (along > 1e-3f && along < sweep - 1e-3f) rim.push_back({along, corner});
    }
    rim.push_back({sweep, RayToEdge(centre, start + direction * sweep, s)});
    // The corners were visited in a fixed order, but Fan needs them in the order the sweep meets
    // them.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> points;
    for (auto& [along, point] : rim) points.push_back(point);
    Fan(centre, points, s, uv, c);
}

// The common path for a single upright picture: banded ones become shaded quads without a texture
// fetch, others a sampled quad, and no texture at all a plain colour. NoteCover reads the last
// piece, so it has to follow the drawing.
void GlUiRenderer::DrawPicture(Rect rect, Uv uv, const GlTexture* texture, Color color, const UIDrawItem& item) {
    if (texture && !texture->bands.empty()) {
        DrawBands(rect, uv, *texture, color, item);
        NoteCover(rect, item);
        return;
    }
    if (texture) UsePicture(*texture, color, item, TexelForPixel(rect, uv, *texture));
    else UsePlain(color, item);
    Quad(rect, uv, color);
    NoteCover(rect, item);
}

// Tells whether texels fall exactly on pixels, so that nearest sampling gives the same picture as
// linear: the frame is unturned and unscaled, the corner lies on whole pixels and the texture part
// starts on a whole texel and is as large as the rect. A 64 by 64 picture in a 64 by 64 rect at
// (10, 20) passes; at (10.5, 20) it does not.
bool GlUiRenderer::TexelForPixel(Rect rect, Uv uv, const GlTexture& texture) const {
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    if (!same(frame_.axisX.x, 1) || !same(frame_.axisX.y, 0) || !same(frame_.axisY.x, 0) || !same(frame_.axisY.y, 1))
        return false;
    Vector2 corner = frame_.ToScreen({rect.XMin(), rect.YMin()});
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    return whole(corner.x) && whole(corner.y) && same(std::fabs(uv.right - uv.left) * w, rect.width) &&
           same(std::fabs(uv.top - uv.bottom) * h, rect.height) && whole(uv.left * w) && whole(uv.bottom * h);
}

// Remembers the newest opaque piece that covers the whole screen, so Gather can drop the pieces
// before it. A clipped or blended one does not count, as something beneath could still show.
void GlUiRenderer::NoteCover(Rect rect, const UIDrawItem& item) {
    if (pieces_.back().state.blend || item.clipped) return;
    // Only a quad upright on the screen can be known to cover all of it.
    if (std::fabs(frame_.axisX.y) > 1e-6f || std::fabs(frame_.axisY.x) > 1e-6f) return;
    // The smaller and larger of both corners are taken because an element's axes may point left or
    // down.
    Vector2 a = frame_.ToScreen({rect.XMin(), rect.YMin()}), b = frame_.ToScreen({rect.XMax(), rect.YMax()});
    if (std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= static_cast<float>(screenWidth_) &&
        std::max(a.y, b.y) >= static_cast<float>(screenHeight_))
        coverPiece_ = static_cast<int>(pieces_.size()) - 1;
}

void GlUiRenderer::DrawBands(Rect s, Uv uv, const GlTexture& texture, Color tint, const UIDrawItem& item) {
    Use(Fill::Shaded, 0, !(texture.opaque && tint.a >= 1.0f), item);
    const auto& stops = texture.bands;
    const float texels = static_cast<float>(texture.bandTexels);
    // Colours sit at texel centres: in a picture of 4 texels, texel 0 lies at 0.125 and texel 3 at
    // 0.875.
    auto centre = [&](size_t i) { return (static_cast<float>(stops[i].texel) + 0.5f) / texels; };
    // The colour linear filtering gives at texture coordinate t (clamped at the edges).
    auto sample = [&](float t) {
        // Looks for the last stop before t and blends towards the next; ahead of the first stop or
        // past the last, the end colour holds. With stops at 0.125 and 0.875, t = 0.5 gives f =
        // 0.5, an even mix. The tint multiplies the result.
        size_t i = 0;
        while (i + 1 < stops.size() && centre(i + 1) < t) ++i;
        if (i + 1 == stops.size() || t <= centre(i)) return tint * stops[i].color.ToColor();
        float f = (t - centre(i)) / (centre(i + 1) - centre(i));
        Color a = stops[i].color.ToColor(), b = stops[i + 1].color.ToColor();
        return tint * (a + (b - a) * f);
    };
    const bool across = texture.bandsAcross;
    // t0 may be larger than t1, as it is for uploaded pictures banded by row; the fractions below
    // come out right either way.
    const float t0 = across ? uv.left : uv.bottom, t1 = across ? uv.right : uv.top;
    // Between two stops the filtered colour is linear, as vertex colours are: cut the quad at
    // every stop it spans.
    cuts_.assign({0.0f, 1.0f});
    if (t1 != t0)
        for (size_t i = 0; i < stops.size(); ++i) {
            // Where the stop falls along the quad, from 0 to 1. With t from 0 to 1, stops at 0.125
            // and 0.875 cut the quad into three. Stops outside add no cut, and if t0 equals t1
            // there is no division and the quad keeps one colour.
            float f = (centre(i) - t0) / (t1 - t0);
            if (f > 0 && f < 1) cuts_.push_back(f);
        }
    std::sort(cuts_.begin(), cuts_.end());
    for (size_t i = 0; i + 1 < cuts_.size(); ++i) {
        float fa = cuts_[i], fb = cuts_[i + 1];
        Color a = sample(Mathf::LerpUnclamped(t0, t1, fa)), b = sample(Mathf::LerpUnclamped(t0, t1, fb));
        // Neighbouring strips compute their shared edge from the same cut, so they meet without a
        // gap. The texture coordinates are left empty because shaded pieces sample nothing.
        auto along = [&](float from, float to, float f) { return Mathf::LerpUnclamped(from, to, f); };
        if (across)
            Quad(Rect::MinMax(along(s.XMin(), s.XMax(), fa), s.YMin(), along(s.XMin(), s.XMax(), fb), s.YMax()), {}, a, b, b, a);
        else
            Quad(Rect::MinMax(s.XMin(), along(s.YMin(), s.YMax(), fa), s.XMax(), along(s.YMin(), s.YMax(), fb)), {}, a, a, b, b);
    }
}

void GlUiRenderer::DrawImage(Image& image, const UIDrawItem& item) {
    Sprite* sprite = image.sprite.Get();
    const GlTexture* texture = sprite ? textures_.Get(sprite->texture.Get()) : nullptr;
    Uv uv = texture ? ToGl(sprite->UvRect(), texture) : Uv{};
    Color c = item.color;
    // Drawn in the element's own rect; the frame carries it to the screen. Sprite pixels are
    // local units.
    Rect local = image.DrawRect(item.localRect);
    // Sliced counts only with a sprite that has borders, and tiled only with a sprite; otherwise
    // the image is drawn as one simple quad.
    const bool sliced = image.type == Image::Type::Sliced && sprite && sprite->HasBorder();
    const bool tiled = image.type == Image::Type::Tiled && sprite;
    const bool filled = image.type == Image::Type::Filled;
    const bool radial = filled && image.fillMethod != Image::FillMethod::Horizontal &&
                        image.fillMethod != Image::FillMethod::Vertical;
    if (!sliced && !tiled && !radial) {
        if (filled) {
            Rect part;
            local = image.FilledRect(item.localRect, part);
            // The texture part is cut by the same fractions as the rect, so a half filled bar
            // shows half the picture and does not squeeze it.
            uv = Within(uv, part.XMin(), part.XMax(), part.YMin(), part.YMax());
        }
        DrawPicture(local, uv, texture, c, item);
        return;
    }
    // One piece is opened for all the quads or triangles that follow. No cover is noted here, as
    // these shapes may leave parts of the rect open or are made of several quads.
    if (texture) UsePicture(*texture, c, item);
    else UsePlain(c, item);
    if (sliced) DrawSliced(local, uv, sprite->border, sprite->rect.Size(), c);
    else if (tiled) DrawTiled(local, uv, sprite->rect.Size(), c);
    else DrawRadial(image, local, uv, c);
}

void GlUiRenderer::DrawRawImage(RawImage& image, const UIDrawItem& item) {
    const GlTexture* texture = textures_.Get(image.texture.Get());
    DrawPicture(item.localRect, texture ? ToGl(image.uvRect, texture) : Uv{}, texture, item.color, item);
}

void GlUiRenderer::DrawText(Text& text, const UIDrawItem& item) {
    // Glyphs are drawn at the size they show, so a shrunk or growing label scales with its element.
    float pixelsPerUnit = item.PixelsPerUnit();
    float wanted = static_cast<float>(text.fontSize) * pixelsPerUnit;
    // Written as a negation so that a size that is not a number also returns here; the cap in the
    // next step keeps huge sizes within an int.
    if (!(wanted >= 0.5f)) return;
    int pixelSize = static_cast<int>(std::lround(std::min(wanted, 1.0e6f)));
    Rect r = item.localRect;
    Vector2 box = r.Size() * pixelsPerUnit;
    const TextLayout& layout = LaidOut(text, item.color, pixelSize, box);
    // Glyph boxes are in pixels right and down from the rect's top left, along its axes.
    Vector2 right = item.axisX / pixelsPerUnit, up = item.axisY / pixelsPerUnit;
    Vector2 topLeft = item.ToScreen({r.XMin(), r.YMax()});
    bool upright = std::fabs(right.x - 1) < 1e-4f && std::fabs(right.y) < 1e-4f && std::fabs(up.x) < 1e-4f &&
                   std::fabs(up.y - 1) < 1e-4f;
    if (upright) {
        // Whole pixels keep the glyphs crisp.
        topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
        // The axes were only nearly upright; setting them exactly keeps every glyph on whole
        // pixels, which the nearest sampling chosen below depends on.
        right = {1, 0};
        up = {0, 1};
    }
    // From here local units are screen pixels, measured from the text's top left corner. Prepare
    // sets the frame anew for each element, so it need not be put back.
    frame_ = {topLeft, right, up};
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const PlacedGlyph& placed = layout.glyphs[i];
        const GlGlyph& glyph = *layout.atlas[i];
        if (glyph.page < 0) continue;
        Use(Fill::Glyphs, static_cast<GLuint>(glyph.page), true, item, upright);
        float x = placed.pen.x + glyph.box.x;
        // The layout counts downwards and the frame upwards, hence the sign. With pen and box
        // adding up to 12 and a glyph 10 high, the quad runs from -22 to -12.
        float y = -(placed.pen.y + glyph.box.y);
        // Down the page in rows for now: the page may grow taller before the frame is drawn
        // (see RowsToTextureCoordinates).
        Quad(Rect(x, y - glyph.box.height, glyph.box.width, glyph.box.height),
             {glyph.u0, glyph.u1, static_cast<float>(glyph.bottom), static_cast<float>(glyph.top)}, placed.color);
    }
}

// Spares the card from filling pixels that are painted over later. A first pass collects the
// opaque upright quads as occluders; a second copies every piece into kept_, cutting plain and
// shaded quads around the occluders drawn after them. Piece order and states stay as they were,
// while vertex ranges and bounds are rewritten.
void GlUiRenderer::CutHidden() {
    // Six vertices as Quad() lays them out (two corners shared), upright on the screen.
    auto upright = [](const Vertex* v, Rect& rect) {
        auto at = [](const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; };
        if (!at(v[0], v[3]) || !at(v[2], v[4]) || v[0].y != v[1].y || v[1].x != v[2].x || v[2].y != v[5].y ||
            v[5].x != v[0].x)
            return false;
        rect = Rect::MinMax(std::min(v[0].x, v[2].x), std::min(v[0].y, v[2].y), std::max(v[0].x, v[2].x),
                            std::max(v[0].y, v[2].y));
        return rect.width > 0 && rect.height > 0;
    };
    occluders_.clear();
    for (size_t p = 0; p < pieces_.size(); ++p) {
        const Piece& piece = pieces_[p];
        // Glyph pieces blend anyway, and a count that does not divide by 6 cannot be made of quads
        // alone. A fan whose count happens to divide is still tested by shape, six vertices at a
        // time.
        if (piece.state.blend || piece.state.fill == Fill::Glyphs || piece.count % 6) continue;
        for (GLsizei q = piece.first; q < piece.first + piece.count; q += 6) {
            Rect rect;
            if (!upright(&vertices_[static_cast<size_t>(q)], rect)) continue;
            // A clipped quad hides only what its scissor lets through, so it is cut to the same
            // whole pixels that Flush will use.
            if (piece.state.clipped) rect = Intersection(rect, ScissorOf(piece.state.clip));
            if (rect.width * rect.height >= kMinCutArea) occluders_.push_back({p, rect});
        }
    }
    if (occluders_.empty()) return;
    kept_.clear();
    for (size_t p = 0; p < pieces_.size(); ++p) {
        Piece& piece = pieces_[p];
        const auto first = static_cast<GLsizei>(kept_.size());
        // Pictures and glyphs are copied whole: colorAt fills in zero texture coordinates, which
        // only fills that do not sample can do with.
        const bool cuttable = (piece.state.fill == Fill::Plain || piece.state.fill == Fill::Shaded) && piece.count % 6 == 0;
        // What cannot be cut moves in a single step of the piece's whole count, and an empty piece
        // skips the loop.
        for (GLsizei q = piece.first; q < piece.first + piece.count; q += cuttable ? 6 : piece.count) {
            const Vertex* v = &vertices_[static_cast<size_t>(q)];
            Rect rect;
            // Colours that vary along straight lines (flat, or bands) keep their look however
            // the quad is cut.
            auto channel = [&](int i) { return &v[i].r; };
            bool linear = cuttable && upright(v, rect);
            // The colours form a flat slope when top right - bottom right - top left + bottom left
            // is 0 in each channel. A band from 0.2 on the left to 0.8 on the right gives 0.8 -
            // 0.8 - 0.2 + 0.2 = 0 and passes.
            for (int c = 0; linear && c < 4; ++c)
                linear = std::fabs(channel(2)[c] - channel(1)[c] - channel(5)[c] + channel(0)[c]) < 1e-5f;
            if (!linear) {
                kept_.insert(kept_.end(), v, v + (cuttable ? 6 : piece.count));
                continue;
            }
            remaining_.assign({rect});
            for (const Occluder& occluder : occluders_) {
                // Only a later piece is drawn on top, so a quad is never cut by its own piece or
                // an earlier one.
                if (occluder.piece <= p || remaining_.size() >= kMaxCutPieces) continue;
                const Rect overlap = Intersection(rect, occluder.rect);
                if (overlap.width <= 0 || overlap.height <= 0 || overlap.width * overlap.height < kMinCutArea) continue;
                split_.clear();
                // Each occluder is taken out of all that is left so far: a 100 by 100 quad whose
                // right half is covered keeps 50 by 100, and the next occluder cuts only that. If
                // nothing remains, the quad adds no vertices.
                for (const Rect& r : remaining_) Subtract(r, occluder.rect, split_);
                remaining_.swap(split_);
            }
            auto colorAt = [&](float x, float y) {
                // Reads the slope from the original corners, not from the cut ones, so all parts
                // together look like the uncut quad. upright() has made sure that neither side is
                // 0, and a quad running left or down also works because the differences keep their
                // sign.
                const float fx = (x - v[0].x) / (v[1].x - v[0].x), fy = (y - v[0].y) / (v[5].y - v[0].y);
                Vertex out{x, y, 0, 0, 0, 0, 0, 0};
                for (int c = 0; c < 4; ++c)
                    (&out.r)[c] = channel(0)[c] + (channel(1)[c] - channel(0)[c]) * fx + (channel(5)[c] - channel(0)[c]) * fy;
                return out;
            };
            for (const Rect& r : remaining_) {
                if (r.width <= 0 || r.height <= 0) continue;
                Vertex bl = colorAt(r.XMin(), r.YMin()), br = colorAt(r.XMax(), r.YMin());
                Vertex tr = colorAt(r.XMax(), r.YMax()), tl = colorAt(r.XMin(), r.YMax());
                for (const Vertex& corner : {bl, br, tr, bl, tr, tl}) kept_.push_back(corner);
            }
        }
        // From here the range refers to kept_, so it may change only after the loop has read the
        // old vertices.
        piece.first = first;
        piece.count = static_cast<GLsizei>(kept_.size()) - first;
        for (GLsizei i = first; i < first + piece.count; ++i) {
            const Vertex& k = kept_[static_cast<size_t>(i)];
            // Bounds shrink with the cut, so pieces that overlapped only where one was hidden no
            // longer hold each other in order. A piece left with nothing keeps its old bounds, and
            // Gather skips it.
            piece.bounds = i == first ? Rect(k.x, k.y, 0, 0)
                                      : Rect::MinMax(std::min(piece.bounds.XMin(), k.x), std::min(piece.bounds.YMin(), k.y),
                                                     std::max(piece.bounds.XMax(), k.x), std::max(piece.bounds.YMax(), k.y));
        }
    }
    // Has to come after the last piece, since the loop still reads the old vertices. Swapping lets
    // both buffers keep their memory for the next frame.
    vertices_.swap(kept_);
}

// Reduces each piece to a state number and a rect, lets orderer_ choose the order, then copies the
// vertices in that order so that neighbours with equal states become one draw call.
void GlUiRenderer::Gather() {
    // Pieces that draw alike get one number, counted in order of first use.
    std::vector<DrawState>& states = states_;
    states.clear();
    orderPieces_.clear();
    orderSource_.clear();
    for (const Piece& piece : pieces_) {
        // Under an opaque cover of the whole screen nothing shows.
        if (piece.count == 0 || &piece - pieces_.data() < coverPiece_) continue;
        auto found = std::find(states.begin(), states.end(), piece.state);
        int state = static_cast<int>(found - states.begin());
        if (found == states.end()) states.push_back(piece.state);
        Rect bounds = piece.bounds;
        if (piece.state.clipped) {
            // Only the part inside the scissor can touch other pieces; the bounds are cut to it so
            // that hidden overhang does not count as overlap.
            const Rect clip = ScissorOf(piece.state.clip);
            bounds = Rect::MinMax(std::max(bounds.XMin(), clip.XMin()), std::max(bounds.YMin(), clip.YMin()),
                                  std::min(bounds.XMax(), clip.XMax()), std::min(bounds.YMax(), clip.YMax()));
        }
        orderPieces_.push_back({state, bounds});
        // Skipped pieces leave gaps, so the orderer's numbers differ from those in pieces_. If
        // piece 0 is skipped, number 0 stands for piece 1, and this list leads back.
        orderSource_.push_back(&piece - pieces_.data());
    }
    ordered_.clear();
    batches_.clear();
    for (int index : orderer_.Order(orderPieces_)) {
        const Piece& piece = pieces_[orderSource_[static_cast<size_t>(index)]];
        // Compares only with the last batch: equal states further back have something else between
        // them that must be drawn first.
        if (batches_.empty() || !(batches_.back().state == piece.state))
            batches_.push_back({piece.state, static_cast<GLsizei>(ordered_.size()), 0});
        ordered_.insert(ordered_.end(), vertices_.begin() + piece.first, vertices_.begin() + piece.first + piece.count);
        batches_.back().count += piece.count;
    }
}

void GlUiRenderer::Flush(int width, int height) {
    lastDrawCalls_ = 0;
    // With nothing to draw, no GL call is made and the count of draw calls stays 0.
    if (ordered_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered_.size() * sizeof(Vertex)), ordered_.data(),
                 GL_STREAM_DRAW);
    // Each program keeps its own uniforms, so the screen size has to be given to all four whenever
    // it may have changed.
    for (GlProgram* program : {&plainProgram_, &shadedProgram_, &pictureProgram_, &glyphProgram_}) {
        program->Use();
        glUniform2f(program->Uniform("uScreenSize"), static_cast<float>(width), static_cast<float>(height));
        if (program == &pictureProgram_ || program == &glyphProgram_) glUniform1i(program->Uniform("uTexture"), 0);
    }
    const GlProgram* current = &glyphProgram_;  // the last one set up
    // This flag and `current` mirror the GL state so that the loop makes only the calls that
    // change something. Both must match what GL holds on entry, which is why blending is switched
    // on right here.
    bool blending = true;
    glEnable(GL_BLEND);
    for (const Batch& batch : batches_) {
        const DrawState& state = batch.state;
        if (state.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const Rect scissor = ScissorOf(state.clip);
            glScissor(static_cast<GLint>(scissor.x), static_cast<GLint>(scissor.y), static_cast<GLsizei>(scissor.width),
                      static_cast<GLsizei>(scissor.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const GlProgram* program = state.fill == Fill::Plain    ? &plainProgram_
                                   : state.fill == Fill::Shaded ? &shadedProgram_
                                   : state.fill == Fill::Glyphs ? &glyphProgram_
                                                                : &pictureProgram_;
        if (program != current) {
            program->Use();
            current = program;
        }
        if (state.blend != blending) {
            if (state.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = state.blend;
        }
        if (state.fill == Fill::Picture || state.fill == Fill::Glyphs) {
            // The page number is turned into a GL texture only now, when the atlas has finished
            // its uploads for the frame.
            glBindTexture(GL_TEXTURE_2D, state.fill == Fill::Glyphs ? glyphs_.PageTexture(static_cast<int>(state.texture)) : state.texture);
            glBindSampler(0, state.nearest ? nearestSampler_ : clampSampler_);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++lastDrawCalls_;
    }
    // Later drawing should find no scissor, and no sampler on unit 0, since a bound one would
    // override the filters of any texture used there.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

// The cache is keyed by the label's address and stamped with the current draw number; Prepare
// drops entries whose stamp is old.
const GlUiRenderer::TextLayout& GlUiRenderer::LaidOut(Text& text, Color color, int pixelSize, Vector2 box) {
    TextLayout& layout = layouts_[&text];
    layout.drawn = drawNumber_;
    // A label is laid out again only when what decides its glyphs changed.
    if (layout.pixelSize != pixelSize || layout.box != box || layout.color != color || layout.text != text.text ||
        layout.rich != text.supportRichText || layout.alignment != text.alignment) {
        layout.text = text.text;
        layout.color = color;
        layout.rich = text.supportRichText;
        layout.pixelSize = pixelSize;
        layout.box = box;
        layout.alignment = text.alignment;
        layout.glyphs = fonts_.Layout(text.Runs(), pixelSize, box, text.alignment, true);
        layout.atlas.clear();
        // atlas runs parallel to glyphs, one pointer per placed glyph. The pointers are kept from
        // frame to frame while the label stays the same, so the atlas must not move its glyph
        // records.
        for (const PlacedGlyph& placed : layout.glyphs) layout.atlas.push_back(&glyphs_.Get(placed.font, placed.codepoint));
    }
    return layout;
}

bool GlUiRenderer::Shows(const UIDrawItem& item, int width, int height) {
    if (!item.visible || item.color.a <= 0 || !item.graphic) return false;
    // Shrunk to nothing (a hidden or not yet grown element) or turned edge-on.
    if (item.PixelsPerUnit() < 1e-3f) return false;
    // Texts may run over their rect, so they are let off the screen test by a margin.
    float margin = dynamic_cast<Text*>(item.graphic) ? static_cast<float>(std::max(width, height)) / 2 : 0;
    Rect bounds = item.screenRect;
    auto overlaps = [&](Rect a, Rect b) {
        // Edges that merely touch do not count. On a 1920 by 1080 screen a text may lie up to 960
        // pixels outside and still be drawn, while other elements have no margin.
        return a.XMax() + margin > b.XMin() && a.XMin() - margin < b.XMax() && a.YMax() + margin > b.YMin() &&
               a.YMin() - margin < b.YMax();
    };
    if (!overlaps(bounds, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)))) return false;
    return !item.clipped || (item.clipRect.width > 0 && item.clipRect.height > 0 && overlaps(bounds, item.clipRect));
}

// Divides each glyph vertex's row by the page's final height: row 96 is 0.75 on a page of 128 rows
// and 0.375 once it has grown to 256. It must run exactly once per Prepare, after all texts are
// placed, as a second run would divide again.
void GlUiRenderer::RowsToTextureCoordinates() {
    // Pages are a power of two rows tall: the same texel positions as in a full page.
    for (const Piece& piece : pieces_) {
        if (piece.state.fill != Fill::Glyphs) continue;
        const float rows = static_cast<float>(glyphs_.PageRows(static_cast<int>(piece.state.texture)));
        for (GLsizei k = piece.first; k < piece.first + piece.count; ++k) vertices_[static_cast<size_t>(k)].v /= rows;
    }
}

// Everything but the layouts and buffers starts afresh. Elements are taken in list order, later
// ones on top, and the overlay follows, so it covers them all.
void GlUiRenderer::Prepare(int width, int height) {
    vertices_.clear();
    pieces_.clear();
    screenWidth_ = width;
    screenHeight_ = height;
    coverPiece_ = -1;
    ++drawNumber_;
    for (const UIDrawItem& item : CollectUIDrawList()) {
        if (!Shows(item, width, height)) continue;
        // A new number for each element keeps Use from carrying on the previous element's piece.
        ++element_;
        frame_ = {item.origin, item.axisX, item.axisY};
        if (auto* image = dynamic_cast<Image*>(item.graphic)) DrawImage(*image, item);
        else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) DrawRawImage(*raw, item);
        else if (auto* text = dynamic_cast<Text*>(item.graphic)) DrawText(*text, item);
    }
    // The frame's new glyphs go to the card at once.
    glyphs_.Upload();
    RowsToTextureCoordinates();
    // Labels not drawn this frame (hidden or gone) let go of their layout.
    std::erase_if(layouts_, [&](const auto& entry) { return entry.second.drawn != drawNumber_; });
    // Overlay rects are already in screen pixels, so they go with a default frame and an item that
    // is never clipped.
    UIDrawItem screen;
    frame_ = {};
    for (const OverlayCommand& command : Overlay::Commands()) {
        if (command.color.a <= 0) continue;
        ++element_;
        const GlTexture* texture = command.texture ? textures_.Get(command.texture.Get()) : nullptr;
        DrawPicture(command.screenRect, texture ? ToGl(Rect(0, 0, 1, 1), texture) : Uv{}, texture, command.color, screen);
    }
    // Cutting comes first because Gather reads the counts and bounds it leaves behind.
    CutHidden();
    Gather();
}

void GlUiRenderer::Draw(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by alpha, but alpha itself is added at full weight: half transparent over an
    // empty target leaves 0.5, where the colour's factors would leave 0.25. The target's alpha
    // thus holds the real coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Flush(width, height);
}

}  // namespace engine
