/*
 * Fits a plate around the text and puts the tip on stage, where onEnter starts the fade and the
 * timer that removes it. setMsg has to come before that, because onEnter reads the place and time
 * it stores.
 */
#include "HJFloatTipUI.h"

#include "Toolkit.h"

REGISTER_CLASS(HJFloatTipUI, "HJFloatTipUI.ccbi");

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr engine::Size kPadding{24, 14};

}  // namespace

engine::Ref<HJFloatTipUI> HJFloatTipUI::layer() {
    return LoadLayout<HJFloatTipUI>();
}

void HJFloatTipUI::showTip(std::string_view text, engine::Point place, float seconds) {
    const auto tip = layer();
    if (!tip) return;
    tip->setMsg(text, place, seconds);
    AddToScene(tip, ZOrder::FloatTip);
}

void HJFloatTipUI::bind(engine::Binder& layout) {
    layout.member("m_pTipText", m_pTipText);
    layout.member("m_pTipBackGround", m_pTipBackGround);
}

void HJFloatTipUI::setMsg(std::string_view text, engine::Point place, float seconds) {
    m_pTipText->setText(text);
    // Measured after the text is set: a text of 100 by 20 gets a plate of 124 by 34.
    m_pTipBackGround->setSize({m_pTipText->size().width + kPadding.width, m_pTipText->size().height + kPadding.height});
    m_place = place;
    m_seconds = seconds;
}

void HJFloatTipUI::onEnter() {
    setAnchor(engine::kCentre);
    setPosition(m_place);
    // Keeps the delay from going negative: 1.5 seconds wait 1 and fade 0.5, while 0.3 fade from
    // the start.
    const float fade = std::min(m_seconds, kFadeSeconds);
    for (Node* part : std::initializer_list<Node*>{m_pTipText, m_pTipBackGround})
        part->run(act::sequence({act::delay(m_seconds - fade), act::fadeOut(fade)}));
    Later(this, m_seconds, [this] { close(); });
}
