// One of the cards that a skill or a title needs: whether the player has it, and a button that helps him to it.
#pragma once

#include "QXGameGuider.h"
#include "Toolkit.h"

class QXMicroCardUI;

class QXCardEquipTipDelegate {
public:
    /// In place of an ESkillTitleTip: the player has chosen another title to show.
    static constexpr unsigned kShownTitleChanged = 6;

    virtual ~QXCardEquipTipDelegate() = default;
    /// For a child that can be born, `value` is the template of her mother.
    virtual void onSuggusetClick(unsigned code, unsigned templateId, unsigned value) = 0;
};

class QXCardEquipTipCell : public QXTableCellView {
public:
    /// It looks at the player's cards each time that it comes on stage. Template 0 hides it.
    void SetWantedCard(uint32_t slot, uint32_t templateId, QXCardEquipTipDelegate* delegate);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onButtonClick();

    QXMicroCardUI* m_pCardUI = nullptr;
    engine::Label* m_pEquipTip = nullptr;
    engine::Label* m_pSugguestTip = nullptr;
    engine::Button* m_pTipButton = nullptr;

    engine::Weak<QXCardEquipTipDelegate> m_delegate;
    uint32_t m_slot = 0;
    uint32_t m_templateId = 0;
    ESkillTitleTip m_code = kWantedUnknown;
    uint32_t m_value = 0;
};
