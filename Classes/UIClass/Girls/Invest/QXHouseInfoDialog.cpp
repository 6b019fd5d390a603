/*
 * Shows the house picked on the investment map, with its holder, its area and the guild that rules
 * there, and carries out what the player chooses to do about it. ShowDialog() loads the layout and
 * adds the dialog to the scene; onEnter() fills it in, and onTime() then renews the cooldowns
 * every second. onOpt() branches on the tapped button's tag, and the outcome goes to the delegate
 * or out as a request to the server. The house and its holder are looked up afresh in the shared
 * game data at each use, and m_closing shuts out taps once the dialog is closing.
 */
#include "QXHouseInfoDialog.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "InvestTables.h"
#include "NetGuild.h"
#include "NetInvest.h"
#include "NetSocial.h"
#include "QXCommonConfigTable.h"
#include "QXUserInfoCard.h"
#include "Role.h"
#include "SociatyData.h"
#include "Toolkit.h"

REGISTER_CLASS(QXHouseInfoDialog, "QXHouseInfoDialog.ccbi");

using QXGame::Logic;
using Utility::QXTextData;

namespace {

enum TextId {
    kTextFriendAlready = 91,
    kTextEnemyAlready = 92,
    kTextListFull = 106,
    kTextInGuildAlready = 120,
    kTextHolderInGuild = 139,
    kTextTerritoryBonus = 149,
    kTextNotTerritoryMember = 150,
    kTextNoTerritory = 151,
    kTextAdded = 152,
    kTextFightCooling = 156,
};

constexpr const char* kInviteCaption = "邀请加盟";
constexpr const char* kApplyCaption = "申请加盟";

constexpr int kDialogZ = 3000;
constexpr size_t kMostRelations = 20;
constexpr engine::Color kCoolingColour{255, 100, 100};
// Text for the label when the area table has no record at all, not a null pointer.
constexpr const char* kNoArea = "NULL";

QXGame::InvestData& Invest() {
    return Logic().invest();
}

// A reference into the shared data, not a copy, so it follows whatever house is selected at the
// moment.
const ihouse_brief_info& Picked() {
    return Invest().selectedHouse.brief;
}

/// The holder's brief, if the house has one and it is known.
const QXGame::SRoleBriefInfo* Holder() {
    const uint32_t id = Picked().owner_id;
    return id == 0 ? nullptr : Logic().sociaty().GetRoleInfoByID(id);
}

// An area id of 0 stands for no war. Without the first test, a war id of 0 would match an open
// area id of 0.
bool WarHere() {
    const QXGame::SCircuseeData& war = Logic().activity().circusee;
    return war.areaId != 0 && war.areaId == Invest().openAreaId;
}

uint32_t SecondsSinceFight() {
    return QXGame::SecondsBetween(Invest().switchStamp, QXGame::LocalNow());
}

}  // namespace

QXHouseInfoDialog* QXHouseInfoDialog::ShowDialog(QXHouseInfoDialogDelegate* delegate) {
    auto dialog = LoadLayout<QXHouseInfoDialog>();
    if (!dialog) return nullptr;
    // Set before the dialog joins the scene, so that the delegate is in place when the dialog is
    // entered. If the layout does not load, the caller gets null and the delegate hears nothing.
    dialog->m_delegate = delegate;
    return AddToScene(dialog, kDialogZ);
}

void QXHouseInfoDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    // The options are reached as m_pOpts[kHeal - 1] and so on, so the order of the buttons in the
    // layout has to follow the tags, which count from 1.
    layout.members("m_pOpt", m_pOpts);
    layout.member("m_pGuildCaption", m_pGuildCaption);
    layout.member("m_pHouseName", m_pHouseName);
    layout.member("m_pHouseDesc", m_pHouseDesc);
    layout.member("m_pAreaName", m_pAreaName);
    layout.member("m_pAreaDesc", m_pAreaDesc);
    layout.member("m_pBlocName", m_pBlocName);
    layout.member("m_pBlocDesc", m_pBlocDesc);
    layout.member("m_pUserInfo", m_pUserInfo);
    layout.member("m_pNoFightTime", m_pNoFightTime);
    layout.member("m_pNoFightLayer", m_pNoFightLayer);
    layout.member("m_pJiaGuLayer", m_pJiaGuLayer);
    layout.member("m_pCDCoinLayer", m_pCDCoinLayer);
    layout.member("m_pJiaGuTime", m_pJiaGuTime);
    layout.member("m_pJinBiFlag", m_pJinBiFlag);
    layout.handler("onOpt", &QXHouseInfoDialog::onOpt);
    layout.handler("onClose", &QXHouseInfoDialog::onClose);
}

