/*
 * Packs the pictures of an output into one sheet and writes the XML index that tells where they
 * lie. The constructor tries a range of widths, has arrange() fill each, and keeps the layout with
 * the smallest area. Corners stay in the order of the output's pictures, so the index functions
 * pair picture i with corner i. Large frames of a sheet take no room in it, and the index names a
 * file of their own for them.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace pack::art {
namespace {

constexpr int kBorder = 2;

std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

std::string attribute(const std::string& name, int value) {
    return attribute(name, std::to_string(value));
}

std::string box(const Picture& picture, const Atlas::Corner& corner) {
    return attribute("x", corner.x) + attribute("y", corner.y) + attribute("w", picture.width) +
           attribute("h", picture.height);
}

struct Room {
    int x, y, width, height;
};

struct Packing {
    std::vector<Atlas::Corner> corners;
    int width = 1, height = 1;
};

/// Tallest first, each into the highest room that holds it; what is left beside and below it becomes two more rooms.
Packing arrange(const Output& output, int border, int width) {
    const std::vector<Picture>& pictures = output.pictures;
    // Serves both as a height without limit and as the rank of a room that is too small, so such a
    // room is chosen only if none fits.
    constexpr int kEndless = 1 << 24;
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](size_t index) { return Atlas::standsAlone(output, pictures[index]); });
    // Falling height means that the room left beside a picture is tall enough for the later ones.
    // The sort is stable, so equal heights keep their order and the layout is repeatable.
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return pictures[index].height; });

    Packing packing{std::vector<Atlas::Corner>(pictures.size())};
    // Placing a picture in the full-width room leaves another full-width room below it, so the
    // width must be at least that of the widest picture with its borders.
    std::vector<Room> rooms{{0, 0, width, kEndless}};
    for (const size_t index : order) {
        const int across = pictures[index].width + 2 * border, down = pictures[index].height + 2 * border;
        const auto found = std::ranges::min_element(rooms, {}, [&](const Room& room) {
            return room.width >= across && room.height >= down ? room.y : kEndless;
        });
        // Copied, because the next two steps overwrite the room and may move the vector. With
        // border 2 and width 100, a 30 by 20 picture takes 34 by 24 at the top left: beside it
        // remains 66 by 24 from x = 34, below it the full 100 from y = 24.
        const Room room = *found;
        *found = {room.x + across, room.y, room.width - across, down};
        rooms.push_back({room.x, room.y + down, room.width, room.height - down});
        packing.corners[index] = {room.x + border, room.y + border};
        packing.width = std::max(packing.width, room.x + across);
        packing.height = std::max(packing.height, room.y + down);
    }
    return packing;
}

}  // namespace

Atlas::Atlas(const Output& output) : border(output.kind == Output::Kind::Loose ? 0 : kBorder) {
    constexpr int kWidthStep = 16;
    int widest = 1;
    for (const Picture& picture : output.pictures)
        if (!standsAlone(output, picture)) widest = std::max(widest, picture.width + 2 * border);

    // The whole sheet takes memory, and time to load, so the width that wastes least is searched for.
    std::optional<Packing> best;
    for (int tried = widest; tried <= kLargestSide; tried += kWidthStep) {
        Packing packing = arrange(output, border, tried);
        // The height is checked before the areas are multiplied, which keeps the product within an
        // int. On equal areas the narrower sheet stays.
        if (packing.height <= kLargestSide && (!best || packing.width * packing.height < best->width * best->height))
            best = std::move(packing);
    }
    // No width was tried if the widest picture is already too wide, and none was kept if all
    // layouts were too tall. The lines below need fail() not to return.
    if (!best) output.place.fail(output.name + " outgrows " + std::to_string(kLargestSide) + " pixels; split it");
    corners = std::move(best->corners);
    width = best->width;
    height = best->height;
}

bool Atlas::standsAlone(const Output& output, const Picture& picture) {
    // Layout and index both ask this function, so they agree on which frames are left out. A frame
    // of 256 by 64 is exactly at the limit and stands alone.
    constexpr int kLargeArea = 128 * 128;
    return output.kind == Output::Kind::Sheet && picture.width * picture.height >= kLargeArea;
}

std::string sheetIndex(const Output& sheet, const Atlas& atlas) {
    std::string xml = "<sheet" + attribute("picture", sheet.name + ".png") + ">\n";
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Picture& frame = sheet.pictures[i];
        xml += "<frame" + attribute("name", frame.name) + box(frame, atlas.corners[i]);
        // The corner of such a frame was never set, so its box reads x = 0, y = 0, which is its
        // place in its own file.
        if (Atlas::standsAlone(sheet, frame)) xml += attribute("picture", Atlas::ownFile(sheet, frame));
        if (frame.slice) {
            std::string insets;
            for (const int inset : *frame.slice) insets += (insets.empty() ? "" : " ") + std::to_string(inset);
            xml += attribute("slice", insets);
        }
        xml += "/>\n";
    }
    return xml + "</sheet>\n";
}

std::string fontIndex(const Output& font, const Atlas& atlas) {
    // The first glyph speaks for the line height, as the catalog gives all glyphs of a font the
    // same one. It also drops fonts without glyphs, so front() has something to return.
    std::string xml =
        "<font" + attribute("picture", font.name + ".png") + attribute("line", font.pictures.front().height) + ">\n";
    for (size_t i = 0; i < font.pictures.size(); ++i) {
        const Picture& glyph = font.pictures[i];
        xml += "<glyph" + attribute("code", static_cast<int>(glyph.code)) + box(glyph, atlas.corners[i]) +
               attribute("advance", glyph.advance) + "/>\n";
    }
    return xml + "</font>\n";
}

}  // namespace pack::art
