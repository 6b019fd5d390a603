/*
 * Overwrites banned words in place, trying each byte position of the text. The first check after a
 * reload builds an index from the rows and a fixed list. Two bytes of text then tell which word
 * lengths are possible, and the word set is searched for those alone.
 */
#include "QXDirtyWordTable.h"

#include "TableRow.h"

namespace {

constexpr size_t kShortestWord = 2;
// Each length needs its own bit in a uint64_t, so this can't go above 64.
constexpr size_t kLongestWord = 64;
constexpr size_t kPrefixes = 256 * 256;
constexpr std::array kAlwaysBanned = {"钓鱼岛", "尖阁列岛"};

size_t prefixOf(std::string_view text) {
    // Without the casts, bytes from 0x80 up could be sign-extended and give a wrong index.
    return static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]);
}

uint64_t lengthBit(size_t length) {
    return uint64_t{1} << (length - 1);
}

}  // namespace

bool QXDirtyWord::load(TableRow& row) {
    return row.readAll(id, word);
}

int QXDirtyWordTable::CheckWorld(std::string& text, char mask) {
    if (m_lengthsByPrefix.empty()) _Init();
    bool masked = false;
    for (size_t at = 0; at + kShortestWord <= text.size(); ++at) {
        const size_t length = bannedLength(std::string_view(text).substr(at));
        std::fill_n(text.begin() + at, length, mask);
        masked |= length > 0;
    }
    return masked;
}

int QXDirtyWordTable::_Init() {
    m_lengthsByPrefix.assign(kPrefixes, 0);
    m_words.clear();
    for (const QXDirtyWord& record : rows()) ban(record.word);
    for (const char* word : kAlwaysBanned) ban(word);
    return 1;
}

void QXDirtyWordTable::ban(std::string_view word) {
    // prefixOf needs two bytes, and a longer word would have no bit in lengthBit.
    if (word.size() < kShortestWord || word.size() > kLongestWord) return;
    m_lengthsByPrefix[prefixOf(word)] |= lengthBit(word.size());
    m_words.emplace(word);
}

size_t QXDirtyWordTable::bannedLength(std::string_view text) const {
    const uint64_t lengths = m_lengthsByPrefix[prefixOf(text)];
    for (size_t length = std::min(text.size(), kLongestWord); length >= kShortestWord; --length)
        if ((lengths & lengthBit(length)) && m_words.contains(text.substr(0, length))) return length;
    return 0;
}
