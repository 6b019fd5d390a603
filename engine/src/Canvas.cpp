#include "Canvas.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/Log.h"
#include "engine/Window.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kSource, kColor };

constexpr const char* kVertexShader = R"(
    attribute vec2 position, source;
    attribute vec4 color;
    uniform vec4 view;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        at = source;
        tint = color;
        gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at) * tint; })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kSource, "source");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return ENGINE_CHECK(linked) ? program : 0;
}

void applyBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Masked)
        glBlendFunc(GL_DST_ALPHA, GL_ZERO);
    else
        glBlendFunc(GL_ONE, blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// With no context from the platform, pictures are still drawn: in a window that nobody sees.
bool haveContext() {
    if (SDL_GL_GetCurrentContext() || glGetString(GL_VERSION)) return true;
    static const Window* unseen = Window::openUnseen().release();
    return unseen != nullptr;
}

}  // namespace

bool Canvas::prepare() {
    if (!m_program && haveContext()) m_program = buildProgram();
    if (!m_program) return false;
    if (!m_white) {
        m_white = std::make_unique<Texture>(Image{1, 1, {255, 255, 255, 255}});
        m_vertices.reserve(kBatchQuads * 4);
        for (uint16_t first = 0; first < kBatchQuads * 4; first += 4)
            for (const uint16_t corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(first + corner);
    }
    glDeleteTextures(static_cast<GLsizei>(m_released.size()), m_released.data());
    m_released.clear();
    return true;
}

void Canvas::contextWasLost() {
    ++m_context;
    m_program = 0;
    m_released.clear();
}

void Canvas::drawPass(Size points, Size pixels, bool upsideDown, uint8_t groundAlpha,
                      const std::function<void()>& paint) {
    m_points = points;
    m_density = {pixels.width / points.width, pixels.height / points.height};
    m_upsideDown = upsideDown;

    glViewport(0, 0, GLsizei(pixels.width), GLsizei(pixels.height));
    glUseProgram(m_program);
    const float up = upsideDown ? -1 : 1;
    glUniform4f(glGetUniformLocation(m_program, "view"), 2 / points.width, 2 * up / points.height, -1, -up);
    const Vertex* first = m_vertices.data();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->position);
    glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->source);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first->color);
    for (const GLuint attribute : {kPosition, kSource, kColor}) glEnableVertexAttribArray(attribute);

    setClip({0, 0, points.width, points.height});
    glClearColor(0, 0, 0, groundAlpha / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    paint();
    flush();
}

void Canvas::drawToSurface(Size points, Size pixels, const std::function<void()>& paint) {
    if (prepare()) drawPass(points, pixels, false, kOpaque, paint);
}

Image Canvas::drawToImage(Size points, Size pixels, uint8_t groundAlpha, const std::function<void()>& paint) {
    Image image{int(pixels.width), int(pixels.height), {}};
    if (image.width <= 0 || image.height <= 0) return {};
    image.pixels.resize(size_t(image.width) * image.height * 4);
    if (!prepare()) return image;

    const GLuint target = upload(image);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    drawPass(points, pixels, true, groundAlpha, paint);  // rows are read back bottom first
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    return image;
}

void Canvas::setClip(const Rect& clip) {
    flush();
    m_clip = clip;
    if (clip == Rect{0, 0, m_points.width, m_points.height}) return glDisable(GL_SCISSOR_TEST);
    const float bottom = m_upsideDown ? m_points.height - clip.top() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(std::lround(clip.x * m_density.x)), GLint(std::lround(bottom * m_density.y)),
              GLsizei(std::lround(clip.width * m_density.x)), GLsizei(std::lround(clip.height * m_density.y)));
}

void Canvas::quad(Texture& texture, const Rect& source, const Corners& corners, Color tint, float alpha, Blend blend) {
    Corners placed;
    std::ranges::transform(corners, placed.begin(), [this](Point corner) { return transform.apply(corner); });
    const auto [left, right] = std::minmax({placed[0].x, placed[1].x, placed[2].x, placed[3].x});
    const auto [bottom, top] = std::minmax({placed[0].y, placed[1].y, placed[2].y, placed[3].y});
    if (!m_clip.intersects({left, bottom, right - left, top - bottom})) return;

    alpha *= opacity;
    const GLuint handle = texture.handle();
    if (blend == Blend::Normal && texture.m_opaque && alpha >= 1) blend = Blend::Replace;  // backdrops need no blending
    if (handle != m_batchTexture || blend != m_batchBlend || m_vertices.size() == kBatchQuads * 4) flush();
    m_batchTexture = handle;
    m_batchBlend = blend;

    const auto faded = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha + 0.5f); };
    const std::array<uint8_t, 4> color{faded(tint.r), faded(tint.g), faded(tint.b), faded(kOpaque)};
    const float u[] = {source.x / texture.width(), source.right() / texture.width()};
    const float v[] = {source.top() / texture.height(), source.y / texture.height()};
    for (size_t i = 0; i < 4; ++i) m_vertices.push_back({placed[i], {u[i % 2], v[i / 2]}, color});
}

void Canvas::quad(Texture& texture, const Rect& source, const Rect& box, Color tint, float alpha, Blend blend) {
    quad(texture, source, Corners{{{box.x, box.y}, {box.right(), box.y}, {box.x, box.top()}, {box.right(), box.top()}}},
         tint, alpha, blend);
}

void Canvas::fill(const Rect& box, Color color) {
    quad(*m_white, {0, 0, 1, 1}, box, color);
}

void Canvas::flush() {
    if (m_vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    applyBlend(m_batchBlend);
    glDrawElements(GL_TRIANGLES, GLsizei(m_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, m_indices.data());
    m_vertices.clear();
}

unsigned Canvas::upload(const Image& image) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return handle;
}

void Canvas::uploadPart(unsigned handle, int x, int y, const Image& part) {
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
}

Canvas& canvas() {
    static auto* instance = new Canvas;
    return *instance;
}

}  // namespace engine
