/*
 * Shows the strip when ShowTip gets a text, which it sets into a line of the text table, and hides
 * it on null; a tap opens the daily mission dialog.
 */
#include "QXDayMissionTip.h"

#include "QXActivityDayMission.h"
#include "QXLabelTTF.h"
#include "Toolkit.h"

REGISTER_CLASS(QXDayMissionTip, "QXDayMissionTip.ccbi");

void QXDayMissionTip::bind(engine::Binder& layout) {
    layout.member("m_pClickButton", m_pClickButton);
    layout.member("m_pTip", m_pTip);
    layout.handler("onClick", &QXDayMissionTip::onClick);
}

void QXDayMissionTip::ShowTip(const char* text) {
    constexpr int kTextTip = 293;
    setVisible(text != nullptr);
    if (text) m_pTip->setString(Text2(kTextTip, text));
}

void QXDayMissionTip::onClick() {
    QXActivityDayMission::ShowDialog();
}
