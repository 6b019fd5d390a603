#include "Canvas.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

#include "PictureDecoding.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Window.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kSource, kColor };

/// For the pictures from files. It holds those of the main screen and of the screen open over it, so that a screen
/// opened again straight after it closed finds its pictures still there; the budget counts in the peak memory.
constexpr size_t kTextureBudget = 22 << 20;
/// A picture from a file that no pass has drawn for this long, last drawn by a scene that is no longer on the stack, is
/// let go, whatever the budget: it belongs to a scene that gave way a while ago. A screen opened again straight after
/// it closed still finds its own, and the scenes on the stack keep what they have drawn, such as a walk's figure during
/// its fight, which would cost a frame to read again as the walk comes back.
constexpr double kIdleSeconds = 10;
/// Of the pictures that one pass shows for the first time, those decoded side by side hold at most this many bytes at
/// once; the pass decodes the rest one after another as it comes to them. Their pixels are held twice while they are
/// uploaded at the end of the pass, so this counts in the peak memory.
constexpr size_t kDecodingAside = 8 << 20;
/// Of pixels let go, before the heap is told: its giving back costs a fraction of a millisecond.
constexpr size_t kLetGoToTell = 1 << 20;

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

/// Ink holds its coverage alone, and is sampled as premultiplied white, as the pictures' pixels are.
constexpr const char* kInkShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at).a * tint; })";

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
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

void applyFilter(GLint filter) {
    for (const GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, way, filter);
}

size_t bytesOf(const Texture& texture) {
    return size_t(texture.width()) * texture.height() * 4;
}

size_t bytesOf(const GpuTexture& texture) {
    const size_t pixels = size_t(std::lround(1 / texture.texel.x)) * size_t(std::lround(1 / texture.texel.y));
    return pixels * (texture.isInk ? 1 : 4);
}

/// Leaves it bound.
void fillTexture(GLuint handle, const PixelsView& image) {
    glBindTexture(GL_TEXTURE_2D, handle);
    applyFilter(GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels);
}

/// Leaves it bound.
GLuint createTexture(const PixelsView& image) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    fillTexture(handle, image);
    return handle;
}

/// With no context from the platform, pictures are still drawn: in a window that nobody sees.
bool haveContext() {
    if (SDL_GL_GetCurrentContext() || glGetString(GL_VERSION)) return true;
    static const Window* unseen = Window::openUnseen().release();
    return unseen != nullptr;
}

}  // namespace

