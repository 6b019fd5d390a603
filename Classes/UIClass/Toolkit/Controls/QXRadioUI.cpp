/*
 * Builds a row of buttons with labels and keeps at most one selected. The count read in configure
 * lets onLoaded make a row with placeholder names, which SetWithNames replaces when called later.
 * Taps and outside calls both go through SetSelected, so the delegate hears of either.
 */
#include "QXRadioUI.h"

#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRadioUI);

namespace {

engine::Frame RadioPicture(bool selected) {
    return Utility::CreateSpriteFrameFromName(selected ? "Common.plist:cmDanXuanYes.png"
                                                       : "Common.plist:cmDanXuanNo.png");
}

}  // namespace

void QXRadioUI::configure(engine::Properties& properties) {
    Layer::configure(properties);
    properties.read("m_iRadioCount", m_iRadioCount);
}

void QXRadioUI::onLoaded() {
    constexpr int kFontSize = 12;
    std::vector<std::string> names;
    for (int i = 0; i < m_iRadioCount; ++i) names.push_back(std::string("radio") + char('1' + i));
    if (!names.empty()) SetWithNames(names, kFontSize);
}

void QXRadioUI::SetWithNames(const std::vector<std::string>& names, int fontSize) {
    constexpr float kGap = 1;
    removeChildren();
    // These are bare pointers to the children just removed, so they must go with them.
    m_buttons.clear();
    m_iRadioCount = int(names.size());
    m_selected = kNoneSelected;

    for (int i = 0; i < m_iRadioCount; ++i) {
        auto* button = add(engine::make<engine::Button>(RadioPicture(false), [this, i](auto*) { SetSelected(i); }));
        button->setShade(engine::Button::State::Pressed, kPressedTint);
        button->setAnchor({0, 0.5f});
        // Multiplying before dividing spaces the left edges evenly: three buttons over a width of
        // 300 start at 0, 100 and 200.
        button->setPosition({size().width * i / m_iRadioCount, size().height / 2});
        // SetSelected compares this tag with the chosen index to pick each picture.
        button->setTag(i);
        button->setName(Utility::Format("radio%d", i + 1));
        m_buttons.push_back(button);

        auto* label = add(QXLabelTTF::CreateLabel(names[i], fontSize));
        label->setPosition(button->position() +
                           engine::Point{button->size().width + label->size().width / 2 + kGap, 0});
    }
}

void QXRadioUI::SetSelected(int index) {
    // Choosing the selected button again does nothing, so the delegate isn't told twice.
    // kNoneSelected is refused as well; only SetWithNames clears a selection.
    if (index == m_selected || index < 0 || index >= std::ssize(m_buttons)) return;
    // During this call getSelected still gives the old index.
    if (m_delegate) m_delegate->onRadioSelected(index);
    m_selected = index;
    for (engine::Button* button : m_buttons) button->setFrame(RadioPicture(button->tag() == index));
}
