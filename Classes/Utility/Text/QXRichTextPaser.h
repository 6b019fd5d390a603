// Turns the mark-up of chat lines and logs into runs of text and pictures:
//     <label color='#FF55FF11' size='12' font='...' link='card:7'>words and #xiao#</label><label>more</label>
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QXLinkLayer;
namespace engine {
class Node;
}

namespace Utility {

struct SLabelComponent {
    enum Type { Text = 1, Picture = 2 };
    static constexpr int kNoLink = -1;

    Type type = Text;
    std::string fontName;  // "", like a colour or a size of 0, means the label's own
    uint32_t color = 0;    // 0xAARRGGBB
    int fontSize = 0;
    std::string text;  // of a picture, its name
    int linkIndex = kNoLink;
    engine::Node* node = nullptr;  // these two are for the label to fill in
    QXLinkLayer* linkLayer = nullptr;
    float order = 0;  // the number of its element, and a hundredth more for each piece split off it
};

struct SLinkComponent {
    std::string link;  // "kind:value"
    std::vector<QXLinkLayer*> layers;
};

class QXRichTextPaser {
public:
    /// Replaces both lists. After a mark-up error, the elements before it remain. Always returns 1.
    int PaserText(const std::string& text);

    /// A copy with a closing NUL, in which angle brackets outside the label tags are '*'. It cannot tell a player's
    /// "</label>" from a real one: put outside text through `EscapeMarkup`.
    static void FixText(const std::string& text, std::vector<char>& out);

    /// Splits the "#name#" picture codes out of the text runs and drops empty runs. Always returns 1.
    int FixPicture();

    std::vector<SLinkComponent> links;
    std::vector<SLabelComponent> labels;
};

}  // namespace Utility
