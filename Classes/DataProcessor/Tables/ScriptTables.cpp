/*
 * Fills the script, mission, notice and sound records from table rows and answers look-ups on
 * them. A row whose cells can't be read makes its load return false, and a look-up with an unknown
 * id or an index past the end gets a fallback instead of an error.
 */
#include "ScriptTables.h"

#include "TableRow.h"

bool GuidWordRecord::load(TableRow& row) {
    std::vector<uint32_t> speakers;
    std::string joined;
    if (!row.readAll(id, speakers, joined)) return false;
    std::vector<std::string> lines;
    StringUtility::splitEx(joined, "|", lines);  // here an empty cell is one empty line
    // Speakers and lines belong together by position, so unequal counts reject the row before the
    // first pair is stored.
    if (speakers.size() != lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) pairs.push_back({speakers[i], lines[i]});
    return true;
}

std::string GuidWords::getGuidWord(uint32_t scriptId, uint32_t index) const {
    const GuidWordRecord* script = getData(scriptId);
    return script && index < script->pairs.size() ? script->pairs[index].line : kNoWords;
}

uint32_t GuidWords::getSpeaker(uint32_t scriptId, uint32_t index) const {
    const GuidWordRecord* script = getData(scriptId);
    return script && index < script->pairs.size() ? script->pairs[index].speaker : 0;
}

bool GuidMissionRecord::load(TableRow& row) {
    return row.readAll(id, name, description, rewardText, type, neededLevel, canGo);
}

bool NoticeRecord::load(TableRow& row) {
    if (!row.read(id, text)) return false;
    std::ranges::replace(text, '\'', '"');  // mark-up needs double quotes, which a spreadsheet would mangle
    return true;
}

const char* QXNoticeTable::getDesc(uint16_t id) const {
    const NoticeRecord* notice = getData(id);
    // The pointer leads into the record's own text, so it holds only as long as the table keeps
    // that row.
    return notice ? notice->text.c_str() : "notice record unexist";
}

bool MusicRecord::load(TableRow& row) {
    return row.readAll(id, cell::skip, files, playMode, playValue);
}
