/*
 * Gives each texture a GL counterpart on demand and keeps it in the texture's own rendererData, so
 * a lookup is a pointer read and a version or size check. Get uploads pixels and has Survey
 * describe them for the interface, while render textures branch off to Target, which makes a
 * framebuffer instead. Both get their objects from Make, whose deleter frees the GL names when the
 * last holder lets go. Calls need the GL context current, and they leave GL_TEXTURE_2D bound to
 * whatever they just made.
 */
#include "engine/render/gl/gl_textures.h"

#include <cmath>

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// Pictures longer than this are not searched for bands.
constexpr int kMaxBands = 1024;

// Reads four bytes per pixel, row after row: in a picture 4 wide, pixel (1, 2) starts at byte (2 *
// 4 + 1) * 4 = 36. x and y are not checked, so they must lie inside the picture.
Color32 PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Keeps the colours at the ends of each straight run: a texel between two kept ones differs from
// their straight line by at most one level in any channel.
std::vector<GlTexture::BandStop> Simplify(const std::vector<Color32>& line) {
    // Walks the line greedily, stretching each run as far as it stays straight and starting the
    // next at its end. Reds of 0, 10, 20, 20 give stops at texels 0, 2 and 3: a line from 0 to 3
    // would pass through 6.7 at texel 1, more than one level from 10. The line must not be empty;
    // a single texel gives a single stop.
    std::vector<GlTexture::BandStop> stops;
    const int count = static_cast<int>(line.size());
    // Tests every texel between the two ends, so neighbours always pass. Each longer try starts
    // over, which makes a long straight run cost about half its length squared; kMaxBands puts a
    // bound on that.
    auto straight = [&](int from, int to) {
        for (int k = from + 1; k < to; ++k) {
            float f = static_cast<float>(k - from) / static_cast<float>(to - from);
            const Color32 a = line[static_cast<size_t>(from)], b = line[static_cast<size_t>(to)], c = line[static_cast<size_t>(k)];
            auto off = [&](std::uint8_t x, std::uint8_t y, std::uint8_t z) {
                return std::fabs(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * f - static_cast<float>(z)) > 1.0f;
            };
            if (off(a.r, b.r, c.r) || off(a.g, b.g, c.g) || off(a.b, b.b, c.b) || off(a.a, b.a, c.a)) return false;
        }
        return true;
    };
    int from = 0;
    stops.push_back({0, line.front()});
    while (from < count - 1) {
        int to = from + 1;
        while (to + 1 < count && straight(from, to + 1)) ++to;
        stops.push_back({to, line[static_cast<size_t>(to)]});
        from = to;
    }
    return stops;
}

// What the interface needs to know of a picture's pixels, found once per upload.
void Survey(const Texture2D& texture, GlTexture& gl) {
    const auto& rgba = texture.Pixels();
    const int width = texture.Width(), height = texture.Height();
    gl.opaque = true;
    // Alpha is the fourth byte of each pixel, and the loop ends at the first one below 255.
    for (size_t i = 3; i < rgba.size() && gl.opaque; i += 4) gl.opaque = rgba[i] == 255;
    auto uniformRows = [&] {
        for (int y = 0; y < height; ++y)
            for (int x = 1; x < width; ++x)
                if (PixelAt(rgba, width, x, y) != PixelAt(rgba, width, 0, y)) return false;
        return true;
    };
    auto uniformColumns = [&] {
        for (int x = 0; x < width; ++x)
            for (int y = 1; y < height; ++y)
                if (PixelAt(rgba, width, x, y) != PixelAt(rgba, width, x, 0)) return false;
        return true;
    };
    std::vector<Color32> line;
    gl.bandsAcross = false;
    // Rows are tried first, so a picture of one single colour counts as rows. One that is too tall
    // for rows can still pass as columns if it is narrow enough.
    if (height <= kMaxBands && uniformRows()) {
        for (int y = 0; y < height; ++y) line.push_back(PixelAt(rgba, width, 0, y));
    } else if (width <= kMaxBands && uniformColumns()) {
        gl.bandsAcross = true;
        for (int x = 0; x < width; ++x) line.push_back(PixelAt(rgba, width, x, 0));
    }
    // A picture with no bands ends with bandTexels 0 and an empty list, which also clears what an
    // earlier upload had found.
    gl.bandTexels = static_cast<int>(line.size());
    gl.bands = line.empty() ? std::vector<GlTexture::BandStop>() : Simplify(line);
}

}  // namespace

