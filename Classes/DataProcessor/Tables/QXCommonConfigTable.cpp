/*
 * Reads numbered settings and hands them out singly or in small groups. The grouped getters are
 * built on getDValue and getSValue, which look the row up on each call. The two identify
 * thresholds are instead kept in members after their first use, until init sets them back to 0.
 */
#include "QXCommonConfigTable.h"

#include "TableRow.h"

namespace {

constexpr uint32_t kDefaultTyrantSeconds = 1800;
constexpr uint8_t kDefaultFirstIdentifyThreshold = 4;
constexpr uint8_t kDefaultSecondIdentifyThreshold = 7;

template <class T, size_t Size>
void splitInto(const char* text, std::array<T, Size>& out) {
    if (!text) return;
    std::vector<T> pieces;
    StringUtility::splitEx2Any(text, "|", pieces);
    // Copies the smaller of the two counts: three pieces for four slots leave the fourth alone,
    // and surplus pieces are dropped.
    std::copy_n(pieces.begin(), std::min(pieces.size(), Size), out.begin());
}

}  // namespace

bool CommonConfigRecord::load(TableRow& row) {
    // The type must be read first, as it decides whether the next cell is parsed as a number or as
    // quoted text.
    return row.read(id, cell::skip, type) && (type == kInteger ? row.read(value) : row.read(cell::Quoted{text}));
}

uint32_t QXCommonConfigTable::getDValue(uint32_t id, uint32_t ifMissing) const {
    const CommonConfigRecord* setting = getData(id);
    // `ifMissing` replaces an absent row only; a row that holds 0 returns 0.
    return setting ? setting->value : ifMissing;
}

const char* QXCommonConfigTable::getSValue(uint32_t id) const {
    const CommonConfigRecord* setting = getData(id);
    // The pointer leads into the row's own string, so it must not outlive the row.
    return setting ? setting->text.c_str() : nullptr;
}

void QXCommonConfigTable::getFightTyrantData(uint32_t times[4], uint32_t& duration, uint32_t& windowCount) const {
    // Relies on ids 70 to 73 staying consecutive, in the order hour, minute, hour, minute.
    for (uint32_t id = Setting::TyrantFirstHour; id <= Setting::TyrantSecondMinute; ++id) *times++ = getDValue(id);
    windowCount = getDValue(Setting::TyrantSecondHour) != 0 || getDValue(Setting::TyrantSecondMinute) != 0 ? 2 : 1;
    duration = getDValue(Setting::TyrantSeconds, kDefaultTyrantSeconds);
}

void QXCommonConfigTable::getCircuseeData(uint32_t& hour, uint32_t& minute, uint32_t& duration) const {
    hour = getDValue(Setting::CircuseeHour);
    minute = getDValue(Setting::CircuseeMinute);
    duration = getDValue(Setting::CircuseeSeconds);
}

void QXCommonConfigTable::getSFRuleDesc(SFRuleDesc& rules) const {
    splitInto(getSValue(Setting::FestivalRules), rules);
}

void QXCommonConfigTable::getSFPropId(SFPropId& props) const {
    // splitInto writes only the slots it has pieces for, so the others are zeroed beforehand.
    props = {};
    splitInto(getSValue(Setting::FestivalProps), props);
}

uint8_t QXCommonConfigTable::firstIdentifyThreshold() {
    return cached(m_firstIdentifyThreshold, Setting::FirstIdentifyThreshold, kDefaultFirstIdentifyThreshold);
}

uint8_t QXCommonConfigTable::secondIdentifyThreshold() {
    return cached(m_secondIdentifyThreshold, Setting::SecondIdentifyThreshold, kDefaultSecondIdentifyThreshold);
}

uint8_t QXCommonConfigTable::cached(uint8_t& cache, Setting::Id id, uint8_t ifMissing) const {
    // 0 marks an empty cache, so a setting of 0 is looked up again on each call.
    if (cache == 0) cache = getDValue(id, ifMissing);
    return cache;
}
