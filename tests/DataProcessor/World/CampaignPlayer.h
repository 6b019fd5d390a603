// Plays the rescue campaign by the real rules and tables, with nothing but what the campaign itself hands out.
#pragma once

#include <random>

#include "Role.h"

struct PropelTaskRecord;

class CampaignPlayer {
public:
    enum class Habits { Neglects, Equips, EquipsAndFeeds };

    /// A new role: the starting girl and child.
    CampaignPlayer(uint32_t seed, Habits habits);

    Role& role() { return m_role; }

    /// Tasks 1-3, with the girl, the child and the cards that the tutorial has the player equip.
    void playTutorial();

    /// Goes on from there. After a defeat, walks the task before once more for its boxes and tries again.
    /// Returns the last task passed.
    uint32_t playCampaign(int defeatsBeforeGivingUp);

    /// Tries that task again and again, with no other walk between. Whether it was passed.
    bool insistOn(uint32_t taskId, int defeatsBeforeGivingUp);

    /// Whether every fight of the task is won; only then are its rewards taken.
    bool walk(uint32_t taskId);

    void gainPackage(uint16_t packageId);

    int walks() const { return m_walks; }

private:
    /// The stars earned; 0 for a defeat.
    int fight(uint32_t monsterId, uint32_t fightType);
    void collect(const PropelTaskRecord& task, bool withAllStars);
    void gainExperience(uint32_t experience);
    void gainDrop(uint32_t ruleId);
    void gainCard(uint32_t templateId);

    void tendCards();
    void equipTheBest();
    void equipTheBest(int slot, int32_t type, size_t position);
    void feedSpareCards();
    std::vector<int> slots() const;

    Role m_role;
    Habits m_habits;
    std::mt19937 m_luck;
    std::set<uint32_t> m_tasksWithAllStars;
    uint32_t m_lastCardId = 0;
    int m_walks = 0;
};
