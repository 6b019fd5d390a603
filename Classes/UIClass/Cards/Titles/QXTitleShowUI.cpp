/*
 * Shows a title's icon and name as a badge and keeps its description for the bubble that a tap
 * opens. setTitle does the table lookup, and only when the id changes, so repeated calls are
 * cheap. TitleIcon is shared with the list rows.
 */
#include "QXTitleShowUI.h"

#include <algorithm>

#include "Format.h"
#include "QXNodeLoaderLibrary.h"
#include "QXSayDialog.h"
#include "TitleTables.h"

REGISTER_CLASS(QXTitleShowUI, "QXTitleShowUI.ccbi");

std::string TitleIcon(const TitleRecord& title) {
    constexpr int kFirstClass = 1, kLastClass = 6;
    // A kind outside 1 to 6 takes the nearest picture, so 0 gives icon 1 and 9 gives icon 6.
    return Utility::Format("Common.plist:cmTitleIcon%d.png", std::clamp<int>(title.kind, kFirstClass, kLastClass));
}

void QXTitleShowUI::bind(engine::Binder& layout) {
    layout.member("m_pTitleIcon", m_pTitleIcon);
    layout.member("m_pTitleName", m_pTitleName);
    layout.handler("onClick", &QXTitleShowUI::onClick);
}

void QXTitleShowUI::setTitle(uint32_t titleId) {
    // m_titleId starts empty, which equals no id, so even a first call with 0 gets through and
    // hides the badge.
    if (std::exchange(m_titleId, titleId) == titleId) return;
    const TitleRecord* title = titleId != 0 ? QXTitleTable::getInstance()->getData(titleId) : nullptr;
    ENGINE_CHECK(title || titleId == 0);
    setVisible(title);
    if (!title) return;

    m_pTitleIcon->setPicture(TitleIcon(*title));
    m_pTitleName->setText(title->name);
    m_description = title->description;
}

void QXTitleShowUI::onClick() {
    if (!m_description.empty()) QXSayDialog::SayAt(m_pTitleIcon, m_description, kSmallBubble);
}
