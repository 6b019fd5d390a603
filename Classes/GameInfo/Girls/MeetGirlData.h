// The girls whom the player has met, with their countdowns.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "GirlRecords.h"

namespace QXGame {

class MeetGirlData {
public:
    static constexpr size_t kMostGirls = 26;

    /// Replaces the girls by those of the server's list, which leaves out none who is still met. An empty list
    /// changes nothing.
    void loadMeetGirls(std::span<const mgirl_info> received);
    /// One second passes.
    void updateTimeStamp();
    int getExpireNum() const { return static_cast<int>(expiredGirls.size()); }
    mgirl_info* getMGirlInfoPtr(uint32_t girlId);
    /// One who was being adopted takes her promised gifts out of `givenGifts`.
    void deleteGirl(uint32_t girlId);
    /// Another player took her gifts: she is no longer being adopted, and they are no longer promised.
    void rebackGirl(uint32_t girlId);
    /// Counts the gifts that this girl wants as given.
    void addGiveGift(uint32_t girlTemplateId);
    void removeGiveGift(uint32_t girlTemplateId);

    std::map<uint32_t, int> givenGifts;  ///< Counts by gift id.
    std::vector<mgirl_info> metGirls;    ///< By state, then by the time left.
    std::vector<mgirl_info> goneGirls;   ///< To be announced once.
    std::vector<uint32_t> expiredGirls;  ///< Ids whose stay ran out since the screens last looked.
    /// Ids bid goodbye when their own countdown ran out, whom the server has yet to list once as gone.
    std::vector<uint32_t> farewelled;
    /// The girls of the last offer, as its cells show them: a meeting's answer names only her id.
    std::vector<mgirl_info> offered;

    // The last requests of their kind, whose answers do not repeat what was asked.
    opt_mgirl askedOption{};
    pacify_mgirl askedPacify{};
    req_birth_child askedBirth{};
    /// None while the offer was only asked to be shown, whose balance counts free refreshes.
    std::optional<req_refresh_pgirl> askedRefresh;
};

}  // namespace QXGame
