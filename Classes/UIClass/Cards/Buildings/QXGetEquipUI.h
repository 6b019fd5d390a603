// Inside a card building: five price buttons buy freshly rolled cards into a tray of fourteen, from which they are
// picked up into the package or sold back. Auto fill presses the lit button until the tray is full.
#pragma once

#include <array>
#include <vector>

#include "QXCardUIDelegate.h"
#include "QXDialog.h"
#include "QXSaleDialogDelegate.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXCostLabel;
class QXMicroCardUI;
class QXStarBar;
class QXTowValuePannel;

class QXGetEquipUI : public engine::Layer,
                     public QXWaitingDialogDelegate,
                     public QXCardUIDelegate,
                     public QXDialogDelegate,
                     public QXSaleDialogDelegate,
                     public QXYesNoDialogDelegate {
public:
    static constexpr int kTraySize = 14;
    static constexpr int kPrices = 5;

    static engine::Ref<engine::Scene> scene();

    void OnWaitingEnd(int waitId) override;
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onButtonClick(QXDialogButtonType button) override;
    void onSaleDailogEnd(int result) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// The dialog that offers to leave when the tutorial's awaited card has come.
    static constexpr int kTagAwaitedCard = 306;

    struct PriceRow {
        QXCostLabel* cost = nullptr;
        engine::Button* button = nullptr;
        QXStarBar* stars = nullptr;
        uint32_t price = 0;
    };

    bool isBlocked() const { return m_busy || m_animating; }
    /// Waits for the reply if the request went out; tells whether it did.
    bool send(int request, int waitId);
    engine::Point _getPointByIndex(int index) const;

    void _initUIs();
    void _resetIndexs();
    void _resetCards();
    bool _RequestPressIndex(int index);
    void _SwitchAutoGenerate(bool on);
    void offerCoins();

    void _showBuyAnimation();
    void _onShowBuyEnd();
    void _showSaleAnimation();
    void _showAdoptAnimation();
    void _onShowAdoptEnd();
    void _checkGuid();

    /// Sells or picks up the cards at those tray positions; tells whether the request went out.
    bool sendSelection(std::vector<int> positions, bool sell);
    bool pickAll();

    void onClose();
    void onPickAll();
    void onSaleAll();
    void onFullScreen();
    void onPackage();
    void onGenerate(engine::Button* button);
    void onRebate();
    void onExchange();

    engine::Layer* m_pListLayer = nullptr;
    engine::Button* m_pPackage = nullptr;
    QXTowValuePannel* m_pMoneyPannel = nullptr;
    engine::Sprite* m_pBuildingType = nullptr;
    engine::Label* m_pLevel = nullptr;
    engine::Sprite* m_pBackGroundImage = nullptr;
    engine::Button* m_pAutoFill = nullptr;
    engine::Label* m_pInfo = nullptr;
    engine::Button* m_pRebateButton = nullptr;
    engine::Button* m_pExchangeButton = nullptr;

    std::array<PriceRow, kPrices> m_rows{};
    std::array<QXMicroCardUI*, kTraySize> m_cards{};
    std::array<engine::Sprite*, kTraySize> m_coins{};
    std::array<QXMicroCardUI*, 2> m_flights{};

    /// Its own, which the shared card-shop state forgets when another school opens over this one.
    uint32_t m_building = 0;
    bool m_busy = false;
    bool m_animating = false;
    int m_shown = 0;
    int m_clicked = -1;
    int m_pressed = 0;  ///< the price button last pressed, from 0
    bool m_autoFill = false;
    bool m_closeAfterPickUp = false;
};
