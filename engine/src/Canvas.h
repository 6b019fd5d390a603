// The one place that speaks OpenGL ES: it gathers a picture's textured quads, then draws them in batches.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "DrawList.h"

namespace engine {

class Canvas {
public:
    /// Corners in the order bottom left, bottom right, top left, top right.
    using Corners = DrawList::Corners;

    /// Draws `paint`'s quads, given in `points`, over the whole of the platform's surface.
    void drawToSurface(Size points, Size pixels, const std::function<void()>& paint);
    Image drawToImage(Size points, Size pixels, uint8_t groundAlpha, const std::function<void()>& paint);
    /// The same into a texture that stays on the GPU, with nothing read back. Null with no context; blank after a lost
    /// one.
    Ref<Texture> drawToTexture(Size points, Size pixels, uint8_t groundAlpha, const std::function<void()>& paint);

    /// `source` is in pixels from the texture's top left corner; a negative extent flips it.
    void quad(Texture& texture, const Rect& source, const Corners& corners, Color tint, float alpha, Blend blend);
    void quad(Texture& texture, const Rect& source, const Rect& box, Color tint, float alpha = 1,
              Blend blend = Blend::Normal);
    void fill(const Rect& box, Color color);

    /// In world points.
    const Rect& clip() const { return m_clip; }
    void setClip(const Rect& clip);

    Point pixelsPerPoint() const { return m_density; }

    /// Counts the graphics contexts that there have been; what was made in another one is gone.
    unsigned context() const { return m_context; }
    void contextWasLost();
    /// The scene that passes draw from now on, and those under it on the stack, which may be shown again at any moment:
    /// what they have drawn is kept. What another drew may be let go once it has idled.
    void sceneChanged(const void* running, std::vector<const void*> onStack) {
        m_scene = running;
        m_scenesOnStack = std::move(onStack);
    }

    unsigned upload(const Image& image) { return upload(PixelsView::of(image)); }
    unsigned upload(const PixelsView& image);
    /// Of an uploaded picture whose pixels have not changed since.
    bool isOpaque(unsigned handle) const;
    /// A clear texture for white ink of varying coverage, such as text, in one byte a pixel where others take four.
    unsigned createInk(int width, int height);
    /// White ink, as `Image` holds it, into such a texture.
    void uploadInk(unsigned handle, int x, int y, const Image& part);
    /// Safe at any time, even with no context.
    void release(unsigned handle);
    /// Gives pixels to a handle that was set aside for a texture being decoded. Its coverage is found if not given.
    void define(unsigned handle, const PixelsView& image, std::optional<Coverage> coverage);
    /// Of a texture that dies while it is being decoded.
    void forgetDecoding(const Texture& texture);

    std::vector<HeldTexture> held() const;
    void setOnPixelsLetGo(std::function<void()> call) { m_onPixelsLetGo = std::move(call); }

    /// Those of the node being drawn.
    Transform transform;
    float opacity = 1;

private:
    static constexpr size_t kBatchQuads = 1024;

    bool prepare();
    void drawPass(Size points, Size pixels, bool upsideDown, uint8_t groundAlpha, const std::function<void()>& paint);
    void draw(const DrawList::Batch& batch);
    GpuTexture& resident(Texture& texture);
    bool decodeAside(Texture& texture);
    void finishDecoding();
    void makeRoom(size_t bytes);
    void letGoOfIdle();
    void deleteTexture(unsigned handle);

    DrawList m_list;
    std::unordered_map<unsigned, GpuTexture> m_textures;
    GpuTexture* m_lastTexture = nullptr;
    std::vector<uint16_t> m_indices;
    std::vector<unsigned> m_released;
    std::unique_ptr<Texture> m_white;
    /// The pictures from files that this pass draws for the first time, decoded side by side until it is laid out.
    std::vector<Texture*> m_decoding;
    size_t m_decodingBytes = 0;
    /// Pixels uploaded or deleted since the heap was last told.
    size_t m_letGoBytes = 0;
    std::function<void()> m_onPixelsLetGo;
    /// Quads that need no blending if their picture, still being decoded, turns out opaque.
    std::vector<std::pair<size_t, const Texture*>> m_blendLater;

    uint64_t m_pass = 0;
    /// Never read through: they only tell scenes apart.
    const void* m_scene = nullptr;
    std::vector<const void*> m_scenesOnStack;
    double m_passSeconds = 0;
    unsigned m_context = 1;
    unsigned m_program = 0, m_inkProgram = 0;
    Size m_pixels;
    Point m_density{2, 2};
    Rect m_clip;
    Edges m_clipPixels;
    bool m_upsideDown = false;
    /// Within the drawing of a pass's batches.
    unsigned m_boundTexture = 0;
    bool m_drawingInk = false;
    std::optional<Blend> m_blend;
};

Canvas& canvas();

}  // namespace engine
