// Grabbing a gift that a girl wants: four other players hold it, and each one beaten, for energy, hands one over.
#pragma once

#include <array>
#include <vector>

#include "QXAutoFightDialog.h"
#include "QXCardRewardDialog.h"
#include "QXCardUIDelegate.h"
#include "QXSaleDialogDelegate.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"

class QXChatTipper;
class QXMainModelUI;
class QXMicroCardUI;
class QXOneValuePannel;
class QXTileScene;

class QXGrabGiftUI : public engine::Layer,
                     public QXWaitingDialogDelegate,
                     public QXCardUIDelegate,
                     public QXCardRewardDialogDelegate,
                     public QXSaleDialogDelegate,
                     public QXYesNoDialogDelegate {
public:
    static constexpr int kPlaces = 4;

    /// Grabs one of the gifts that the grab state's girl wants: the current grab gift if it is one of them.
    static engine::Ref<engine::Scene> scene();

    // For the auto dialog.
    bool isOnAutoFight() const;
    void onAutoFightClose() { m_pAutoDialog = nullptr; }
    /// True when the request went out.
    bool _requestFightWithIndex(int index);
    /// True when new opponents were asked for.
    bool onReflash();

    void OnWaitingEnd(int waitId) override;
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onRewardShowFinished() override;
    void onSaleDailogEnd(int result) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void onEnter() override;
    void onExit() override;
    void build();
    void chooseGift();
    void _resetMicroCards();
    void _updateMicroCardState(uint32_t gift);
    void _updateOpponentModel();
    void _showFightTag(int index, int state);
    void _showFightReward();
    bool requestOpponents(bool refresh);
    void onAutoFight();
    void onClose();
    void releasePressed();
    int selectedTag() const;

    engine::Layer* m_pSceneLayer = nullptr;
    QXOneValuePannel* m_pEnergyPannel = nullptr;
    QXChatTipper* m_pChatTipper = nullptr;
    engine::Label* m_costEnergyNumText = nullptr;

    engine::Weak<QXAutoFightDialog> m_pAutoDialog;
    QXTileScene* m_pTileScene = nullptr;
    std::array<QXMainModelUI*, kPlaces> m_models{};
    std::array<engine::Sprite*, kPlaces> m_winMarks{};
    std::vector<QXMicroCardUI*> m_strip;
    QXMicroCardUI* m_pSelectedCard = nullptr;
    uint32_t m_selectedGift = 0;
    engine::Point m_touchStart;
    int m_iPressIndex = -1;
    /// The place of the holder fought, which a touch of the room meanwhile leaves alone.
    int m_fightIndex = -1;
    uint32_t m_energyCost = 1;
    bool m_bBackFromFight = false;
};
