/*
 * Fills a banner from the skill or title table, slides it in and lets it remove itself. Show loads
 * the layout, has _SetInfo write the texts, then has appear queue the actions and adds the dialog
 * to the scene. A failed lookup ends this before the dialog is added.
 */
#include "QXTitleActiveDialog.h"

#include "FightTables.h"
#include "MusicPlayer.h"
#include "TitleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTitleActiveDialog, "QXTitleActiveDialog.ccbi");

namespace {

constexpr int kTextSkillActive = 442;
constexpr int kTextTitleActive = 443;

}  // namespace

QXTitleActiveDialog* QXTitleActiveDialog::Show(bool isSkill, uint32_t id, float delay) {
    const auto dialog = LoadLayout<QXTitleActiveDialog>();
    if (!dialog || !dialog->_SetInfo(isSkill, id)) return nullptr;
    dialog->appear(delay);
    return AddToScene(dialog, ZOrder::AboveConfirm);
}

void QXTitleActiveDialog::bind(engine::Binder& layout) {
    layout.member("m_pBackColor", m_pBackColor);
    layout.member("m_pActiveTip", m_pActiveTip);
    layout.member("m_pTipName", m_pTipName);
    layout.member("m_pEffect", m_pEffect);
    layout.member("m_pStar", m_pStar);
}

bool QXTitleActiveDialog::_SetInfo(bool isSkill, uint32_t id) {
    // The two tables hold different record types that both have a name and a description, so a
    // generic lambda serves either. The sound plays here, at the call of Show and not after its
    // delay.
    const auto announce = [this](const auto* record, int caption, EGameMusicType sound) {
        if (!record) return false;
        m_pActiveTip->setText(Text2(caption));
        m_pTipName->setText(record->name);
        m_pEffect->setText(record->description);
        PlaySound(sound);
        return true;
    };
    return isSkill ? announce(QXFightMagicTable::getInstance()->getData(id), kTextSkillActive, kSoundSkill)
                   : announce(QXTitleTable::getInstance()->getData(id), kTextTitleActive, kSoundCheer);
}

void QXTitleActiveDialog::appear(float delay) {
    constexpr float kShownSeconds = 2, kSlideSeconds = 0.5f;
    constexpr float kOffScreenX = 720, kCentreX = 240;
    // Hidden until the delay has passed. With a delay of 1 s the band shows at 1 s, reaches the
    // centre at 1.5 s and is removed at 3 s.
    setVisible(false);
    run(act::sequence(
        {act::delay(delay), act::show(), act::delay(kShownSeconds), act::call([this] { _onShowEnd(); })}));
    m_pBackColor->setX(kOffScreenX);
    // Waits for the same delay as the dialog itself, so that the slide starts when the band
    // becomes visible.
    m_pBackColor->run(
        act::sequence({act::delay(delay), act::moveTo(kSlideSeconds, {kCentreX, m_pBackColor->position().y})}));
}
