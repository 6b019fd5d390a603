#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

}  // namespace

Atlas::Atlas(const Output& output)
    : border(output.kind == Output::Kind::Loose ? 0 : kBorder), corners(output.pictures.size()) {
    const auto& pictures = output.pictures;
    double area = 0;
    for (const Picture& picture : pictures) area += (picture.width + 2 * border) * (picture.height + 2 * border);
    const int shelfLength = std::min(static_cast<int>(std::sqrt(area) * 1.25), kLargestSide);

    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return pictures[index].height; });

    Corner next;
    for (const size_t index : order) {
        const int cellWidth = pictures[index].width + 2 * border;
        if (next.x + cellWidth > shelfLength) next = {0, height};
        corners[index] = {next.x + border, next.y + border};
        next.x += cellWidth;
        width = std::max(width, next.x);
        height = std::max(height, next.y + pictures[index].height + 2 * border);
    }
    if (std::max(width, height) > kLargestSide)
        output.place.fail(output.name + " outgrows " + std::to_string(kLargestSide) + " pixels; split it");
}

std::string sheetIndex(const Output& sheet, const Atlas& atlas) {
    std::string xml = "<sheet" + attribute("picture", sheet.name + ".png") + ">\n";
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Picture& frame = sheet.pictures[i];
        xml += "<frame" + attribute("name", frame.name) + box(frame, atlas.corners[i]);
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
