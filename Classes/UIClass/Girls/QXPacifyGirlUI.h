// Pacifying a met girl: gifts that she does not want, chosen from the package, make her stay longer. She can also be
// kept for good from here.
#pragma once

#include <vector>

#include "DayTurn.h"
#include "GirlRecords.h"
#include "OpenScreens.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXDynamicCardUI;
class QXProgressBar;
class QXTableView;

class QXPacifyGirlUI : public engine::Layer, public QXGame::PacifyScreen {
public:
    /// Opens on the met girl at that place of the list.
    static engine::Ref<engine::Scene> scene(int index);

    void runPacify(const opt_mgirl_res& answer) override;
    void runMGirlOpt(const opt_mgirl_res& answer) override;
    void printError(int code) override;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void loadGirlList();
    void onGirlTapped(int index);
    void loadSceneData(int index);
    void loadGiftList();
    void onGiftTapped(int index);
    void loadMTimestamp(bool onlyIfChanged);
    void onUpdateMeetCountdown();
    /// Her stay as it is, or as the chosen gifts would make it.
    void setStay(uint32_t seconds);
    uint32_t giftSeconds(int index) const;

    void onButtonCloseClick();
    void onButtonKeepClick();
    void onButtonPacifyClick();

    QXDynamicCardUI* m_pCardUI = nullptr;
    QXTableView* m_pGirlTable = nullptr;
    QXTableView* m_pGiftTable = nullptr;
    QXProgressBar* m_processBarMeetCountdown = nullptr;
    engine::Label* m_labelMeetCountdown = nullptr;
    engine::Sprite* m_spriteFlagIcon = nullptr;
    engine::Label* m_lableKeepPrice = nullptr;

    int m_selectedIndex = 0;
    /// Her record as the screen shows it, with the chosen gifts' time added.
    mgirl_info m_girl{};
    std::vector<uint32_t> m_giftList;
    std::vector<int> m_chosen;
    int m_shownFlag = -1;
    /// What was sent, which the answer applies to.
    uint32_t m_pacifiedGirl = 0;
    uint32_t m_keptGirl = 0;
    DayTurnWatch m_dayTurn;
};