bool Canvas::prepare() {
    if (!m_program && haveContext()) {
        m_program = buildProgram(kFragmentShader);
        m_inkProgram = buildProgram(kInkShader);
    }
    if (!m_program || !m_inkProgram) return false;
    if (!m_white) {
        m_white = std::make_unique<Texture>(Image{1, 1, {255, 255, 255, 255}});
        for (uint16_t first = 0; first < kBatchQuads * 4; first += 4)
            for (const uint16_t corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(first + corner);
    }
    for (const unsigned handle : m_released) deleteTexture(handle);
    m_lastTexture = nullptr;
    m_released.clear();
    letGoOfIdle();
    return true;
}

void Canvas::letGoOfIdle() {
    const double now = Clock::steady();
    for (auto uploaded = m_textures.begin(); uploaded != m_textures.end();) {
        Texture* texture = uploaded->second.reloadable;
        const bool drawnOnStack = uploaded->second.lastScene == m_scene ||
                                  std::ranges::count(m_scenesOnStack, uploaded->second.lastScene) > 0;
        if (!texture || drawnOnStack || now - uploaded->second.lastSeconds < kIdleSeconds) {
            ++uploaded;
            continue;
        }
        glDeleteTextures(1, &texture->m_handle);
        texture->m_context = 0;
        m_letGoBytes += bytesOf(uploaded->second);
        uploaded = m_textures.erase(uploaded);
    }
}

void Canvas::contextWasLost() {
    ++m_context;
    m_program = m_inkProgram = 0;
    m_textures.clear();
    m_released.clear();
}

void Canvas::drawPass(Size points, Size pixels, bool upsideDown, uint8_t groundAlpha,
                      const std::function<void()>& paint) {
    ++m_pass;
    m_passSeconds = Clock::steady();
    m_pixels = pixels;
    m_density = {pixels.width / points.width, pixels.height / points.height};
    m_upsideDown = upsideDown;
    setClip({0, 0, points.width, points.height});
    m_list.begin(pixels);
    paint();
    finishDecoding();
    m_list.finish();

    glViewport(0, 0, GLsizei(pixels.width), GLsizei(pixels.height));
    const float up = upsideDown ? -1 : 1;
    for (const GLuint program : {m_inkProgram, m_program}) {
        glUseProgram(program);
        glUniform4f(glGetUniformLocation(program, "view"), 2 / pixels.width, 2 * up / pixels.height, -1, -up);
    }
    for (const GLuint attribute : {kPosition, kSource, kColor}) glEnableVertexAttribArray(attribute);
    if (!m_list.coversAll()) {
        glClearColor(0, 0, 0, groundAlpha / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // What the batches set is set again only where it changes from one batch to the next.
    m_boundTexture = 0;
    m_drawingInk = false;
    m_blend.reset();
    for (const DrawList::Batch& batch : m_list.batches()) draw(batch);
    // Straight away: the resident memory is at its highest while what was let go is still held.
    if (m_letGoBytes >= kLetGoToTell) {
        m_letGoBytes = 0;
        if (m_onPixelsLetGo) m_onPixelsLetGo();
    }
}

void Canvas::draw(const DrawList::Batch& batch) {
    if (std::exchange(m_boundTexture, batch.texture->handle) != batch.texture->handle)
        glBindTexture(GL_TEXTURE_2D, batch.texture->handle);
    if (std::exchange(m_drawingInk, batch.texture->isInk) != batch.texture->isInk)
        glUseProgram(batch.texture->isInk ? m_inkProgram : m_program);
    if (std::exchange(batch.texture->isFiltered, batch.isFiltered) != batch.isFiltered)
        applyFilter(batch.isFiltered ? GL_LINEAR : GL_NEAREST);
    if (std::exchange(m_blend, batch.blend) != batch.blend) applyBlend(batch.blend);
    const Edges& scissor = batch.scissor;
    if (!scissor.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(scissor.left), GLint(m_upsideDown ? m_pixels.height - scissor.top : scissor.bottom),
                  GLsizei(scissor.width()), GLsizei(scissor.height()));
    }
    for (size_t done = 0; done < batch.quadCount; done += kBatchQuads) {
        const DrawList::Vertex* first = m_list.vertices() + (batch.firstQuad + done) * 4;
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof *first, &first->position);
        glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, sizeof *first, &first->source);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof *first, &first->color);
        const size_t quads = std::min(batch.quadCount - done, kBatchQuads);
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, m_indices.data());
    }
    if (!scissor.empty()) glDisable(GL_SCISSOR_TEST);
}

void Canvas::drawToSurface(Size points, Size pixels, const std::function<void()>& paint) {
    if (prepare()) drawPass(points, pixels, false, kOpaque, paint);
}

