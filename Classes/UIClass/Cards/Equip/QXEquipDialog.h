// The equip screen: the player picks a slot, a position in it and a card of his package to put there. It is a layer
// over the running scene.
#pragma once

#include <array>
#include <vector>

#include "EquipPosition.h"
#include "HintMarker.h"
#include "QXCardEquipTipCell.h"
#include "QXCardUIDelegate.h"
#include "QXEquipDialogDelegate.h"
#include "QXIndentifyDialogDelegate.h"
#include "Toolkit.h"

class CardWidget;
class QXEquipMainCardUI;
class QXIconCardUI;
class QXLabelTTF;
class QXMicroCardUI;
class QXTitleShowUI;
struct RepGlmInfo;

class QXEquipDialog : public engine::Layer,
                      public QXCardUIDelegate,
                      public QXCardEquipTipDelegate,
                      public QXIndentifyDialogDelegate {
public:
    /// With `shortcut` the candidates include an offer to get more, unless the tutorial leads the way.
    static void ShowDialog(bool show, int location, QXEquipDialogDelegate* delegate, bool shortcut,
                           int sub = EquipPosition::kHost);

    void SwitchSelectSlot(int location, int sub);

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onSuggusetClick(unsigned code, unsigned templateId, unsigned value) override;
    void onIndentifyReslut(bool ok) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    /// Among the candidates it stands for the offer to get more.
    static constexpr uint32_t kNoCard = 0;

    // QXEquipDialog.cpp: the slots and what they yield.
    void onEnter() override;
    void onExit() override;
    void onEnhance();
    void onClose();
    void _reloadMainCards();
    void showSlotRow(QXTableView* row, int firstSlot, int count);
    QXTableView* rowOf(int slot) const;
    QXIconCardUI* cellOfSlot(int slot) const;
    void revealSlot(int slot);
    void showSlot();
    void _initUIs();
    void showTitleBadge();
    void _reloadEquipCards();
    void _reloadSkillAndTitle();
    CardWidget* viewOf(int sub) const;
    void markChosenView();

    // QXEquipDialogChoice.cpp: choosing a card.
    void choosePosition(int sub);
    void _loadSelectCards(uint32_t wantedTemplate = 0);
    void onCandidateClicked(int entry);
    void _fastSkip();
    void offerCard(uint32_t templateId);
    Equipment* selectedCard() const;
    bool isSelected(int entry) const;
    bool isPackageCardSelected() const;
    void _setSelectCardInfo(const Equipment* card);
    void compareWithEquipped(const Equipment& card);

    // QXEquipDialogChange.cpp: equipping it.
    void onEquip();
    void applyMoves();
    void _showValueChange(const RepGlmInfo& change);
    void _showSkillOrTitlesChange(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after);
    void showLoss(uint32_t id, float delay);

    // QXEquipDialogGuide.cpp: the tutorial and the hints.
    static void refreshHints();
    void _checkGuid();
    void guideToHost(int slot, bool done);
    void guideToSlaves();
    void guideToSkills();
    void _HideForGuid();
    void playOnce(uint32_t script);
    void _checkShowIndexEffect();
    void markSlot(int slot);
    /// Marks the next tap on the way there: its slot, then the position itself.
    void _showEffectIndex(EquipPosition wanted);
    void markNextTap();
    void pointAtClose();

    QXTableView* m_pIndexGirlTable = nullptr;
    QXTableView* m_pIndexBoyTable = nullptr;
    QXTableView* m_pSkillTable = nullptr;
    QXTableView* m_pEquipTable = nullptr;
    QXEquipMainCardUI* m_pMainCardUI = nullptr;
    std::array<QXMicroCardUI*, QXCardType::kSlavePositions> m_pSlaveCardUIs{};
    engine::Button* m_pEnhanceButton = nullptr;
    engine::Button* m_pLineUpButton = nullptr;
    engine::Button* m_pEquipButton = nullptr;
    engine::Sprite* m_pValueTip = nullptr;
    engine::Label* m_pValueName = nullptr;
    engine::Label* m_pValue = nullptr;
    engine::Label* m_pJiaChengValue = nullptr;
    engine::Sprite* m_pSkillTip = nullptr;
    QXTitleShowUI* m_pTitleShow = nullptr;
    QXLabelTTF* m_pSkillTitleTip = nullptr;
    engine::Node* m_pSelectLayer = nullptr;
    engine::Label* m_pSelectValueType = nullptr;
    engine::Label* m_pSelectValueNum = nullptr;
    QXIconCardUI* m_pSelectIconUI = nullptr;
    engine::Label* m_pTipValue = nullptr;
    engine::Sprite* m_pTipAddSprite = nullptr;
    engine::Sprite* m_pTipSubSprite = nullptr;
    engine::Label* m_pSelectTip = nullptr;
    engine::Sprite* m_pTipAddSprite2 = nullptr;
    engine::Sprite* m_pTipSubSprite2 = nullptr;
    engine::Node* m_pAvtiveSkillIndex = nullptr;

    engine::Weak<QXEquipDialogDelegate> m_delegate;
    EquipPosition m_position;
    // Cards are kept by id: a screen opened from here may use them up.
    std::vector<uint32_t> m_candidates;
    uint32_t m_selectedId = kNoCard;
    int m_identifiedEntry = 0;
    uint32_t m_openedTitleId = 0;
    bool m_shortcut = false;
    int m_flyingLosses = 0;

    HintMarker m_marker;
    bool m_firstCheck = true;
    uint32_t m_lastScript = 0;
};
