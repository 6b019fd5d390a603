// The shop's card draw: three pools of goddesses or of children. The server draws; the carousel then rolls to each
// card.
#pragma once

#include "QXCardRewardDialog.h"
#include "SubTags.h"
#include "Toolkit.h"

class QXCardCarousel;
class QXCostLabel;
class QXFlashGirlCard;
class QXTowValuePannel;
namespace QXGame {
struct SDrawPool;
}

enum class EShopFlashCardType { None = 0, Goddess, Child };

class QXShopFlashCardUI : public engine::Layer, public QXCardRewardDialogDelegate {
public:
    static engine::Ref<QXShopFlashCardUI> CreateLayer() { return LoadLayout<QXShopFlashCardUI>(); }

    /// None hides the page.
    void SetFlashType(EShopFlashCardType kind);

    void onRewardShowFinished() override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

    /// The shop's own, which is to show what a pick has cost.
    QXTowValuePannel* moneyPanel = nullptr;

private:
    void onExit() override { SetFlashType(EShopFlashCardType::None); }

    bool isGoddessDraw() const { return m_kind == EShopFlashCardType::Goddess; }
    // Both count from 0, as the table and the request do.
    uint8_t kindIndex() const { return static_cast<uint8_t>(m_kind) - 1; }
    uint8_t tagIndex() const { return static_cast<uint8_t>(m_tag - 1); }
    /// With its countdown brought up to date.
    const QXGame::SDrawPool& pool() const;
    const QXGame::SDrawPool& storedPool() const;

    void showPool(int tag);
    void _reloadCards();
    void _resetButtons();
    void showEventTip();
    void onSecond();
    void showFeaturedTime();

    void onSwitchTag(engine::Button* sender);
    void onOnePick() { pick(false); }
    void onTenPick() { pick(true); }
    void onFreePick();
    void pick(bool ten);

    // The show that follows a pick.
    void startShow();
    void showNextCard();
    bool _focousCard(uint32_t templateId);
    void lightUp(QXFlashGirlCard& card);
    void endShow();

    QXCardCarousel* m_pCardLayer = nullptr;
    engine::Sprite* m_pFlashLight = nullptr;
    SubTags m_subTags;
    engine::Button* m_pOneButton = nullptr;
    engine::Button* m_pFreeButton = nullptr;
    QXCostLabel* m_oneDiamond = nullptr;
    QXCostLabel* m_tenDiamond = nullptr;
    QXCostLabel* m_pOneCost = nullptr;
    QXCostLabel* m_pTenCost = nullptr;
    engine::Node* m_pFreeLayer = nullptr;
    engine::Label* m_pFreeCD = nullptr;
    engine::Label* m_pFlashTip = nullptr;
    engine::Label* m_pSpecialGirlText = nullptr;
    engine::Node* m_pFocousLayer = nullptr;
    engine::Label* m_pFocousTipFont = nullptr;

    EShopFlashCardType m_kind = EShopFlashCardType::None;
    int m_tag = 1;
    engine::Point m_bannerRest;
    bool m_tenPick = false;
    bool m_showing = false;
};
