// The result of a fight: what it earned and, after a loss, how the sides compare and what to do about it.
#pragma once

#include "QXEquipDialogDelegate.h"
#include "QXGuidDialog.h"
#include "engine/Button.h"

class QXProgressBar;
class QXSorceStar;
class QXTableView;

class QXFightOverDialogDelegate {
public:
    virtual ~QXFightOverDialogDelegate() = default;
    /// To leave the fight, or to watch it again.
    virtual void onFightOverChoose(bool quit) = 0;
};

class QXFightOverDialog : public engine::Layer, public QXGuidDialogDelegate, public QXEquipDialogDelegate {
public:
    /// False if there is no layout to show.
    static bool ShowDialog(QXFightOverDialogDelegate* delegate);

    void onEquipEnd() override;
    void onGuidDialogFinished() override;

    void bind(engine::Binder& layout) override;

private:
    struct Title {
        engine::Node* group = nullptr;
        engine::Node* ground = nullptr;
        engine::Node* word = nullptr;
    };
    struct Strength {
        uint32_t worth;
        uint32_t attack;
    };

    void onEnter() override;
    void onExit() override { stopTitles(); }
    void onReplay() { choose(false); }
    void onQuit() { choose(true); }
    void choose(bool quit);

    void stopTitles();
    void showTitle(const Title& title);
    void _showWin();
    void _showFail();
    void _showLevelExp();
    void _onSetLevelExp();
    void runBarTo(float percent, float pace);
    void _showReward();
    void showWonCards();
    void stampGrade();

    // Advice and tutorial (QXFightOverDialogAdvice.cpp).
    void onEnhance();
    void onBuZhen();
    void onHelp();
    void _showTips();
    Strength ownStrength() const;
    void compare(Strength own, Strength other, int skillLead);
    void advise(bool stronger, int skillLead);
    void guideToAdvice();
    void openEquip(int slot, int position);
    void _checkGuid();

    Title m_winTitle;
    Title m_failTitle;
    engine::Node* m_pWinLight = nullptr;
    QXSorceStar* m_pScoreStar = nullptr;
    engine::Node* m_pWinLayer = nullptr;
    QXTableView* m_pRewardTable = nullptr;
    engine::Node* m_pFailLayer = nullptr;
    engine::Node* m_pGoButton = nullptr;
    engine::Label* m_pTipWord = nullptr;
    engine::Node* m_pHelpLayer = nullptr;
    engine::Node* m_pHelpButton = nullptr;
    engine::Node* m_pShareTip = nullptr;
    engine::Node* m_pBuZhen = nullptr;
    engine::Label* m_pMyLife = nullptr;
    engine::Label* m_pOppLife = nullptr;
    engine::Label* m_pMyAttack = nullptr;
    engine::Label* m_pOppAttack = nullptr;
    engine::Label* m_pSkillValueTip = nullptr;
    engine::Label* m_pRewardWord = nullptr;
    engine::Label* m_pResultTip = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Label* m_pLevel = nullptr;
    QXProgressBar* m_pProgress = nullptr;
    engine::Node* m_noTouchLayer = nullptr;
    engine::Node* m_rootLayer = nullptr;

    engine::Weak<QXFightOverDialogDelegate> m_delegate;
    /// It stays set after a win, which is celebrated anew whenever the dialog enters.
    bool m_firstDisplay = true;
    uint32_t m_guideScript = 0;
};
