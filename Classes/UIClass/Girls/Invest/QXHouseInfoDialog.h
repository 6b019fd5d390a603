// A house of the investment map up close: its rank, rent and area, its holder, and what the player can do to him:
// attack, befriend, make an enemy, invite or ask to join his guild, and in a guild war heal or bomb the house.
#pragma once

#include <array>

#include "ModalDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXUserInfoCard;

class QXHouseInfoDialogDelegate {
public:
    virtual ~QXHouseInfoDialogDelegate() = default;
    virtual void onHouseInfoClose(bool attack) = 0;
    virtual void onHealHouse(bool bomb) = 0;
};

class QXHouseInfoDialog : public ModalDialog {
public:
    /// On the house that the map picked last.
    static QXHouseInfoDialog* ShowDialog(QXHouseInfoDialogDelegate* delegate);

    void bind(engine::Binder& layout) override;

private:
    enum Option { kAttack = 1, kFriend, kEnemy, kGuild, kHeal, kBomb };

    void onEnter() override;
    void onExit() override;
    void onTime();
    void showHealState();
    void showTexts();
    void onOpt(engine::Button* sender);
    void addRelation(uint8_t kind);
    void onGuild();
    void onClose();
    void close();

    std::array<engine::Button*, 6> m_pOpts{};
    engine::Label* m_pGuildCaption = nullptr;
    engine::Label* m_pHouseName = nullptr;
    engine::Label* m_pHouseDesc = nullptr;
    engine::Label* m_pAreaName = nullptr;
    engine::Label* m_pAreaDesc = nullptr;
    engine::Label* m_pBlocName = nullptr;
    engine::Label* m_pBlocDesc = nullptr;
    QXUserInfoCard* m_pUserInfo = nullptr;
    engine::Label* m_pNoFightTime = nullptr;
    engine::Node* m_pNoFightLayer = nullptr;
    engine::Node* m_pJiaGuLayer = nullptr;
    engine::Node* m_pCDCoinLayer = nullptr;
    engine::Label* m_pJiaGuTime = nullptr;
    engine::Sprite* m_pJinBiFlag = nullptr;

    engine::Weak<QXHouseInfoDialogDelegate> m_delegate;
    bool m_bBomb = false;
    int m_iFightCD = 10;
    bool m_closing = false;
};
