/*
 * Splits the bits into at most two kinds and packs them to the front, so the second flag never
 * shows without the first. A tap looks up the word for the kind stored at that flag's place.
 */
#include "QXRelationFlag.h"

#include "QXSayDialog.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRelationFlag, "QXRelationFlag.ccbi");

namespace {

/// Each is also its own bit.
enum Kind : unsigned { kNone = 0, kTookGift = 1, kFlirted = 2 };

}  // namespace

void QXRelationFlag::bind(engine::Binder& layout) {
    layout.members("m_pFlag", m_pFlags);
    layout.handler("onFlag", &QXRelationFlag::onFlag);
}

void QXRelationFlag::setFlag(unsigned bits) {
    m_kinds = {bits & kTookGift, bits & kFlirted};
    // Bits of 2 give {0, 2}, which becomes {2, 0}: a lone flirt takes the first flag.
    if (m_kinds[0] == kNone) std::swap(m_kinds[0], m_kinds[1]);
    for (size_t i = 0; i < m_pFlags.size(); ++i) {
        m_pFlags[i]->setVisible(m_kinds[i] != kNone);
        m_pFlags[i]->setFrame(Utility::CreateSpriteFrameFromName(
            m_kinds[i] == kTookGift ? "Common.plist:cmChouRenHuaFlag.png" : "Common.plist:cmChouRenXinFlag.png"));
    }
}

void QXRelationFlag::onFlag(engine::Button* sender) {
    const std::string& word = Utility::QXTextData::GetRelationWord(m_kinds[sender == m_pFlags[0] ? 0 : 1]);
    if (!word.empty()) QXSayDialog::SayAt(sender, word, kSmallBubble);
}
