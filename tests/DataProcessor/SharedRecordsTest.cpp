// Client and server share these declarations, so only numbers written by hand can show a field in the wrong place.
// The role and card records are read from bytes in RoleTest.

#include "SharedRecords.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The label comes from the source text, so AT(vital_attr, star, 11) yields "vital_attr.star", the
// compiler's own offset and the 11 to compare it with.
#define AT(record, field, offset) \
    { #record "." #field, offsetof(record, field), offset }

// The offsets hold only while the records have no padding: common_reward has value at byte 1 and
// vitals at byte 5. Resizing a field moves those behind it. In opponent_info, fight starts at 20
// and verdict at 116, so four more bytes in between would put verdict at 120, coins_won at 121 and
// so on, and those rows would need new numbers, as would the peer.
TEST(SharedRecords, FieldsLieWhereThePeerPutsThem) {
    const struct {
        const char* name;
        size_t actual;
        size_t expected;
    } fields[] = {
        AT(one_prop_reward, card_id, 4),
        AT(vital_attr, coins, 4),
        AT(vital_attr, strength, 8),
        AT(vital_attr, energy, 9),
        AT(vital_attr, star, 11),
        AT(common_reward, value, 1),
        AT(common_reward, vitals, 5),
        AT(dynamic_card_info, owner_id, 10),
        AT(dynamic_card_info, experience, 15),
        AT(dynamic_card_info, identified, 29),
        AT(dynamic_card_info, trained_points, 31),
        AT(static_card_info, owner_id, 6),
        AT(static_card_info, count, 10),
        AT(res_card_uplevel_info, level, 4),
        AT(res_card_uplevel_info, experience, 12),
        AT(res_card_upstar_info, star, 4),
        AT(res_card_upstar_info, potential, 12),
        AT(card_reincarnate_res, diamonds, 4),
        AT(card_reincarnate_res, reincarnation_count, 12),
        AT(card_reincarnate_res, favour, 13),
        AT(use_prop_res, new_value, 5),
        AT(opponent_brief_info, user_type, 50),
        AT(opponent_brief_info, shown_power, 54),
        AT(opponent_brief_info, glamour, 58),
        AT(opponent_brief_info, flags, 66),
        AT(opponent_brief_info, rank, 68),
        AT(opponent_brief_info, wife_template_id, 70),
        AT(opponent_brief_info, shown_title, 74),
        AT(opponent_brief_info, star, 78),
        AT(skill_pair, skill_id, 4),
        AT(fight_info, damage, 16),
        AT(opponent_info, seed, 4),
        AT(opponent_info, role_id, 8),
        AT(opponent_info, fight, 20),
        AT(opponent_info, verdict, 116),
        AT(opponent_info, coins_won, 117),
        AT(opponent_info, experience_won, 121),
        AT(opponent_info, host_star, 129),
        AT(opponent_info, host_slaves, 133),
        AT(opponent_info, girl_template_id, 153),
        AT(fight_monster_out, seed, 1),
        AT(fight_monster_out, monster_id, 5),
        AT(fight_monster_out, coins_won, 13),
        AT(helper_info, name, 6),
        AT(helper_info, hp, 52),
        AT(helper_info, template_id, 56),
    };
    // EXPECT_EQ lets the loop go on, so one run names the shifted fields together. The first wrong
    // one in a record usually marks where the layout changed, and the later ones follow from it.
    for (const auto& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
}

}  // namespace
