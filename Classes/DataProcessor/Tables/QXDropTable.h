// Weighted draws of a reward. They use OurRandom, so that a seeded draw repeats.
#pragma once

#include "DataBase.h"

struct QXDropTableRule {
    static constexpr uint16_t kNested = 1;
    static constexpr int kCertain = 1000000;

    uint32_t id = 0;
    std::string name;
    uint16_t type = 0;              ///< `kNested` lists further rules, any other type cards
    std::vector<uint32_t> ids;      ///< 0 stands for nothing
    std::vector<uint32_t> weights;  ///< out of `kCertain`

    bool load(TableRow& row);
    /// Non-zero if a card was drawn. Nested rules and props that open into a drop are followed to the end.
    int getDropId(uint16_t& drawnType, uint32_t& cardId) const;
    void getDropCardIds(std::vector<uint32_t>& out) const;
    /// Whether the weights make up a certainty.
    bool checkDropProp() const;
};

class QXDropTable : public Table<QXDropTable, uint32_t, QXDropTableRule> {
public:
    /// Without such a rule 0, and the outputs are untouched.
    int getDropId(uint32_t ruleId, uint16_t& drawnType, uint32_t& cardId) const;
    /// Appends all that the rule can yield, for a preview.
    void getDropCardIds(uint32_t ruleId, std::vector<uint32_t>& out) const;
};

/// The number of rules with wrong weights plus the number of cards that they name in vain.
int checkQXDropTable();
