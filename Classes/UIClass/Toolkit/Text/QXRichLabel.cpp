/*
 * Turns mark-up into a row of child nodes and answers taps on its links. Every change that asks
 * for a relayout goes through `_updateChilds`, which drops the children, parses the text into
 * runs, makes a node for each run and then places them. The parser's runs and links keep plain
 * pointers to those children, and the link handlers use them to get from a touched area to its
 * link, so children and runs must be rebuilt together.
 */
#include "QXRichLabel.h"

#include "QXNodeLoaderLibrary.h"
#include "SpriteHelpers.h"
#include "engine/Label.h"

REGISTER_CLASS(QXRichLabel);

using Utility::SLabelComponent;
using Utility::SLinkComponent;

namespace {

constexpr engine::Color kLinkBlue{0, 0, 255};
constexpr uint8_t kLinkLit = 100;

// The room a node takes in the row: a picture 40 wide at scale 0.5 takes 20.
float widthOf(const engine::Node& node) {
    return node.size().width * node.scaleX();
}

}  // namespace

engine::Ref<QXRichLabel> QXRichLabel::CreateLabel(const std::string& markup, int horizontal, int vertical) {
    auto label = engine::make<QXRichLabel>();
    // Only the second call lays out, so the runs are built once, with text and alignment both set.
    label->SetString(markup, false);
    label->SetAlign(horizontal, vertical, true);
    return label;
}

void QXRichLabel::SetString(const std::string& markup, bool relayout) {
    m_strText = markup;
    if (relayout) _updateChilds();
}

void QXRichLabel::SetAlign(int horizontal, int vertical, bool relayout) {
    m_iAlignH = horizontal;
    m_iAlignV = vertical;
    if (relayout) _updateChilds();
}

void QXRichLabel::SetAutoBroke(bool autoBroke, bool relayout) {
    m_bAutoBroke = autoBroke;
    if (relayout) _updateChilds();
}

void QXRichLabel::SetDefaultFont(const std::string& name, int size, bool relayout) {
    m_defaultFont = name;
    m_defaultFontSize = size;
    if (relayout) _updateChilds();
}

void QXRichLabel::SetDefaultColor(uint32_t argb, bool relayout) {
    m_defaultColor = argb;
    if (relayout) _updateChilds();
}

void QXRichLabel::SetPicScale(float scale, bool relayout) {
    m_pictureScale = scale;
    if (relayout) _updateChilds();
}

void QXRichLabel::configure(engine::Properties& properties) {
    Layer::configure(properties);
    properties.read("m_strText", m_strText);
    properties.read("m_iAlignH", m_iAlignH);
    properties.read("m_iAlignV", m_iAlignV);
    properties.read("m_bAutoBroke", m_bAutoBroke);
    properties.read("font-size", m_defaultFontSize);
}

void QXRichLabel::_updateChilds() {
    removeChildren();
    m_textWidth = 0;
    m_parser.PaserText(m_strText);
    for (SLabelComponent& run : m_parser.labels) {
        const engine::Ref<engine::Node> node = makeNode(run);
        // A picture whose frame is not found is left out: it adds no width, and `placeRuns` passes
        // over it.
        if (!node) continue;
        run.node = node.get();
        // Needs `run.node`, whose size it copies, and comes before the node is added so that the
        // highlight lies beneath the run.
        if (run.linkIndex != SLabelComponent::kNoLink) addLinkArea(run);
        add(node);
        m_textWidth += widthOf(*node);
    }
    placeRuns();
}

// Fills the run's missing colour, font and size from the defaults, in the run itself. A colour of
// 0 counts as missing, so it cannot be used to ask for an invisible run.
engine::Ref<engine::Node> QXRichLabel::makeNode(SLabelComponent& run) const {
    if (run.color == 0) run.color = m_defaultColor;
    engine::Ref<engine::Node> node;
    if (run.type == SLabelComponent::Text) {
        if (run.fontName.empty()) run.fontName = m_defaultFont;
        if (run.fontSize == 0) run.fontSize = m_defaultFontSize;
        // Without both a name and a size the fallback size is used: after `SetDefaultFont("", 20)`
        // a run with no font of its own is set at 12, not 20.
        const bool hasFont = !run.fontName.empty() && run.fontSize > 0;
        node = engine::make<engine::Label>(run.text, float(hasFont ? run.fontSize : kFallbackFontSize));
        node->setColor(engine::Color::fromHex(run.color));
    } else {
        const engine::Frame frame = Utility::CreateSpriteFrameFromName(run.text);
        if (!frame) return nullptr;
        node = engine::make<engine::Sprite>(frame);
        node->setScale(m_pictureScale);
    }
    // The colour's top byte is the opacity, for text and pictures alike: 0x80FF0000 gives 128.
    node->setOpacity(uint8_t(run.color >> 24));
    return node;
}

void QXRichLabel::addLinkArea(SLabelComponent& run) {
    QXLinkLayer* area = add(QXLinkLayer::create());
    area->setColor(kLinkBlue);
    // Invisible until `light` raises the opacity during a press.
    area->setOpacity(0);
    area->setSize(run.node->size());
    area->setScale(run.node->scaleX());
    area->setPlacedByCorner(false);
    area->delegate = this;
    run.linkLayer = area;
    m_parser.links[run.linkIndex].layers.push_back(area);
}

void QXRichLabel::placeRuns() {
    const float spare = size().width - m_textWidth;
    const engine::Point anchor{0, m_iAlignH == kCentre ? 0.5f : 0};
    // In a label 200 wide, a text of 150 leaves 50 to spare and starts at 25 when centred or at 50
    // when set right. A text of 260 gives -60, so it starts at -30 or -60 and runs out over the
    // label's edges.
    engine::Point pen{m_iAlignH == kCentre ? spare / 2 : m_iAlignH == kRight ? spare : 0, size().height * anchor.y};
    for (const SLabelComponent& run : m_parser.labels) {
        if (!run.node) continue;
        // A run and its link area get the same anchor and position, and so cover each other.
        for (engine::Node* node : std::initializer_list<engine::Node*>{run.node, run.linkLayer}) {
            if (!node) continue;
            node->setAnchor(anchor);
            node->setPosition(pen);
        }
        pen.x += widthOf(*run.node);
    }
}

const SLinkComponent* QXRichLabel::linkOf(const QXLinkLayer* area) const {
    const auto run = std::find_if(m_parser.labels.begin(), m_parser.labels.end(),
                                  [area](const SLabelComponent& each) { return each.linkLayer == area; });
    // The index is valid here because only runs with a link are given an area.
    return run == m_parser.labels.end() ? nullptr : &m_parser.links[run->linkIndex];
}

void QXRichLabel::light(const QXLinkLayer* area, uint8_t opacity) {
    // One link may span several runs, so all its pieces light up together, whichever was pressed.
    if (const SLinkComponent* link = linkOf(area))
        for (QXLinkLayer* piece : link->layers) piece->setOpacity(opacity);
}

void QXRichLabel::onLinkPressDown(QXLinkLayer* area) {
    light(area, kLinkLit);
}

void QXRichLabel::onLinkPressUp(QXLinkLayer* area) {
    light(area, 0);
}

void QXRichLabel::onLinkClick(QXLinkLayer* area) {
    const SLinkComponent* link = linkOf(area);
    if (link && delegate) delegate->onLinkerClick(std::string(link->link));  // a copy: the delegate may set a new text
}
