// Textures, the frames cut out of them, and the cache of both.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Lifetime.h"

namespace engine {

class PictureDecoding;

/// Pixels, top row first, four bytes each: red, green and blue multiplied by alpha, then alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Color colorAt(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
    bool savePng(const std::string& path) const;
};

/// A picture for the GPU. It gets there when it is first drawn, and again after the context was lost.
class Texture {
public:
    explicit Texture(Image image);
    /// The file is decoded when it is first drawn.
    Texture(std::string path, int width, int height);
    Texture(const Texture&) = delete;
    ~Texture();

    /// In pixels.
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }

    /// That of one pixel, counted from the top left; white outside the picture.
    Color colorAt(int x, int y);

private:
    friend class Canvas;
    friend class GlyphAtlas;

    /// Uploads it if need be.
    unsigned handle();
    /// Uploads what a worker has decoded, into the handle that was set aside for it.
    void finishDecoding();

    std::string m_path;
    Image m_image;
    unsigned m_handle = 0;
    unsigned m_context = 0;
    bool m_opaque = false;
    /// While its file is being decoded for the pass that first draws it.
    std::shared_ptr<PictureDecoding> m_decoding;
};

/// A part of a texture. An empty frame draws nothing.
struct Frame {
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Frame() = default;
    /// The whole texture.
    explicit Frame(Ref<Texture> texture);
    Frame(Ref<Texture> texture, Rect pixels) : texture(std::move(texture)), pixels(pixels) {}

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Frame& other) const { return texture == other.texture && pixels == other.pixels; }

    /// In points.
    Size size() const;
    /// A part of this frame, given in pixels from its top left corner.
    Frame part(Rect area) const { return {texture, {pixels.x + area.x, pixels.y + area.y, area.width, area.height}}; }

    Ref<Texture> texture;
    /// Measured from the texture's top left corner.
    Rect pixels;
    /// The border, in pixels, that keeps its size when the frame is stretched.
    Insets slice;
};

class Pictures {
public:
    /// "Sheet.plist:frame.png", a file name or a full path. What is missing or damaged is empty, and logged once.
    Frame frame(std::string_view name);
    Ref<Texture> texture(std::string_view file);

    /// Makes the next look-up read this file again.
    void forget(std::string_view file);
    /// Forgets all sheets, and the textures that nothing shows.
    void purge();

    /// Pixels to a point in picture files.
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }

private:
    using Sheet = std::map<std::string, Frame, std::less<>>;
    Sheet& sheet(std::string_view file);

    /// By the name that it was asked for; several names may lead to one file.
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> m_byPath;
    std::map<std::string, Sheet, std::less<>> m_sheets;
    float m_scale = 2;
};

Pictures& pictures();

/// A texture that the GPU holds, for an account of where memory goes.
struct HeldTexture {
    /// Empty for one that is not read from a file: a page of glyphs, a picture of the screen, one drawn by the game.
    std::string file;
    size_t bytes = 0;
    bool isGlyphPage = false;
    /// Of one whose file is being decoded: its pixels are in the game's memory, not yet the driver's.
    bool isDecoding = false;
    /// Whether the last pass drew it.
    bool drawnLast = false;
};
std::vector<HeldTexture> heldTextures();

/// Called as a pass ends, when pixels of at least a megabyte have been let go since the last call: those of pictures
/// decoded and uploaded, and textures deleted to make room, after idling or because nothing used them. A heap that
/// keeps what is freed may give its free pages back then.
void setOnPixelsLetGo(std::function<void()> call);

}  // namespace engine
