/*
 * Puts cards on hosts through equip requests and checks what the server kept after a restart. A
 * request is a list of moves that succeeds or fails as a whole, and a line-up of girls can be set
 * on top of it. Cards are staged on the server first, then moved by the id found in the client's
 * inventory.
 */
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

class Equipping : public test::ServerTest {
protected:
    Equipping() { enterNewRole(); }

    uint32_t give(uint32_t templateId) {
        stage("card " + std::to_string(templateId));
        // Gives the first card of the template, and at throws if staging brought none.
        return role.inventory().getCardsByTemplateId(templateId).at(0)->getId();
    }
    int move(const std::vector<equip_card_info>& moves) { return ask(NetWorker::RequestEquipCMD(moves)); }
};

TEST_F(Equipping, RefusesAWholeRequestForOneBadMove) {
    const uint32_t house = give(140101), ribbon = give(150101), mansion = give(140701);
    const uint32_t girl = role.inventory().getGirlCard(201)->getId();
    const std::pair<equip_card_info, int> faults[] = {
        {{ribbon, 1}, ResultCode::NoSuchEquipType},    {{mansion, 1}, ResultCode::RoleStarTooLow},
        {{girl, 0}, ResultCode::CannotUnequipHost},    {{girl, 202}, ResultCode::NoSuchDynamicCard},
        {{999'999, 1}, ResultCode::NoSuchDynamicCard},
    };
    // The good move stands first in each request, so a server that applied moves one by one would
    // leave the house placed. The location 0 after the restart shows that it did not.
    for (const auto& [bad, code] : faults) EXPECT_EQ(move({{house, 1}, bad}), code);
    EXPECT_NE(move({{house, 1}, {ribbon, 204}}), 0);

    restart();
    enter();
    EXPECT_EQ(role.inventory().getDCard(house)->getLocation(), 0);
}

TEST_F(Equipping, KeepsTheCardsAndALineUpThatFightsFollow) {
    stage("level 51");
    const uint32_t worthBefore = role.GetRepGlmInfo().a_min;
    ASSERT_EQ(move({{give(140101), 1}, {give(11001), 202}, {give(120101), 202}}), 0);
    // Copied before the restart, to be compared with the sum made from the reloaded cards.
    const RepGlmInfo worth = role.GetRepGlmInfo();
    EXPECT_GT(valueOf(worth.a_min), worthBefore);
    for (const uint16_t bad : {0x0011, 0x0051}) EXPECT_NE(ask(NetWorker::RequestLineUp(bad)), 0);
    ASSERT_EQ(ask(NetWorker::RequestLineUp(0x0012)), 0);

    restart();
    enter();
    EXPECT_EQ(role.inventory().getRepGlm(EquipProxy::kWholeHousehold), worth);
    const fight_info side = role.getFightInfo();
    EXPECT_EQ(uint32_t{side.skills[0].skill_id}, 1101u);
    EXPECT_EQ(uint32_t{side.skills[1].skill_id}, 1001u);
}

}  // namespace
