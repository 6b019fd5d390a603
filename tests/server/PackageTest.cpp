/*
 * Tests what becomes of cards in a role's package when the client asks the server to use, identify
 * or rename with them. Each test puts cards there through a stage command, sends a request and
 * compares its result code with the client's own view of the role. A second request for the same
 * card tells whether the first consumed it. Two tests also restart and enter again, so that they
 * compare what was saved as well.
 */
#include "ServerTest.h"

namespace {

constexpr uint32_t kRenameCard = 142101;

class Package : public test::ServerTest {
protected:
    Package() { enterNewRole(); }

    void give(uint32_t templateId) { stage("card " + std::to_string(templateId)); }
    int use(uint32_t templateId) { return ask(NetWorker::RequestConsumePropCard(use_prop_req{templateId})); }
    // Takes the template as a parameter, so that a test can offer a card that is not a rename
    // card.
    int rename(uint32_t templateId, std::string_view name) {
        use_change_name_prop_req request{.template_id = templateId};
        request.name.assign(name);
        return ask(NetWorker::RequestChangeName(request));
    }
};

TEST_F(Package, EveryKindOfPropWorksOnceAndAlikeOnBothSides) {
    // Strength has to start below its maximum, or 141501 would be refused. Starting both from 0
    // also makes the later totals, 50 and 10, exactly what the props gave.
    stage("energy 0");
    stage("strength 0");
    const uint32_t props[] = {141101, 141201, 141301, 141401, 141501, 141701, 141801, 141901};
    const uint32_t refreshes = role.getFreeNum(FreeNumTypeEnum::GirlRefresh);
    for (const uint32_t prop : props) {
        give(prop);
        EXPECT_EQ(use(prop), 0) << prop;
        EXPECT_EQ(use(prop), ResultCode::NotEnoughItems) << prop;
        EXPECT_EQ(owned(prop), 0u);
    }
    const uint32_t level = role.getLevel(), experience = role.getExpr();
    EXPECT_GT(level, 1u);

    // The first pass checks the values after the uses, the second the same values after a restart
    // and a new entry.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_EQ(std::tuple(role.getLevel(), role.getExpr()), std::tuple(level, experience));
        EXPECT_EQ(std::tuple(role.getCoin(), role.getDiamond()), std::tuple(2500u, 60u));
        EXPECT_EQ(std::tuple(role.getEnergy(), role.getStrength()), std::tuple(50u, 10u));
        EXPECT_EQ(std::tuple(role.getUserType(), role.GetGlam()), std::tuple(2, 10));
        EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GirlRefresh), refreshes + 3);
        restart();
        enter();
    }
}

TEST_F(Package, APropThatWouldDoNothingIsKept) {
    const std::pair<uint32_t, int> refused[] = {
        {141501, ResultCode::UsePropFailed},  // at full strength
        {kRenameCard, ResultCode::PropSubtypeMismatch},
        {143101, ResultCode::PropTypeMismatch},
        {200101, ResultCode::NoSuchProp},
    };
    for (const auto& [prop, code] : refused) {
        give(prop);
        EXPECT_EQ(use(prop), code);
    }
    restart();
    enter();
    for (const auto& [prop, code] : refused) EXPECT_EQ(owned(prop), 1u) << prop;
}

TEST_F(Package, ACardIsPaidForOnce) {
    give(140701);
    // Identifying takes the id of this one card, not its template.
    const uint32_t castle = role.inventory().getCardsByTemplateId(140701).at(0)->getId();
    EXPECT_EQ(ask(NetWorker::RequestIdentify(castle)), ResultCode::NotEnoughDiamonds);
    stage("diamonds 1000");
    EXPECT_EQ(ask(NetWorker::RequestIdentify(castle)), 0);
    // The price is left open: the first success must lower the 1000 diamonds, and the repeat must
    // succeed without lowering them again.
    const uint32_t left = role.getDiamond();
    EXPECT_LT(left, 1000u);
    EXPECT_EQ(ask(NetWorker::RequestIdentify(castle)), 0);
    EXPECT_EQ(role.getDiamond(), left);
}

TEST_F(Package, ARenameNeedsTheCardAndAFreeName) {
    logOut();
    enterNewRole("阿海", "other");
    give(141201);
    EXPECT_EQ(rename(141201, "阿星"), ResultCode::PropSubtypeMismatch);
    EXPECT_EQ(rename(kRenameCard, "阿星"), ResultCode::NotEnoughItems);
    // This one card has to outlast all six refusals, since the rename after them needs it.
    give(kRenameCard);
    // Taken, empty, or what the creation screen would refuse: too long, a banned word, the island's own sender.
    for (const char* name : {"阿凯", "阿海", "", "阿星星星星星", "小混蛋", "暮歌岛邮局"})
        EXPECT_EQ(rename(kRenameCard, name), ResultCode::UserNameTaken) << name;
    EXPECT_EQ(rename(kRenameCard, "阿星"), 0);
    EXPECT_EQ(rename(kRenameCard, "阿月"), ResultCode::NotEnoughItems);
    give(kRenameCard);
    EXPECT_EQ(rename(kRenameCard, "阿星"), ResultCode::UserNameTaken) << "its new name is taken";
    EXPECT_EQ(rename(kRenameCard, "阿海"), 0) << "and its former one free";
}

}  // namespace
