#include "QXSayDialog.h"

#include "Proportion.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSayDialog, "QXSayDialog.ccbi");

using engine::Point;
using Direction = ESayDialogDirectionType;

namespace {

enum ChildTag { kTagUpperBubble = 1, kTagLabel = 2, kTagLowerBubble = 3 };

constexpr float kFadeSeconds = 0.25f;
constexpr float kReportDelay = 1;
constexpr float kSmallestFont = 9;
constexpr size_t kKeptPercent = 95;

bool isRight(Direction direction) {
    return direction == Direction::RightTop || direction == Direction::RightBottom;
}

bool isTop(Direction direction) {
    return direction == Direction::LeftTop || direction == Direction::RightTop;
}

}  // namespace

engine::Ref<QXSayDialog> QXSayDialog::SayWord(const SShowSayDialogData& data) {
    auto bubble = LoadLayout<QXSayDialog>();
    if (!bubble) return nullptr;
    bubble->m_data = data;
    bubble->attach();
    return bubble;
}

engine::Ref<QXSayDialog> QXSayDialog::SayAt(const engine::Node* node, std::string text, engine::Size size) {
    return SayWord({.text = std::move(text), .point = node->positionInWorld(), .size = size});
}

void QXSayDialog::configure(engine::Properties& properties) {
    Layer::configure(properties);
    properties.read("tail", m_data.direction, {"", "left-top", "left-bottom", "right-top", "right-bottom"});

    // A layout may give these, but a bubble casts no shadow of its own.
    int ignored = 0;
    properties.read("shadowOffsetX", ignored);
    properties.read("shadowOffsetY", ignored);
}

void QXSayDialog::addChild(engine::Ref<engine::Node> child) {
    Layer::addChild(child);
    switch (child->tag()) {
        case kTagUpperBubble: m_upperBubble = child.get(); break;
        case kTagLowerBubble: m_lowerBubble = child.get(); break;
        case kTagLabel: m_label = childByTag<engine::Label>(kTagLabel); break;
    }
}

void QXSayDialog::onLoaded() {
    m_designSize = size();
    m_labelDesignBox = m_label->box();
    m_labelDesignOffset = m_label->position().x - m_upperBubble->position().x;
    m_data.fontSize = m_label->fontSize();
    face(m_data.direction, m_labelDesignOffset);
}

void QXSayDialog::onEnter() {
    if (!m_data.startsOnEnter) return;
    _resetFromData();
    _showFadeInOut();
}

void QXSayDialog::attach() {
    if (m_data.parent)
        m_data.parent->add(engine::share(this), ZOrder::Bubble);
    else
        AddToScene(engine::share(this), ZOrder::Bubble);
}

void QXSayDialog::ShowWord(std::string_view text) {
    setText(text);
    removeFromParent();
    attach();
    _showFadeInOut();
}

void QXSayDialog::SetSayPosition(Point point) {
    m_data.point = point;
    _resetFromData();
}

void QXSayDialog::setText(std::string_view text) {
    m_data.text = std::string(text);
    fitText();
}

void QXSayDialog::FadeOut() {
    const engine::Ref<QXSayDialog> self = engine::share(this);  // the delegate may hold the last reference
    if (m_data.delegate) m_data.delegate->OnSayDialogEnd();
    stopActions();
    removeFromParent();
}

Direction QXSayDialog::direction() const {
    if (m_data.direction != Direction::ByQuadrant) return m_data.direction;
    const Point point = m_data.parent ? m_data.parent->toWorld(m_data.point) : m_data.point;
    const Point centre = engine::director().designSize().centre();
    if (point.x < centre.x) return point.y < centre.y ? Direction::LeftBottom : Direction::LeftTop;
    return point.x > centre.x && point.y > centre.y ? Direction::RightTop : Direction::RightBottom;
}

