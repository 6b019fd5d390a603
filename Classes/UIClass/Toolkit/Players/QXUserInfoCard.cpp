/*
 * Fills a card with what one player's brief record says. Both factories load the layout and hand
 * the record to setInfo, which writes the plain fields as text and turns ids into names through
 * the title, guild and card lookups. The labels are used unchecked, so bind must have run before
 * setInfo does.
 */
#include "QXUserInfoCard.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "QXHeadIcon.h"
#include "QXLabelTTF.h"
#include "QXStarCertifyUI.h"
#include "QXTitleShowUI.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"
#include "TitleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXUserInfoCard, "QXUserInfoCard.ccbi");

namespace {

constexpr int kTextNoneYet = 88;

// Works for titles and cards alike, since it needs only a name field. A lookup that found nothing
// gives the placeholder text.
template <class Record>
std::string NameOf(const Record* record) {
    return record ? record->name : Text2(kTextNoneYet);
}

// The key is the guild leader's id taken from the player's record.
std::string GuildNameOf(const opponent_brief_info& player) {
    const bloc_info* guild = QXGame::Logic().sociaty().GetSociatybyID(player.guild_leader_id);
    return guild ? guild->name.str() : Text2(kTextNoneYet);
}

}  // namespace

engine::Ref<QXUserInfoCard> QXUserInfoCard::CreateCard(const opponent_brief_info* player) {
    const auto card = LoadLayout<QXUserInfoCard>();
    if (card && player) card->setInfo(player);
    return card;
}

engine::Ref<QXUserInfoCard> QXUserInfoCard::CreateCard(const QXGame::SRoleBriefInfo* player) {
    const auto card = LoadLayout<QXUserInfoCard>();
    // This record brings its guild's label along, so setInfo writes that and does not search the
    // known guilds.
    if (card && player) card->setInfo(&player->brief, player->guildLabel.c_str());
    return card;
}

void QXUserInfoCard::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pTitleShow", m_pTitleShow);
    layout.member("m_pName", m_pName);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pStar", m_pStar);
    layout.member("m_pAttr", m_pAttr);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pWife", m_pWife);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pSociaty", m_pSociaty);
    layout.member("m_pStarShow", m_pStarShow);
}

void QXUserInfoCard::setInfo(const opponent_brief_info* player, const char* guildName) {
    m_pCardLayer->setVisible(player != nullptr);
    if (!player) return;
    m_pName->setString(player->name.str());
    m_pHeadIcon->SetIcon(*player);
    // Comes after SetIcon, so that the tint goes to the icon just set. Players of user_type 0 get
    // no tint here.
    if (player->user_type != 0) Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), player->glamour);
    m_pStar->setString(Utility::QXTextData::GetStarCertifyName(player->star));
    m_pStarShow->SetStar(player->star);
    const TitleRecord* title = QXTitleTable::getInstance()->getData(player->shown_title);
    m_pTitle->setString(NameOf(title));
    // A title without a record passes 0 here, while its label shows the placeholder.
    m_pTitleShow->setTitle(title ? title->id : 0);
    m_pSociaty->setString(guildName ? guildName : GuildNameOf(*player));
    m_pAttr->setString(std::to_string(player->shown_power));
    m_pLevel->setString(std::to_string(player->level));
    m_pWife->setString(NameOf(QXCardTable::getInstance()->getData(player->wife_template_id)));
}
