// What the rescue walk, the gift board and the bar keep between frames.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CampaignRecords.h"
#include "RequestWord.h"
#include "StreamDeclarations.h"

namespace QXGame {

struct SPropelMissionRTState {
    uint32_t jobId = 0;
    uint32_t step = 0;  ///< 0: not started.
};

class PropelMissionRTData {
public:
    /// A job that has no state yet gets one.
    void SetCurrentJob(uint32_t job);
    void ResetJobState(uint32_t job) { _LoadStateFromJob(job); }
    /// Null before the first job.
    SPropelMissionRTState* GetCurrentJobState();
    /// Only the current job takes a step.
    bool SetStateWithData(const propel_task_info& task);
    void Reset() { *this = {}; }

    void SaveData(KXFoundation::OStream& out) const;
    void LoadData(KXFoundation::IStream& in);

    int eventWord = kWordIdle;  ///< A `RequestWord`, or the code for too little strength.
    int stepsSinceEvent = 0;
    uint32_t fightType = 1;  ///< Of the walk's monsters.

private:
    void _LoadStateFromJob(uint32_t job) { m_jobs[job] = {job, 0}; }

    std::map<uint32_t, SPropelMissionRTState> m_jobs;
    std::optional<uint32_t> m_currentJob;
};

struct SGiftMissionRTState {
    /// Lists the gifts that this card wants.
    void SetNeedsByMainCard(uint32_t templateId);

    /// The board is never stored: both only log.
    void SaveData(KXFoundation::OStream& out) const;
    void LoadData(KXFoundation::IStream& in);

    int currentSquare = 0;
    int targetSquare = 3;
    int word = kWordIdle;  ///< A `RequestWord`, or a result code.
    std::vector<uint32_t> counterCards;
    uint32_t mainCard = 0;
    buy_gift_res lastThrow{};
    std::vector<uint32_t> wantedGifts;
    std::vector<uint32_t> wantedCounts;
    int autoChoice = 0;  ///< 0: the player throws.
};

struct SFlirtGirlRTState {
    void SaveData(KXFoundation::OStream& out) const;
    void LoadData(KXFoundation::IStream& in);

    /// The player from whom the fortune girl was won.
    std::string formerOwner;
};

}  // namespace QXGame
