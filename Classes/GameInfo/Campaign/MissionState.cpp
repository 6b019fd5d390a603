/*
 * Holds the progress of the walk's jobs, the wishes of the gift board's main card and the fortune
 * girl's former owner. Jobs and owner go to tagged blocks of a stream, and loading changes them
 * only after the whole block has been read.
 */
#include "MissionState.h"

#include "CardTables.h"
#include "GirlTables.h"
#include "KXOStream.h"
#include "QXCardType.h"
#include "SaveBlock.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

constexpr BlockTag kPropelBlock{0x504C444D};
constexpr BlockTag kFlirtGirlBlock{0x464C5254, 100};

// Written as raw bytes, so the fields, their order and their sizes are the save format. A change
// to SPropelMissionRTState changes that format too.
struct SavedJob {
    static constexpr uint32_t kMagic = 0x50475254;

    uint32_t magic;
    SPropelMissionRTState state;
};

}  // namespace

void PropelMissionRTData::SetCurrentJob(uint32_t job) {
    // A job that already has a state keeps it, so going back to it resumes at its old step.
    if (!m_jobs.contains(job)) _LoadStateFromJob(job);
    m_currentJob = job;
}

// Also null when LoadData has replaced the jobs and the current one was not among those saved.
SPropelMissionRTState* PropelMissionRTData::GetCurrentJobState() {
    const auto found = m_currentJob ? m_jobs.find(*m_currentJob) : m_jobs.end();
    return found == m_jobs.end() ? nullptr : &found->second;
}

bool PropelMissionRTData::SetStateWithData(const propel_task_info& task) {
    SPropelMissionRTState* current = GetCurrentJobState();
    if (!ENGINE_CHECK(current && current->jobId == task.task_id)) return false;
    current->step = task.step;
    return true;
}

void PropelMissionRTData::SaveData(KXFoundation::OStream& out) const {
    std::vector<SavedJob> started;
    // Jobs at step 0 are left out because SetCurrentJob creates the same state anew. They are
    // filtered first since the count is written ahead of them.
    for (const auto& [id, state] : m_jobs)
        if (state.step > 0) started.push_back({SavedJob::kMagic, state});

    WriteBlockTag(out, kPropelBlock);
    out.Write(static_cast<uint32_t>(started.size()));
    for (const SavedJob& job : started) out.WriteData(&job, sizeof job);
}

void PropelMissionRTData::LoadData(KXFoundation::IStream& in) {
    BlockReader block(in);
    if (!block.opens(kPropelBlock)) return;
    const auto saved = block.counted<uint32_t, SavedJob>();
    if (!block.ok()) return;

    m_jobs.clear();
    for (const SavedJob& job : saved) {
        // One wrong mark drops the whole list, including the jobs already taken from this block.
        if (!ENGINE_CHECK(job.magic == SavedJob::kMagic)) return m_jobs.clear();
        m_jobs[job.state.jobId] = job.state;
    }
}

void SGiftMissionRTState::SetNeedsByMainCard(uint32_t templateId) {
    mainCard = templateId;
    wantedGifts.clear();
    wantedCounts.clear();

    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    if (!ENGINE_CHECK(card && QXCardType::isMainType(card->type))) return;
    const GiftRecord* wishes = QXGirlGiftTable::getInstance()->getData(templateId);
    if (!wishes) return;
    for (const auto& [gift, count] : wishes->gifts) {
        // Skipped in both lists, so that a gift and its count share the same index.
        if (gift == 0) continue;
        wantedGifts.push_back(gift);
        wantedCounts.push_back(count);
    }
}

void SGiftMissionRTState::SaveData(KXFoundation::OStream&) const {
    engine::logAssertion();
}

void SGiftMissionRTState::LoadData(KXFoundation::IStream&) {
    engine::logAssertion();
}

void SFlirtGirlRTState::SaveData(KXFoundation::OStream& out) const {
    WriteBlockTag(out, kFlirtGirlBlock);
    out.Write(formerOwner);
}

void SFlirtGirlRTState::LoadData(KXFoundation::IStream& in) {
    BlockReader block(in);
    if (!block.opens(kFlirtGirlBlock)) return;
    // Read into a local first, so a failed read leaves the old name in place.
    const std::string name = block.string();
    if (block.ok()) formerOwner = name;
}

}  // namespace QXGame
