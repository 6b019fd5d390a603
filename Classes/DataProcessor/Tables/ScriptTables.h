// The story's and tutorial's scripts, guide missions, notice texts and sound lists.
#pragma once

#include "DataBase.h"

/// Said in place of a line that a table lacks.
inline constexpr const char* kNoWords = "...";

struct SGuidScriptPair {
    uint32_t speaker = 0;  ///< in QXModelIconTable
    std::string line;
};
struct GuidWordRecord {
    uint32_t id = 0;
    std::vector<SGuidScriptPair> pairs;

    bool load(TableRow& row);
};
class GuidWords : public Table<GuidWords, uint32_t, GuidWordRecord> {
public:
    std::string getGuidWord(uint32_t scriptId, uint32_t index) const;
    /// 0 where there is no such pair.
    uint32_t getSpeaker(uint32_t scriptId, uint32_t index) const;
};

struct GuidMissionRecord {
    uint32_t id = 0;
    std::string name;
    std::string description;
    std::string rewardText;
    uint32_t type = 0;  ///< the condition to be met
    uint32_t neededLevel = 0;
    uint8_t canGo = 0;  ///< whether its cell has a button that leads there

    bool load(TableRow& row);
};
class QXGuidMission : public Table<QXGuidMission, uint32_t, GuidMissionRecord> {};

struct NoticeRecord {
    uint16_t id = 0;
    std::string text;  ///< a format

    bool load(TableRow& row);
};
class QXNoticeTable : public Table<QXNoticeTable, uint16_t, NoticeRecord> {
public:
    /// Never null.
    const char* getDesc(uint16_t id) const;
};

struct MusicRecord {
    uint32_t id = 0;  ///< an EGameMusicType
    std::vector<std::string> files;
    int playMode = 0;
    int playValue = 0;

    bool load(TableRow& row);
};
class QXMusicTable : public Table<QXMusicTable, uint32_t, MusicRecord> {};
