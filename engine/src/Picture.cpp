/*
 * Finds pictures by name, shares them as textures and brings their pixels to the canvas when they
 * are needed. A name leads to a whole file or to a frame of a sheet, and both end in a texture
 * that is looked up by name, then by path, then opened. Opening an intact PNG reads just its size;
 * the pixels are decoded when a handle or a colour is asked for, first by the plain reader and
 * then by the general one. Handles belong to one canvas context and are made again when it
 * changes.
 */
#include "engine/Picture.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "Canvas.h"
#include "PictureDecoding.h"
#include "PlainPng.h"
#include "engine/Element.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kSheetMark = ".plist:";

/// Other players choose what their head pictures hold, so the library's rarer decoders are kept out of it.
SDL_Surface* loadPngOrJpeg(const std::string& path) {
    // Neither the format tests nor the loaders close the stream, so it is closed here after either
    // outcome.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = IMG_isPNG(file) ? IMG_LoadPNG_RW(file) : IMG_isJPG(file) ? IMG_LoadJPG_RW(file) : nullptr;
    SDL_RWclose(file);
    return surface;
}

std::optional<DecodedPicture> decode(const std::string& path) {
    if (std::optional<DecodedPicture> plain = readPlainPng(files().read(path).value_or(""))) return plain;
    Surface surface(loadPngOrJpeg(path), SDL_FreeSurface);
    if (surface && std::max(surface->w, surface->h) > kLargestSide) return std::nullopt;
    // premultiply() takes four bytes a pixel in the order red, green, blue, alpha, so JPEGs and
    // palette pictures are converted first.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    DecodedPicture image{surface->w, surface->h,
                         std::make_unique_for_overwrite<uint8_t[]>(size_t(surface->w) * surface->h * 4)};
    // Rows of a surface lie `pitch` bytes apart, which may include padding; those of the result
    // are packed tightly.
    for (int y = 0; y < image.height; ++y)
        premultiply(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                    &image.pixels[size_t(y) * image.width * 4], image.width);
    return image;
}

bool isOpaque(const Image& image) {
    const uint8_t* end = image.pixels.data() + image.pixels.size();
    for (const uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4)
        if (pixel[3] != kOpaque) return false;
    return true;
}

/// A PNG that has its beginning and its end tells its size without being decoded.
Ref<Texture> open(const std::string& path) {
    // Just both ends are read. In a file too short for them a read or seek fails, the tail stays
    // zero and the file goes to decode().
    std::ifstream file(path, std::ios::binary);
    char head[kPngHeadBytes] = {}, tail[8] = {};
    file.read(head, sizeof head).seekg(-std::streamoff(sizeof tail), std::ios::end).read(tail, sizeof tail);
    const std::optional<PngSize> size = readPngSize({head, sizeof head});
    if (size && !size->isSane()) return nullptr;
    // A PNG closes with the name IEND and a four-byte checksum, hence the first half of the tail.
    // Such a texture keeps its path and no pixels; anything else is decoded now and keeps pixels
    // but no path.
    if (size && std::string_view(tail, 4) == "IEND") return make<Texture>(path, size->width, size->height);

    const std::optional<DecodedPicture> image = decode(path);
    return image ? make<Texture>(image->copy()) : nullptr;
}

}  // namespace

Color Image::colorAt(int x, int y) const {
    // x must lie within the row: at() catches just an index past the last pixel, and an x equal to
    // the width would read from the next row.
    const uint8_t* pixel = &pixels.at((size_t(y) * width + x) * 4);
    return {pixel[0], pixel[1], pixel[2]};
}

