/*
 * Reads a row from left to right into typed fields, one overload of take for each kind of cell. An
 * overload returns false when its cell is missing or malformed, and text is turned from GBK into
 * UTF-8 on the way unless it is asked for raw.
 */
#include "TableRow.h"

#include "SharedRecords.h"
#include "UTF8Converter.h"

namespace {

void dropQuotes(std::string& text, size_t shortest) {
    if (text.size() < shortest || text.front() != '"') return;
    size_t last = text.size() - 1;
    while (last > 1 && (text[last] & 0xC0) == 0x80) --last;  // without a closing quote, a whole character goes
    text = text.substr(1, last - 1);
}

}  // namespace

bool TableRow::take(cell::Skip unread) {
    // Skipping exactly to the end still succeeds; only going beyond it fails.
    const size_t after = m_next + unread.columns;
    seek(after);
    return after <= size();
}

bool TableRow::take(cell::Raw<std::string> text) {
    const std::string* bytes = next();
    if (bytes) text.field = *bytes;
    return bytes;
}

bool TableRow::take(cell::Raw<std::vector<std::string>> texts) {
    return take<std::string>(texts.field);
}

bool TableRow::take(std::string& text) {
    const std::string* gbk = next();
    if (gbk) text = Utility::UTF8Converter::AnsiToUTF8(*gbk);
    return gbk;
}

bool TableRow::take(std::vector<std::string>& texts) {
    // Converted before it is split: in GBK a character's second byte can be that of the bar.
    std::string joined;
    if (!take(joined)) return false;
    // An empty cell adds no text at all, whereas splitEx would have added one empty piece.
    if (!joined.empty()) StringUtility::splitEx(joined, "|", texts);
    return true;
}

bool TableRow::take(cell::Quoted text) {
    if (!take(text.field)) return false;
    dropQuotes(text.field, 2);
    return true;
}

bool TableRow::take(cell::LongQuoted text) {
    if (!take(text.field)) return false;
    // With a minimum of 3, a cell holding just two quotes keeps them; cell::Quoted, with 2, turns
    // it into an empty text.
    dropQuotes(text.field, 3);
    return true;
}

bool TableRow::take(cell::Date date) {
    const std::string* text = next();
    if (text) date.field = StringUtility::parseLocalTime(*text);
    return text;
}

bool TableRow::take(card_num_info& cards) {
    std::array<uint32_t, 2> pair{};
    if (!take(cell::Exactly{pair})) return false;
    cards = {pair[0], pair[1]};
    return true;
}

bool TableRow::take(cell::CardsAndCounts cards) {
    std::vector<uint32_t> ids;
    std::vector<uint32_t> counts;
    // Both lists are complete and equally long before the first card is added, so a bad row adds
    // none.
    if (!read(ids, counts) || ids.size() != counts.size()) return false;
    for (size_t i = 0; i < ids.size(); ++i) cards.field.push_back({ids[i], counts[i]});
    return true;
}