Image Canvas::drawToImage(Size points, Size pixels, uint8_t groundAlpha, const std::function<void()>& paint) {
    Image image{int(pixels.width), int(pixels.height), {}};
    if (image.width <= 0 || image.height <= 0) return {};
    image.pixels.resize(size_t(image.width) * image.height * 4);
    if (!prepare()) return image;

    const GLuint target = createTexture(PixelsView::of(image));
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

Ref<Texture> Canvas::drawToTexture(Size points, Size pixels, uint8_t groundAlpha, const std::function<void()>& paint) {
    auto texture = make<Texture>(Image{int(pixels.width), int(pixels.height), {}});
    if (texture->width() <= 0 || texture->height() <= 0 || !prepare()) return nullptr;
    const GLuint target = createTexture(PixelsView::of(texture->m_image));  // no pixels: its storage only
    m_textures[target] = {target, {1.f / texture->width(), 1.f / texture->height()}, std::nullopt};
    texture->m_handle = target;
    texture->m_context = m_context;
    texture->m_opaque = false;  // what the blending left of its alpha is not known
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    drawPass(points, pixels, true, groundAlpha, paint);  // top row first, as an uploaded picture has it
    // Such as a picture of the screen: then it hides whatever it is drawn over.
    if (groundAlpha == kOpaque && m_list.keepsAlpha()) {
        m_textures[target].coverage = Coverage::opaque(texture->width(), texture->height());
        texture->m_opaque = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texture;
}

void Canvas::setClip(const Rect& clip) {
    m_clip = clip;
    const Point corner{std::round(clip.x * m_density.x), std::round(clip.y * m_density.y)};
    m_clipPixels = Edges{corner.x, corner.y, corner.x + std::round(clip.width * m_density.x),
                         corner.y + std::round(clip.height * m_density.y)}
                       .within({0, 0, m_pixels.width, m_pixels.height});
}

GpuTexture& Canvas::resident(Texture& texture) {
    const bool isUploaded = texture.m_context == m_context;
    if (isUploaded && m_lastTexture && m_lastTexture->handle == texture.m_handle) return *m_lastTexture;
    const bool hasFile = !texture.m_path.empty();
    if (!isUploaded && hasFile) makeRoom(bytesOf(texture));
    const bool isDecoding = !isUploaded && hasFile && decodeAside(texture);
    if (!isUploaded && hasFile && !isDecoding) m_letGoBytes += bytesOf(texture);  // decoded here, uploaded and let go
    m_lastTexture = &m_textures.at(isDecoding ? texture.m_handle : texture.handle());
    m_lastTexture->lastUse = m_pass;
    m_lastTexture->lastSeconds = m_passSeconds;
    m_lastTexture->lastScene = m_scene;
    if (hasFile) m_lastTexture->reloadable = &texture;
    return *m_lastTexture;
}

/// Sets a handle aside for the texture, to be filled once its file is decoded. Until then its quads are placed by its
/// size, and what needs its pixels waits for the end of the pass.
bool Canvas::decodeAside(Texture& texture) {
    const size_t bytes = bytesOf(texture);
    if (m_decodingBytes + bytes > kDecodingAside) return false;
    std::optional<std::string> file = files().read(texture.m_path);
    if (!file) return false;  // for the pass to report

    texture.m_decoding = PictureDecoding::start(std::move(*file));
    GLuint handle = 0;
    glGenTextures(1, &handle);
    m_textures[handle] = {handle, {1.f / texture.width(), 1.f / texture.height()}, std::nullopt};
    texture.m_handle = handle;
    texture.m_context = m_context;
    texture.m_opaque = false;
    m_decoding.push_back(&texture);
    m_decodingBytes += bytes;
    return true;
}

void Canvas::finishDecoding() {
    for (Texture* texture : m_decoding) {
        texture->finishDecoding();
        m_letGoBytes += bytesOf(*texture);
    }
    m_decoding.clear();
    m_decodingBytes = 0;
    for (const auto& [quad, texture] : m_blendLater)
        if (texture->m_opaque) m_list.setBlend(quad, Blend::Replace);
    m_blendLater.clear();
}

void Canvas::define(unsigned handle, const PixelsView& image, std::optional<Coverage> coverage) {
    fillTexture(handle, image);
    GpuTexture& texture = m_textures.at(handle);
    texture.texel = {1.f / image.width, 1.f / image.height};
    texture.coverage = coverage ? std::move(coverage) : Coverage(image);
}

void Canvas::forgetDecoding(const Texture& texture) {
    std::erase(m_decoding, &texture);
    std::erase_if(m_blendLater, [&](const auto& quad) { return quad.second == &texture; });
}

/// Lets go of those that have not been drawn for longest, though never of one that this pass draws.
void Canvas::makeRoom(size_t bytes) {
    std::vector<const GpuTexture*> idle;
    for (const auto& [handle, uploaded] : m_textures) {
        if (!uploaded.reloadable) continue;
        bytes += bytesOf(*uploaded.reloadable);
        if (uploaded.lastUse != m_pass) idle.push_back(&uploaded);
    }
    std::ranges::sort(idle, {}, &GpuTexture::lastUse);
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kTextureBudget; ++oldest) {
        Texture& texture = *(*oldest)->reloadable;
        bytes -= bytesOf(texture);
        deleteTexture(texture.m_handle);
        texture.m_context = 0;
    }
}

void Canvas::deleteTexture(unsigned handle) {
    glDeleteTextures(1, &handle);
    if (const auto found = m_textures.find(handle); found != m_textures.end()) {
        m_letGoBytes += bytesOf(found->second);
        m_textures.erase(found);
    }
}

void Canvas::release(unsigned handle) {
    m_textures.at(handle).reloadable = nullptr;
    m_released.push_back(handle);
}

void Canvas::quad(Texture& texture, const Rect& source, const Corners& corners, Color tint, float alpha, Blend blend) {
    Corners placed;
    std::ranges::transform(corners, placed.begin(), [this](Point corner) {
        const Point world = transform.apply(corner);
        return Point{world.x * m_density.x, world.y * m_density.y};
    });
    const Edges shown = Edges::around(placed).within(m_clipPixels);
    if (shown.empty()) return;

    alpha *= opacity;
    GpuTexture& uploaded = resident(texture);
    const bool mayReplace = blend == Blend::Normal && alpha >= 1;  // backdrops need no blending
    if (mayReplace && texture.m_opaque) blend = Blend::Replace;
    const auto faded = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha + 0.5f); };
    const size_t index = m_list.added();
    m_list.add(placed, {source.x, source.top(), source.right(), source.y}, m_clipPixels,
               {&uploaded, {faded(tint.r), faded(tint.g), faded(tint.b), faded(kOpaque)}, blend});
    if (mayReplace && texture.m_decoding && m_list.added() > index) m_blendLater.emplace_back(index, &texture);
}