void QXSayDialog::_resetFromData() {
    m_laidOut = true;
    const Direction corner = direction();
    const Point scale{m_data.size.width / m_designSize.width, m_data.size.height / m_designSize.height};
    setSize(m_data.size);
    setAnchor({isRight(corner) ? 1.f : 0.f, isTop(corner) ? 1.f : 0.f});
    setPosition(m_data.point);
    for (engine::Node* bubble : {m_upperBubble, m_lowerBubble}) {
        if (!bubble) continue;
        bubble->setScale(scale.x, scale.y);
        bubble->setPosition(m_data.size.centre());
    }
    m_label->setSize({m_labelDesignBox.width * scale.x, m_labelDesignBox.height * scale.y});
    face(corner, m_labelDesignOffset * scale.x);
    fitText();
}

/// The pictures have their tails on the left. They are mirrored; the text only moves aside.
void QXSayDialog::face(Direction direction, float labelOffset) {
    const bool upper = isTop(direction) || direction == Direction::ByQuadrant;
    for (engine::Node* bubble : {m_upperBubble, m_lowerBubble}) {
        if (!bubble) continue;
        bubble->setVisible(upper == (bubble == m_upperBubble));
        bubble->setRotationY(isRight(direction) ? kMirrored : 0);
    }
    m_label->setPosition(m_upperBubble->position() + Point{isRight(direction) ? -labelOffset : labelOffset, 0});
}

void QXSayDialog::fitText() {
    const engine::Size box = m_label->box();
    m_label->setSize({box.width, 0});
    m_label->setFontSize(m_data.fontSize);
    m_label->setText(m_data.text);
    while (m_label->size().height > box.height && m_label->fontSize() > kSmallestFont)
        m_label->setFontSize(m_label->fontSize() - 1);

    // The padding has room for one more line. A longer text, such as a server's notice, is said whole: a bubble of
    // its own grows away from its point to hold it, padding and all, as far as the screen goes. One that a screen's
    // layout places keeps its size, which the controls around it count on.
    const float overflow = m_label->size().height - box.height;
    m_label->setSize(box);
    if (overflow > m_label->fontSize() && m_laidOut) grow(std::min(overflow, roomToGrow()));
    cutToFit();
}

/// Only a text that no bubble on the screen could hold is cut, such as a notice of thousands of characters.
void QXSayDialog::cutToFit() {
    const engine::Size box = m_label->box();
    m_label->setSize({box.width, 0});
    std::u32string kept = engine::decodeUtf8(m_data.text);
    while (m_label->size().height > box.height + m_label->fontSize() && !kept.empty()) {
        kept.resize(kept.size() * kKeptPercent / kPercent);
        std::string text;
        for (const char32_t code : kept) text += engine::encodeUtf8(code);
        m_label->setText(text + "……");
    }
    m_label->setSize(box);
}

float QXSayDialog::roomToGrow() const {
    const float screen = engine::director().designSize().height;
    const float at = positionInWorld().y, share = anchor().y;
    const float tallest = share >= 1   ? at
                          : share <= 0 ? screen - at
                                       : std::min(at / share, (screen - at) / (1 - share));
    return std::max(0.f, tallest - size().height);
}

void QXSayDialog::grow(float extra) {
    const engine::Size before = size();
    setSize({before.width, before.height + extra});
    for (engine::Node* bubble : {m_upperBubble, m_lowerBubble}) {
        if (!bubble) continue;
        bubble->setScaleY(bubble->scaleY() * size().height / before.height);
        bubble->setPosition(size().centre());
    }
    const engine::Size box = m_label->box();
    m_label->setSize({box.width, box.height + extra});
    m_label->setPosition({m_label->position().x, m_upperBubble->position().y});
}

void QXSayDialog::_showFadeInOut() {
    for (engine::Node* part : std::initializer_list<engine::Node*>{m_label, m_upperBubble, m_lowerBubble}) {
        if (!part) continue;
        part->stopActions();
        part->setOpacity(0);
        part->run(act::sequence({act::fadeIn(kFadeSeconds), act::delay(m_data.time), act::fadeOut(kFadeSeconds)}));
    }
    stopActions();
    Later(this, m_data.time + kReportDelay, [this] { FadeOut(); });
}
