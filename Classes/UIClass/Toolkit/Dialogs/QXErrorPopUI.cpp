/*
 * Builds a toast from its layout, colours it, fits its strip to the text and adds it to a parent
 * or the running scene. The show calls all go through create, which stores the stay time before
 * the toast is added, because onEnter reads it. From then on a single action sequence slides the
 * toast in, holds it, slides it out and removes it, so no caller has to keep it.
 */
#include "QXErrorPopUI.h"

#include "QXErrorDictory.h"
#include "Toolkit.h"

REGISTER_CLASS(QXErrorPopUI, "QXErrorPopUI.ccbi");

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kSlidePeriod = 0.5f;
/// Room beside the text inside the strip, the strip's least width, and the rim of its well.
constexpr float kTextRoom = 20, kNarrowestStrip = 160, kWellRim = 2;

engine::Color ColorOf(EPopMsgType type) {
    constexpr engine::Color kRed{255, 100, 100}, kGreen{50, 255, 50}, kYellow{255, 255, 50};
    return type == EPopMsgType::Success ? kGreen : type == EPopMsgType::Hint ? kYellow : kRed;
}

}  // namespace

engine::Ref<QXErrorPopUI> QXErrorPopUI::layer() {
    return LoadLayout<QXErrorPopUI>();
}

void QXErrorPopUI::bind(engine::Binder& layout) {
    layout.member("m_msgLabel", m_msgLabel);
    layout.member("m_strip", m_strip);
    layout.member("m_well", m_well);
}

void QXErrorPopUI::setMsg(std::string_view text) {
    m_msgLabel->setText(text);
    const float widest = size().width - 2 * kTextRoom;
    // On a layer 480 wide the widest strip is 440. A text of 200 gives 240, one of 50 is raised
    // from 90 to 160, and one of 500 is held at 440. The inner std::min keeps the lower bound from
    // passing the upper one on a narrow layer, which std::clamp does not allow.
    const float width =
        std::clamp(m_msgLabel->textBox().width + 2 * kTextRoom, std::min(kNarrowestStrip, widest), widest);
    const float height = m_strip->size().height;
    m_strip->setSize({width, height});
    // The rim counts on both sides: a strip 240 wide has a well of 236.
    m_well->setSize({width - 2 * kWellRim, height - 2 * kWellRim});
    m_well->setPosition(m_strip->size().centre());
}

engine::Ref<QXErrorPopUI> QXErrorPopUI::create(std::string_view text, EPopMsgType type, float seconds) {
    const auto toast = layer();
    if (!toast) return nullptr;
    toast->m_staySeconds = seconds;
    toast->m_msgLabel->setColor(ColorOf(type));
    toast->setMsg(text);
    return toast;
}

void QXErrorPopUI::showErrorPop(std::string_view text, float seconds) {
    showPop(text, EPopMsgType::Error, nullptr, seconds);
}

void QXErrorPopUI::showErrorPop(std::string_view text, engine::Node* parent, float seconds) {
    // Without a parent the other overload takes over and uses the running scene.
    if (!parent) return showErrorPop(text, seconds);
    parent->add(create(text, EPopMsgType::Error, seconds), ZOrder::Toast);
}

void QXErrorPopUI::showPop(std::string_view text, EPopMsgType type, engine::Node* parent, float seconds) {
    if (parent)
        parent->add(create(text, type, seconds));
    else
        AddToScene(create(text, type, seconds), ZOrder::Toast);
}

void QXErrorPopUI::onEnter() {
    const engine::Point shown{engine::director().designSize().width / 2, size().height / 2};
    // The anchor is the centre, so a toast 60 high rests at y 30, flush with the bottom edge, and
    // hides at -30, with its top just at the edge.
    const engine::Point hidden{shown.x, -shown.y};
    setAnchor(engine::kCentre);
    setPosition(hidden);
    // If the toast enters again with its sequence unfinished, the old one would move it against
    // the new one and close it early.
    stopActions();  // of an earlier entry
    // The stay time counts only the rest between the slides; the toast is on stage 0.8 seconds
    // longer than that.
    run(act::sequence({act::elasticOut(act::moveTo(kSlideSeconds, shown), kSlidePeriod), act::delay(m_staySeconds),
                       act::elasticIn(act::moveTo(kSlideSeconds, hidden), kSlidePeriod),
                       act::call([this] { close(); })}));
}

void ShowError(unsigned code, engine::Node* parent, float seconds) {
    QXErrorPopUI::showErrorPop(QXGame::QXErrorDictory::GetSigleton().GetErrorName(code), parent, seconds);
}