void Canvas::quad(Texture& texture, const Rect& source, const Rect& box, Color tint, float alpha, Blend blend) {
    quad(texture, source, Corners{{{box.x, box.y}, {box.right(), box.y}, {box.x, box.top()}, {box.right(), box.top()}}},
         tint, alpha, blend);
}

void Canvas::fill(const Rect& box, Color color) {
    quad(*m_white, {0, 0, 1, 1}, box, color);
}

unsigned Canvas::upload(const PixelsView& image) {
    const GLuint handle = createTexture(image);
    m_textures[handle] = {handle, {1.f / image.width, 1.f / image.height}, Coverage(image)};
    return handle;
}

bool Canvas::isOpaque(unsigned handle) const {
    const std::optional<Coverage>& coverage = m_textures.at(handle).coverage;
    return coverage && coverage->isOpaque();
}

unsigned Canvas::createInk(int width, int height) {
    const std::vector<uint8_t> clear(size_t(width) * height);
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    applyFilter(GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, clear.data());
    m_textures[handle] = {handle, {1.f / width, 1.f / height}, std::nullopt};
    m_textures[handle].isInk = true;
    return handle;
}

void Canvas::uploadInk(unsigned handle, int x, int y, const Image& part) {
    std::vector<uint8_t> coverage(size_t(part.width) * part.height);
    for (size_t pixel = 0; pixel < coverage.size(); ++pixel) coverage[pixel] = part.pixels[pixel * 4 + 3];
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_ALPHA, GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

std::vector<HeldTexture> Canvas::held() const {
    std::vector<HeldTexture> held;
    for (const auto& [handle, uploaded] : m_textures) {
        const Texture* file = uploaded.reloadable;
        held.push_back({file ? file->m_path : std::string(), bytesOf(uploaded), uploaded.isInk,
                        file && file->m_decoding, uploaded.lastUse == m_pass});
    }
    return held;
}

std::vector<HeldTexture> heldTextures() {
    return canvas().held();
}

void setOnPixelsLetGo(std::function<void()> call) {
    canvas().setOnPixelsLetGo(std::move(call));
}

Canvas& canvas() {
    static auto* instance = new Canvas;
    return *instance;
}

}  // namespace engine
