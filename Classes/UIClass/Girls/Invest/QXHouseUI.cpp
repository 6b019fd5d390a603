/*
 * Draws one house of the map from parts that the layout hands over one by one. Each part is caught
 * by its tag as it is added, and the set is checked once loading ends. After that setInfo compares
 * a copied house record with the player's own role, and updateActvityInfo uses the house number in
 * that copy to find the guild war's hit points, so setInfo has to come first.
 */
#include "QXHouseUI.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "InvestTables.h"
#include "QXProgressBar.h"
#include "Role.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXHouseUI);

using QXGame::Logic;

namespace {

enum PartTag { kTagButton = 1, kTagAttack, kTagOwn, kTagFlag, kTagGuild, kTagOwner, kTagHpBar, kTagHpValue };

constexpr uint8_t kLowestRank = 5;
constexpr const char* kOwnGuildFlag = "ChaoFang.plist:cfJiTuan.png";
constexpr const char* kOtherGuildFlag = "ChaoFang.plist:cfJiTuan2.png";
constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = 2;
constexpr unsigned kBobs = 100000;
constexpr float kNoMaximumHp = 100;
constexpr float kFullBar = 100;

// A child with another tag leaves the part alone; one with the right tag but the wrong type sets
// it to null.
template <class T>
void keep(engine::Node* node, int tag, int wanted, T*& part) {
    if (tag == wanted) part = dynamic_cast<T*>(node);
}

}  // namespace

bool MayAttackHouse(uint8_t house, uint16_t ownArea, uint8_t ownHouse, uint16_t area) {
    // In the area where the player lives he may reach at most one rank number below his own:
    // holding rank 4, he may attack rank 3 (3 + 1 >= 4) but not rank 2. Without a house there,
    // only ranks from kLowestRank up are open to him.
    const uint8_t rank = QXInvestHouseTable::getHouseTypeById(house);
    if (ownArea != 0 && ownHouse != 0 && ownArea == area)
        return rank + 1 >= QXInvestHouseTable::getHouseTypeById(ownHouse);
    return rank >= kLowestRank;
}

void QXHouseUI::addChild(engine::Ref<engine::Node> child) {
    // The raw pointer is taken first because the reference is moved away in the last step.
    engine::Node* node = child.get();
    const int tag = node->tag();
    keep(node, tag, kTagButton, m_pButtonHolder);
    keep(node, tag, kTagAttack, m_pAttackMark);
    keep(node, tag, kTagOwn, m_pOwnMark);
    keep(node, tag, kTagFlag, m_pGuildFlag);
    keep(node, tag, kTagGuild, m_pGuildName);
    keep(node, tag, kTagOwner, m_pOwnerName);
    keep(node, tag, kTagHpBar, m_pHpBar);
    keep(node, tag, kTagHpValue, m_pHpValue);
    engine::Layer::addChild(std::move(child));
}

void QXHouseUI::onLoaded() {
    if (children().empty()) return;  // made alone, as a test does
    ENGINE_CHECK(m_pButtonHolder && m_pAttackMark && m_pOwnMark && m_pGuildFlag && m_pGuildName && m_pOwnerName &&
                 m_pHpBar && m_pHpValue);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    if (m_pHpValue) m_pHpValue->setVisible(false);
    // The home is read before any bob has moved the mark; setInfo returns to it.
    if (m_pOwnMark) m_ownMarkHome = m_pOwnMark->position();
}

void QXHouseUI::setInfo(const ihouse_brief_info* house, int areaId) {
    setVisible(house != nullptr);
    // A figure made without parts stops here, and its stored record stays as it was.
    if (!house || !m_pOwnerName) return;
    m_house = *house;

    const role_base_info& role = Role::getInstance()->record();
    m_pAttackMark->setVisible(MayAttackHouse(m_house.index, role.house.area_id, role.house.house_index, areaId));

    const bool own = m_house.owner_id != 0 && m_house.owner_id == role.role_id;
    // A bob stopped halfway would start the next from there, and the mark would creep up with each redraw.
    m_pOwnMark->stopActions();
    if (m_ownMarkHome) m_pOwnMark->setPosition(*m_ownMarkHome);
    m_pOwnMark->setVisible(own);
    if (own)
        m_pOwnMark->run(act::repeat(
            act::sequence({act::moveBy(kBobSeconds, {0, kBobHeight}), act::moveBy(kBobSeconds, {0, -kBobHeight})}),
            kBobs));

    const bool inGuild = m_house.guild_id != 0;
    m_pGuildFlag->setVisible(inGuild);
    // Hidden until the guild's record is found, so an unknown guild shows its flag but no stale
    // name.
    m_pGuildName->setVisible(false);
    if (inGuild) {
        const bool ownGuild = m_house.guild_id == role.guild_leader_id;
        m_pGuildFlag->setFrame(Utility::CreateSpriteFrameFromName(ownGuild ? kOwnGuildFlag : kOtherGuildFlag));
        if (const bloc_info* guild = Logic().sociaty().GetSociatybyID(m_house.guild_id)) {
            m_pGuildName->setText(guild->name.str());
            m_pGuildName->setVisible(true);
        }
    }
    m_pOwnerName->setVisible(m_house.owner_id != 0);
    if (m_house.owner_id != 0) m_pOwnerName->setText(m_house.owner_name.str());
}

void QXHouseUI::updateActvityInfo() {
    if (!m_pHpBar) return;
    QXGame::SCircuseeData& war = Logic().activity().circusee;
    if (war.areaId == 0 || war.areaId != Logic().invest().openAreaId) {
        SetVisible({m_pHpBar, m_pHpValue}, false);
        return;
    }
    war.updateTime();
    const bool running = war.countdown.Left() > 0;
    SetVisible({m_pHpBar, m_pHpValue}, running);

    // House numbers start at 1 and the array at 0; a number out of range counts as no hit points.
    const uint32_t hp = IsHouseIndex(m_house.index) ? war.houseHp[m_house.index - 1] : 0;
    m_pHpValue->setText(std::to_string(hp));
    const InvestHouseRecord* row =
        QXInvestHouseTable::getInstance()->getData(QXInvestHouseTable::getHouseTypeById(m_house.index));
    const float most = row ? row->maxHealth : kNoMaximumHp;
    // With 300 of 1200 points the bar stands at 25. A missing row counts as a maximum of 100, and
    // a maximum of 0 gives a full bar instead of a division by zero.
    m_pHpBar->setProgress(most == 0 ? kFullBar : static_cast<float>(hp) / most * kFullBar);
}