void QXHouseInfoDialog::onEnter() {
    ModalDialog::onEnter();
    const uint32_t cooldown = QXCommonConfigTable::getInstance()->getDValue(Setting::HouseTimerSeconds);
    // The extra second makes the wait one longer than the setting: with 60 configured, m_iFightCD
    // is 61, so 60 seconds after the fight the label still shows 1, and at 61 the attack is free.
    m_iFightCD = static_cast<int>(cooldown) + 1;
    every("onTime", 1, [this](float) { onTime(); });
    if (SecondsSinceFight() < static_cast<uint32_t>(m_iFightCD))
        onTime();
    else
        m_pNoFightLayer->setVisible(false);

    m_pUserInfo->SetClickable(false);
    m_pJiaGuLayer->setVisible(false);
    const Role& role = *Role::getInstance();
    const QXGame::SRoleBriefInfo* holder = Holder();
    if (holder) {
        const opponent_brief_info& brief = holder->brief;
        m_pJiaGuLayer->setVisible(WarHere());
        // Guilds are compared by their leader's id, where 0 means no guild; without the test for
        // 0, two roles without a guild would count as allies. The player's own house is friendly
        // in either case.
        const bool friendly = (brief.guild_leader_id != 0 && brief.guild_leader_id == role.record().guild_leader_id) ||
                              brief.role_id == role.GetRoleID();
        m_pOpts[kHeal - 1]->setVisible(friendly);
        m_pOpts[kBomb - 1]->setVisible(!friendly);
        // Kept for the reply in onOpt(), where healing and bombing share one request and only this
        // flag tells the delegate which it was.
        m_bBomb = !friendly;
        showHealState();
        m_pUserInfo->setInfo(&brief, holder->guildLabel.empty() ? nullptr : holder->guildLabel.c_str());
        SetVisible({m_pOpts[kFriend - 1], m_pOpts[kEnemy - 1]}, true);
        const bool leadsOwn = role.IsMeCEO();
        const bool holderLeads = brief.guild_leader_id != 0 && brief.guild_leader_id == brief.role_id;
        // A player who leads a guild sees the button as an invitation. Anyone else sees it as an
        // application, and only if the holder leads a guild; a holder who is a plain member hides
        // it.
        m_pOpts[kGuild - 1]->setVisible(leadsOwn || holderLeads);
        m_pGuildCaption->setText(leadsOwn ? kInviteCaption : kApplyCaption);
    } else {
        m_pUserInfo->setInfo(nullptr);
        SetVisible({m_pOpts[kFriend - 1], m_pOpts[kEnemy - 1], m_pOpts[kGuild - 1]}, false);
    }
    showTexts();
}

void QXHouseInfoDialog::onExit() {
    cancel("onTime");
}

// One label serves two purposes: during the cooldown it shows the time left, tinted and without
// the coin flag, and otherwise the price in white beside the flag.
void QXHouseInfoDialog::showHealState() {
    const QXGame::SCircuseeData& war = Logic().activity().circusee;
    const uint32_t cooling = war.GetHealCD();
    m_pJinBiFlag->setVisible(cooling == 0);
    m_pJiaGuTime->setText(cooling > 0 ? Role::getTimeStr(cooling, true) : std::to_string(war.healPrice));
    m_pJiaGuTime->setColor(cooling > 0 ? kCoolingColour : engine::kWhite);
}

void QXHouseInfoDialog::showTexts() {
    const uint8_t rank = QXInvestHouseTable::getHouseTypeById(Picked().index);
    const InvestHouseRecord* house = QXInvestHouseTable::getInstance()->getData(rank);
    m_pHouseName->setText(QXTextData::GetHouseNameByType(house ? rank : 0));
    m_pHouseDesc->setText(Utility::Format(QXTextData::GetHouseDescByType(house ? rank : 0), house ? house->speed : 0));

    const QXInvestAreaTable& areas = *QXInvestAreaTable::getInstance();
    const InvestAreaRecord* area = areas.getData(static_cast<uint16_t>(Invest().openAreaId));
    // An area id that is not in the table is shown as the table's last area.
    if (!area) area = areas.last();
    m_pAreaName->setText(area ? area->name : kNoArea);
    m_pAreaDesc->setText(Utility::Format(QXTextData::GetAreaDescByType(area ? area->heat : 0), area ? area->speed : 0));

    const QXGame::SAreaInfo* shown = Invest().getAreaByID(static_cast<int>(Invest().openAreaId));
    if (!shown) return;
    const auto bonus = static_cast<int>(QXCommonConfigTable::getInstance()->getDValue(Setting::GuildRentBonus));
    m_pBlocName->setText(shown->label);
    const auto count = static_cast<int>(shown->guildHouseCount);
    // An area whose guildId is 0 has no ruler, so that is tested first; otherwise a house with
    // guild_id 0 would pass for a member's. With ruler 7, a house of guild 7 gets the bonus text
    // and one of guild 8 the text for outsiders.
    if (shown->guildId != 0 && Picked().guild_id == shown->guildId)
        m_pBlocDesc->setText(Text2(kTextTerritoryBonus, bonus, count, count, count));
    else if (shown->guildId != 0)
        m_pBlocDesc->setText(Text2(kTextNotTerritoryMember, bonus));
    else
        m_pBlocDesc->setText(Text2(kTextNoTerritory, bonus));
}