uint8_t Image::alphaAt(int x, int y) const {
    return pixels.at((size_t(y) * width + x) * 4 + 3);
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, and saving only reads them, which is
    // why the const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(Image image) : m_image(std::move(image)), m_opaque(isOpaque(m_image)) {}

Texture::Texture(std::string path, int width, int height) : m_path(std::move(path)), m_image{width, height, {}} {}

// A handle from an earlier context means nothing in the present one, so it is released only if the
// two match.
Texture::~Texture() {
    if (m_decoding) canvas().forgetDecoding(*this);
    if (m_context == canvas().context()) canvas().release(m_handle);
}

// The first call on a texture opened by path decodes the file and keeps a copy for later calls.
// White stands for a point outside the picture or a file that can't be decoded.
Color Texture::colorAt(int x, int y) {
    if (const std::optional<DecodedPicture> image = m_image.pixels.empty() ? decode(m_path) : std::nullopt)
        m_image = image->copy();
    const bool inside = x >= 0 && y >= 0 && x < m_image.width && y < m_image.height;
    return m_image.pixels.empty() || !inside ? kWhite : m_image.colorAt(x, y);
}

// Uploads once per context. A texture with a path is decoded again for a new context, one without
// is uploaded from its own pixels, and a picture with no pixels to show becomes a single
// transparent one.
unsigned Texture::handle() {
    if (m_context == canvas().context()) return m_handle;
    m_context = canvas().context();
    if (m_path.empty() && m_image.pixels.empty()) return m_handle = canvas().upload({1, 1, {0, 0, 0, 0}});
    if (m_path.empty()) return m_handle = canvas().upload(m_image);

    const std::optional<DecodedPicture> image = decode(m_path);
    if (!image) logError("damaged picture: %s", m_path.c_str());
    m_handle = image ? canvas().upload(image->view()) : canvas().upload({1, 1, {0, 0, 0, 0}});
    m_opaque = canvas().isOpaque(m_handle);  // found as it was uploaded, with no pass of its own
    return m_handle;
}

void Texture::finishDecoding() {
    // Clearing m_decoding tells the destructor that there is nothing left to forget. take() may
    // decode on this thread or wait for a worker.
    PictureDecoding::Result decoded = std::exchange(m_decoding, nullptr)->take();
    const bool isPlain = decoded.picture.has_value();
    // What is not of the packer's kind, such as a downloaded head picture, the general reader has.
    const std::optional<DecodedPicture> image = isPlain ? std::move(decoded.picture) : decode(m_path);
    if (!image) logError("damaged picture: %s", m_path.c_str());
    static constexpr uint8_t kClear[4] = {};
    canvas().define(m_handle, image ? image->view() : PixelsView{1, 1, kClear},
                    isPlain ? std::move(decoded.coverage) : std::nullopt);
    m_opaque = canvas().isOpaque(m_handle);
}

Frame::Frame(Ref<Texture> whole) : texture(std::move(whole)) {
    if (texture) pixels = {0, 0, float(texture->width()), float(texture->height())};
}

// Pixels over the scale: 200 pixels at a scale of 2 measure 100.
Size Frame::size() const {
    return {pixels.width / pictures().scale(), pixels.height / pictures().scale()};
}

Frame Pictures::frame(std::string_view name) {
    const size_t mark = name.find(kSheetMark);
    if (mark == std::string_view::npos) return Frame(texture(name));

    // In "ui.plist:ok" the mark is at 2 and the colon at 8, which gives the sheet "ui.plist" and
    // the frame "ok".
    const size_t colon = mark + kSheetMark.size() - 1;
    Sheet& frames = sheet(name.substr(0, colon));
    const std::string_view frameName = name.substr(colon + 1);
    if (const auto found = frames.find(frameName); found != frames.end()) return found->second;
    if (frames.empty()) return {};  // the sheet itself was reported
    logError("missing picture: %s", std::string(name).c_str());
    // This stores an empty frame under the name, so a missing one is logged once and then found.
    return frames[std::string(frameName)];
}

Ref<Texture> Pictures::texture(std::string_view file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) return found->second;
    const std::string path = files().find(file);
    // A file asked for by its name and by its full path is one texture, not two that each hold its pixels.
    Ref<Texture> texture = path.empty() ? nullptr : m_byPath[path].lock();
    if (!texture && !path.empty()) m_byPath[path] = texture = open(path);
    if (!texture) logError("%s picture: %s", path.empty() ? "missing" : "damaged", std::string(file).c_str());
    // Failures are stored as null too, so that later requests neither search for the file nor log
    // it again.
    return m_textures[std::string(file)] = texture;
}

Pictures::Sheet& Pictures::sheet(std::string_view file) {
    if (const auto found = m_sheets.find(file); found != m_sheets.end()) return found->second;
    // The entry is made before reading, so a sheet that fails stays as an empty one and is not
    // read again.
    Sheet& frames = m_sheets[std::string(file)];

    const std::optional<Element> root = Element::parseXml(files().read(file).value_or(""));
    const std::string* picture = root ? root->find("picture") : nullptr;
    if (!picture) logError("missing or damaged sheet: %s", std::string(file).c_str());
    const Ref<Texture> whole = picture ? texture(*picture) : nullptr;
    if (!whole) return frames;

    for (const Element& entry : root->children) {
        const std::string* ownPicture = entry.find("picture");
        Frame frame(ownPicture ? texture(*ownPicture) : whole,
                    {entry.number("x"), entry.number("y"), entry.number("w"), entry.number("h")});
        if (const std::string* slice = entry.find("slice")) {
            auto& [left, top, right, bottom] = frame.slice;
            std::sscanf(slice->c_str(), "%f %f %f %f", &left, &top, &right, &bottom);
        }
        // Entries without a name are dropped, and a repeated name replaces the earlier frame.
        if (const std::string* name = entry.find("name")) frames[*name] = std::move(frame);
    }
    return frames;
}

void Pictures::forget(std::string_view file) {
    const auto found = m_textures.find(file);
    if (found != m_textures.end() && found->second)
        std::erase_if(m_textures, [texture = found->second](const auto& entry) { return entry.second == texture; });
    m_textures.erase(std::string(file));
    m_byPath.erase(files().find(file));
    m_sheets.erase(std::string(file));
}

void Pictures::purge() {
    // Frames in the sheets hold their textures, so they must go before the uses are counted.
    m_sheets.clear();
    std::map<const Texture*, long> names;
    for (const auto& [name, texture] : m_textures) ++names[texture.get()];
    // A texture under two names with a use count of 2 is held by this map alone and goes; one more
    // holder makes 3 and keeps it. Null entries go as well, so missing files are looked for again.
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.use_count() <= names[entry.second.get()]; });
    std::erase_if(m_byPath, [](const auto& entry) { return entry.second.expired(); });
}

Pictures& pictures() {
    static auto* instance = new Pictures;
    return *instance;
}

}  // namespace engine