// The white texture needs no mipmap levels or filter settings: at 1 by 1, level 0 is already the
// full chain, so GL counts it as complete.
GlTextures::GlTextures(std::shared_ptr<bool> contextAlive) : contextAlive_(std::move(contextAlive)) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlTextures::~GlTextures() { glDeleteTextures(1, &white_); }

// The deleter holds only a weak pointer to the context flag, because a texture can outlive this
// object. It frees GL names only while the flag still exists and is true, but deletes the
// GlTexture itself either way.
std::shared_ptr<GlTexture> GlTextures::Make() {
    std::weak_ptr<bool> alive = contextAlive_;
    return std::shared_ptr<GlTexture>(new GlTexture, [alive](GlTexture* t) {
        auto flag = alive.lock();
        if (flag && *flag) {
            if (t->framebuffer) glDeleteFramebuffers(1, &t->framebuffer);
            if (t->depth) glDeleteRenderbuffers(1, &t->depth);
            if (t->texture) glDeleteTextures(1, &t->texture);
        }
        delete t;
    });
}

// Render textures are sorted out first, before the pixel check, which requires exactly width *
// height * 4 bytes so that glTexImage2D cannot read past the end of the pixels. An unchanged
// version returns without any GL call.
GlTexture* GlTextures::Get(Texture2D* texture) {
    if (!texture) return nullptr;
    if (auto* target = dynamic_cast<RenderTexture*>(texture)) return Target(*target);
    if (texture->Width() <= 0 || texture->Height() <= 0 ||
        texture->Pixels().size() != static_cast<size_t>(texture->Width()) * texture->Height() * 4)
        return nullptr;
    auto* gl = static_cast<GlTexture*>(texture->rendererData.get());
    if (!gl) {
        auto made = Make();
        gl = made.get();
        texture->rendererData = made;
    }
    if (gl->version == texture->Version()) return gl;
    // Changed pixels go into a new texture: writing into one that queued drawing still samples
    // makes a software rasteriser finish all of that drawing first. The old one lives on until
    // that drawing is done.
    if (gl->texture) glDeleteTextures(1, &gl->texture);
    glGenTextures(1, &gl->texture);
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    // The fresh texture has only level 0, and GL's default filter for shrinking reads mipmaps, so
    // they are made again at each upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    gl->width = texture->Width();
    gl->height = texture->Height();
    gl->version = texture->Version();
    Survey(*texture, *gl);
    return gl;
}

// At a new size the whole GlTexture is replaced, not resized, and the old one goes once nobody
// else holds it. Callers should therefore ask again for each use and not keep the pointer.
GlTexture* GlTextures::Target(RenderTexture& target) {
    auto* gl = static_cast<GlTexture*>(target.rendererData.get());
    if (gl && gl->width == target.Width() && gl->height == target.Height()) return gl;
    auto made = Make();
    gl = made.get();
    target.rendererData = made;
    gl->width = target.Width();
    gl->height = target.Height();
    gl->bottomUp = true;
    glGenTextures(1, &gl->texture);
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gl->width, gl->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Declares level 0 to be the only one; with GL's default filter the texture would otherwise be
    // incomplete for want of mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The framebuffer bound by the caller is noted here and bound again at the end, so making a
    // target in the middle of a frame does not redirect the drawing under way.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &gl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->texture, 0);
    // Below 16 bits asked for there is no depth buffer at all, and from 16 up it has 24 bits
    // whatever the number.
    if (target.Depth() >= 16) {
        glGenRenderbuffers(1, &gl->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gl->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gl->width, gl->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture " + target.Name() + " (" + std::to_string(gl->width) + "x" +
                   std::to_string(gl->height) + ") could not be made");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return gl;
}

}  // namespace engine
