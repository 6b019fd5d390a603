// Reincarnation: a carousel of the player's girls, the gifts that the one in the middle wants, her chance and what
// her next order would give her. The gifts are spent on every try; a failure still raises her favour.
#pragma once

#include <array>

#include "QXCardUIDelegate.h"
#include "QXReincarnateGirl.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Particles.h"

class QXMicroCardUI;

class QXReincarnateScene : public engine::Layer,
                           public QXWaitingDialogDelegate,
                           public QXReincarnateGirlDelegate,
                           public QXCardUIDelegate,
                           public QXYesNoDialogDelegate {
public:
    static engine::Ref<engine::Scene> scene();

    void OnWaitingEnd(int waitId) override;
    void OnModelClicked(QXReincarnateGirl* page) override;
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// The spare page, off screen, and the left, middle and right ones.
    enum Page { kSpare, kLeft, kCentre, kRight };
    static constexpr int kBack = -1, kOn = 1;

    bool isBusy() const { return m_moving || m_inEffect; }
    void requestList();
    void _UpdateCardState();
    void _UpdateGiftState();
    void _UpdateCardInfo();
    /// To the girl before (`kBack`) or after (`kOn`) the one in the middle, if there is one and nothing moves.
    void turnPages(int step);
    void _MoveToLeft() { turnPages(kBack); }
    void _MoveToRight() { turnPages(kOn); }
    void _onMoveEnd();
    void swipe(const engine::Touch& touch);
    /// Opens the grab-gift screen on that gift.
    void grabGift(uint32_t giftId);

    void _ShowReincarnateEffect();
    void _onGatherOver();
    void _onMoveOver();
    void _onReincarnateEffectEnd();
    void _onTimer();

    void onClose();
    void onGift();
    void onRule();

    std::array<QXReincarnateGirl*, 4> m_pages{};
    std::array<QXMicroCardUI*, 2> m_pGifts{};
    std::array<engine::Point, 2> m_giftHomes{};
    engine::Label* m_pUpCondition = nullptr;
    engine::Label* m_pUpProp = nullptr;
    engine::Label* m_pPropDesc = nullptr;
    engine::Label* m_pMaxDesc = nullptr;
    engine::Label* m_pSkillActiveTip = nullptr;
    engine::Label* m_pAtrrTop = nullptr;
    engine::Label* m_pAtrrTopUp = nullptr;
    engine::Label* m_pAtrrButtom = nullptr;
    engine::Label* m_pAtrrButtomUp = nullptr;
    std::array<engine::Label*, 4> m_pSkillA{};  ///< first value, its change, second value, its change
    std::array<engine::Label*, 4> m_pSkillB{};

    int m_index = 0;
    bool m_moving = false;
    bool m_inEffect = false;
    int m_talkCountdown = 0;
    engine::Point m_lastTouch;
    std::array<engine::Particles*, 2> m_gather{};
    std::array<engine::Particles*, 2> m_move{};
    engine::Particles* m_explode = nullptr;
};
