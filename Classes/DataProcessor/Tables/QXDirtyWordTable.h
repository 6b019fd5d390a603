// Masks banned words in what players type.
#pragma once

#include <set>

#include "DataBase.h"

struct QXDirtyWord {
    uint32_t id = 0;
    std::string word;

    bool load(TableRow& row);
};

class QXDirtyWordTable : public Table<QXDirtyWordTable, uint32_t, QXDirtyWord> {
public:
    /// Overwrites every byte of every banned word, preferring the longest; 1 if there was any.
    int CheckWorld(std::string& text, char mask = '*');

private:
    void afterReload() override { m_lengthsByPrefix.clear(); }
    int _Init();
    void ban(std::string_view word);
    size_t bannedLength(std::string_view text) const;

    /// By a word's first two bytes: bit n - 1 says that a word of n bytes starts so. Empty until it is first needed.
    std::vector<uint64_t> m_lengthsByPrefix;
    std::set<std::string, std::less<>> m_words;
};
