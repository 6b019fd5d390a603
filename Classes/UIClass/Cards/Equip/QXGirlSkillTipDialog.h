// Explains one skill or title of a slot, and shows the way to each card that it needs.
#pragma once

#include <array>
#include <span>

#include "QXCardEquipTipCell.h"
#include "Toolkit.h"

class QXTitleCellView;
struct GirlSkillState;
namespace QXGame {
struct SChenHaoDesc;
}

class QXGirlSkillTipDialog : public engine::Layer, public QXCardEquipTipDelegate, public QXYesNoDialogDelegate {
public:
    /// The delegate hears of a card to be equipped, and of a change of the shown title.
    static QXGirlSkillTipDialog* ShowDialog(const GirlSkillState& skill, unsigned slot,
                                            QXCardEquipTipDelegate* delegate);
    static QXGirlSkillTipDialog* ShowDialog(const QXGame::SChenHaoDesc& title, unsigned slot,
                                            QXCardEquipTipDelegate* delegate);

    void onSuggusetClick(unsigned code, unsigned templateId, unsigned value) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    template <class Subject>
    static QXGirlSkillTipDialog* show(const Subject& subject, unsigned slot, QXCardEquipTipDelegate* delegate);
    void _setInfo(const GirlSkillState& skill, unsigned slot);
    void _setInfo(const QXGame::SChenHaoDesc& title, unsigned slot);
    void showNeededCards(std::span<const uint32_t> templateIds, unsigned slot);
    bool isShownTitle() const;
    void showRadio();
    void tellWhereToGet(uint32_t templateId);

    void onEnter() override;
    void _checkGuid();
    void onSetTitle();
    void onClose();

    engine::Label* m_pTipType = nullptr;
    engine::Label* m_SetTitleTip = nullptr;
    engine::Label* m_pSkillName = nullptr;
    engine::Button* m_pTitleSetButton = nullptr;
    QXTitleCellView* m_pSkillShow = nullptr;
    engine::Node* m_pNeededCards = nullptr;
    std::array<QXCardEquipTipCell*, 4> m_pCards{};
    std::array<engine::Sprite*, 3> m_pAddFlags{};

    engine::Weak<QXCardEquipTipDelegate> m_delegate;
    uint32_t m_titleId = 0;  ///< 0 for a skill.
    bool m_hidesHand = false;
};
