#include "QXSayDialog.h"

#include "Toolkit.h"
#include "engine/ScrollView.h"

REGISTER_CLASS(QXSayDialog, "QXSayDialog.ccbi");

using engine::Point;
using Direction = ESayDialogDirectionType;

namespace {

enum ChildTag { kTagUpperBubble = 1, kTagLabel = 2, kTagLowerBubble = 3 };

constexpr float kFadeSeconds = 0.25f;
constexpr float kReportDelay = 1;
constexpr float kSmallestFont = 9;
/// A text that passes through its bubble moves on a line in this time, after a rest at its first lines.
constexpr float kSecondsPerLine = 1.5f;
constexpr float kLineHeight = 1.25f;  ///< in sizes of type
constexpr float kRestBeforeReading = 2;
constexpr float kFarDown = 1e9f;
constexpr float kSlack = 0.5f;

bool isRight(Direction direction) {
    return direction == Direction::RightTop || direction == Direction::RightBottom;
}

bool isTop(Direction direction) {
    return direction == Direction::LeftTop || direction == Direction::RightTop;
}

}  // namespace

/// The label's box. A text longer than it is scrolled through: the first lines first, then on at a reading pace to the
/// last, or as the player drags it.
class QXSayDialog::TextWindow final : public engine::ScrollView {
public:
    explicit TextWindow(engine::Size view) : ScrollView(view) {}

    /// Shows the first lines, and stays there.
    void toFirstLines(float fontSize) {
        stop(m_reading);
        scrollTo({0, -kFarDown}, false);
        m_top = offset().y;
        m_seconds = m_top < 0 ? -m_top / (kLineHeight * fontSize) * kSecondsPerLine : 0;
    }

    /// What moving on from the first lines to the last takes.
    float readingSeconds() const { return m_seconds; }

    void moveOn(float rest) {
        if (m_seconds <= 0) return;
        stop(m_reading);
        m_reading = run(act::sequence({act::delay(rest), act::tween(m_seconds, [this](float t) {
                                           scrollTo({0, std::lerp(m_top, 0.f, t)}, false);
                                       })}));
    }

    bool onTouchBegan(const engine::Touch& touch) override {
        if (!ScrollView::onTouchBegan(touch)) return false;
        stop(m_reading);  // from now on at the player's own pace
        return true;
    }

private:
    engine::Ref<engine::Action> m_reading;
    float m_top = 0;
    float m_seconds = 0;
};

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
    m_pictureDesignSize = m_upperBubble->size();
    m_labelDesignBox = m_label->box();
    m_labelDesignOffset = m_label->position().x - m_upperBubble->position().x;
    m_data.fontSize = m_label->fontSize();

    // The window takes the label's place, and the label goes into it.
    const engine::Ref<engine::Node> label = engine::share(m_label);
    m_label->removeFromParent();
    m_window = add(engine::make<TextWindow>(m_labelDesignBox));
    m_window->setPlacedByCorner(false);
    m_window->setAnchor({0.5f, 0.5f});
    m_window->setClips(false);
    m_window->setContainer(label);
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
        bubble->setSize(m_pictureDesignSize);
        bubble->setScale(scale.x, scale.y);
        bubble->setPosition(m_data.size.centre());
    }
    m_window->setSize({m_labelDesignBox.width * scale.x, m_labelDesignBox.height * scale.y});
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
    m_window->setPosition(m_upperBubble->position() + Point{isRight(direction) ? -labelOffset : labelOffset, 0});
}

void QXSayDialog::fitText() {
    m_label->setSize({m_window->size().width, 0});
    m_label->setFontSize(m_data.fontSize);
    m_label->setText(m_data.text);
    while (m_label->size().height > m_window->size().height && m_label->fontSize() > kSmallestFont)
        m_label->setFontSize(m_label->fontSize() - 1);

    // The padding has room for one more line. A bubble of its own grows away from its point to hold a longer text,
    // padding and all, as far as the screen goes. One that a screen's layout places keeps its size, which the
    // controls around it count on.
    const float overflow = m_label->size().height - m_window->size().height;
    if (overflow > m_label->fontSize() && m_laidOut) grow(std::min(overflow, roomToGrow()));

    // Whatever the bubble still cannot hold, such as a notice of thousands of characters, passes through it whole.
    const engine::Size view = m_window->size();
    const float height = m_label->size().height;
    const bool scrolls = overflow > m_label->fontSize() && height > view.height + kSlack;
    m_label->setSize({view.width, scrolls ? height : view.height});
    m_window->setClips(scrolls);
    m_window->toFirstLines(m_label->fontSize());
    if (m_laidOut) return;  // it moves on as it fades in
    m_window->moveOn(kRestBeforeReading);
    if (scrolls)
        m_window->enableTouch(engine::kControlPriority);
    else
        m_window->setTouchEnabled(false);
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
    // The pictures grow in their middle slices: the tail and the corners keep their size.
    for (engine::Node* bubble : {m_upperBubble, m_lowerBubble}) {
        if (!bubble) continue;
        bubble->setSize({bubble->size().width, bubble->size().height + extra / bubble->scaleY()});
        bubble->setPosition(size().centre());
    }
    const engine::Size box = m_window->size();
    m_window->setSize({box.width, box.height + extra});
    m_window->setPosition({m_window->position().x, m_upperBubble->position().y});
}

void QXSayDialog::_showFadeInOut() {
    // The first lines rest for half the time, and the last for the other half.
    const float shown = m_data.time + m_window->readingSeconds();
    m_window->moveOn(m_data.time / 2);
    for (engine::Node* part : std::initializer_list<engine::Node*>{m_label, m_upperBubble, m_lowerBubble}) {
        if (!part) continue;
        part->stopActions();
        part->setOpacity(0);
        part->run(act::sequence({act::fadeIn(kFadeSeconds), act::delay(shown), act::fadeOut(kFadeSeconds)}));
    }
    stopActions();
    Later(this, shown + kReportDelay, [this] { FadeOut(); });
}