// Outside a war in this area the heal state is left alone, and only the fight cooldown is renewed.
void QXHouseInfoDialog::onTime() {
    if (WarHere()) showHealState();
    const uint32_t since = SecondsSinceFight();
    if (since < static_cast<uint32_t>(m_iFightCD)) {
        m_pNoFightLayer->setVisible(true);
        m_pNoFightTime->setText(Role::getTimeStr(static_cast<uint32_t>(m_iFightCD) - since, true));
    } else {
        m_pNoFightLayer->setVisible(false);
    }
}

void QXHouseInfoDialog::onOpt(engine::Button* sender) {
    if (m_closing) return;
    switch (sender->tag()) {
        case kAttack:
            if (m_delegate) {
                // Tested again at the tap, since the cooldown layer is renewed only once a second.
                // While the cooldown lasts, the dialog stays open and the delegate is not told.
                if (SecondsSinceFight() < static_cast<uint32_t>(m_iFightCD))
                    return QXErrorPopUI::showErrorPop(Text2(kTextFightCooling));
                m_delegate->onHouseInfoClose(true);
            }
            return close();
        case kFriend: return addRelation(kRelationFriend);
        case kEnemy: return addRelation(kRelationEnemy);
        case kGuild: return onGuild();
        case kHeal:
        case kBomb: {
            const ihouse_brief_info& house = Picked();
            AwaitReply(NetInvest::RequestHealHouse(static_cast<uint16_t>(Invest().openAreaId), house.index), this,
                       [this](int result) {
                           // A refused request leaves the dialog open, so the player can try
                           // again.
                           if (result != ResultCode::Success) return;
                           if (m_delegate) m_delegate->onHealHouse(m_bBomb);
                           close();
                       });
            return;
        }
        // A string literal is never null, so its negation is false and the check fails for any tag
        // without a case.
        default: ENGINE_CHECK(!"an option of the house");
    }
}

void QXHouseInfoDialog::addRelation(uint8_t kind) {
    const ihouse_brief_info& house = Picked();
    // A house without a holder, or the player's own, is passed over without a message.
    if (house.owner_id == 0 || house.owner_id == Role::getInstance()->GetRoleID()) return;
    QXGame::SociatyData& relations = Logic().sociaty();
    const bool befriend = kind == kRelationFriend;
    // Tested before the size of the list, so that with a full list a holder already on it still
    // gets the message that fits.
    if (befriend ? relations.IsMyFriend(house.owner_id) : relations.IsMyEnermy(house.owner_id))
        return QXErrorPopUI::showErrorPop(
            Text2(befriend ? kTextFriendAlready : kTextEnemyAlready, house.owner_name.str().c_str()));
    const auto& listed = relations.roleIds[befriend ? Utility::kConnectionFriends : Utility::kConnectionEnemies];
    // With 19 entries one more is let through; with 20 it is refused before a request goes out.
    if (listed.size() >= kMostRelations) return QXErrorPopUI::showErrorPop(Text2(kTextListFull));

    relations.relationRequest = {relation_opt_req::kAdd, kind, house.owner_id};
    AwaitReply(NetSocial::RequestOptFriends(relations.relationRequest), this, [](int result) {
        if (result == ResultCode::Success) QXErrorPopUI::showPop(Text2(kTextAdded), EPopMsgType::Success);
    });
}

// A guild leader invites the holder, who must be without a guild. Any other player applies to the
// holder, who must lead one, and must be without a guild himself. Neither request closes the
// dialog.
void QXHouseInfoDialog::onGuild() {
    const QXGame::SRoleBriefInfo* holder = Holder();
    if (!holder) return;
    const opponent_brief_info& brief = holder->brief;
    const Role& role = *Role::getInstance();
    if (role.IsMeCEO()) {
        if (brief.guild_leader_id != 0) return QXErrorPopUI::showErrorPop(Text2(kTextHolderInGuild));
        AwaitReply(NetGuild::RequestInviteSociaty(brief.role_id));
        return;
    }
    if (brief.guild_leader_id == 0 || brief.guild_leader_id != brief.role_id) return;
    if (role.record().guild_leader_id != 0) return QXErrorPopUI::showErrorPop(Text2(kTextInGuildAlready));
    AwaitReply(NetGuild::RequestJoinSociaty(brief.guild_leader_id));
}

void QXHouseInfoDialog::onClose() {
    if (m_closing) return;
    // False tells the delegate that the dialog closed without an attack; onOpt() passes true for
    // one. After healing or bombing the delegate gets onHealHouse() instead of this call.
    if (m_delegate) m_delegate->onHouseInfoClose(false);
    close();
}

void QXHouseInfoDialog::close() {
    // Raised before popOut(), so that further taps on the options or the close button are ignored
    // from here on.
    m_closing = true;
    popOut();
}
