// Another player as a card: head, standing, wife, title and guild. Unlike other cards it starts unclickable.
#pragma once

#include "CardWidget.h"

class QXHeadIcon;
class QXLabelTTF;
class QXStarCertifyUI;
class QXTitleShowUI;
struct opponent_brief_info;
namespace QXGame {
struct SRoleBriefInfo;
}

class QXUserInfoCard : public CardWidget {
public:
    static engine::Ref<QXUserInfoCard> CreateCard(const opponent_brief_info* player);
    static engine::Ref<QXUserInfoCard> CreateCard(const QXGame::SRoleBriefInfo* player);

    QXUserInfoCard() : CardWidget(ECardUIType::UserInfo, Mark::Blinking) {}

    /// A null player leaves an empty frame. Without a guild name, the guild is looked up among those known.
    void setInfo(const opponent_brief_info* player, const char* guildName = nullptr);

    void bind(engine::Binder& layout) override;

private:
    QXTitleShowUI* m_pTitleShow = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    QXLabelTTF* m_pStar = nullptr;
    QXLabelTTF* m_pAttr = nullptr;
    QXLabelTTF* m_pLevel = nullptr;
    QXLabelTTF* m_pWife = nullptr;
    QXLabelTTF* m_pTitle = nullptr;
    QXLabelTTF* m_pSociaty = nullptr;
    QXStarCertifyUI* m_pStarShow = nullptr;
};
