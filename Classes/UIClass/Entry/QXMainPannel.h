// The strip across the top of the main screen. It shows the role, and once a second brings up one waiting message.
#pragma once

#include "QXYesNoDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXHeadIcon;
class QXProgressBar;
class QXStarCertifyUI;
class QXTitleShowUI;

class QXMainPannel : public engine::Layer, public QXYesNoDialogDelegate {
public:
    void bind(engine::Binder& layout) override;
    void onYesNoChoose(bool yes, int tag) override;

private:
    void onEnter() override;
    void onExit() override;
    void onLevelTip(engine::Button* sender);

    void loadInfo();
    void showVip();
    void onCheckChange();
    bool popGuildEvent();
    /// Whether it opened a page, or holds one back until nothing covers the main screen.
    bool popActivity();
    void popNotice();

    engine::Label* m_pName = nullptr;
    engine::Label* m_pFightValue = nullptr;
    engine::Label* m_pLevel = nullptr;
    QXProgressBar* m_pLevelBar = nullptr;
    engine::Label* m_pStrength = nullptr;
    engine::Label* m_pEnergy = nullptr;
    engine::Label* m_pMoney = nullptr;
    engine::Label* m_pDiamond = nullptr;
    engine::Button* m_pVipButton = nullptr;
    engine::Label* m_pVIP = nullptr;
    engine::Label* m_pFreeVIPTip = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    engine::Sprite* m_pCameraFlag = nullptr;
    QXTitleShowUI* m_pTitleShow = nullptr;
    QXStarCertifyUI* m_pStarCertify = nullptr;

    uint32_t m_shownChanges = 0;
    bool m_awaitingAnswer = false;
};
