/*
 * Reads a line's arguments from the front, each call cutting what it took off the unread rest.
 * Blanks after a word go with it, so an empty rest means no words are left.
 */
#include "Words.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kHexPrefix = "0x";

}  // namespace

void Words::skipBlanks() {
    // Blanks alone give npos, which must be cut to the size before remove_prefix.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
}

std::string Words::word() {
    if (empty()) throw Misuse{};
    std::string word(m_rest.substr(0, m_rest.find_first_of(kBlanks)));
    m_rest.remove_prefix(word.size());
    skipBlanks();
    return word;
}

bool Words::take(std::string_view expected) {
    // Tries the word on a copy, so that a mismatch consumes nothing.
    if (empty() || Words(*this).word() != expected) return false;
    word();
    return true;
}

uint32_t Words::number(uint32_t most) {
    const std::string digits = word();
    const bool hex = digits.starts_with(kHexPrefix);
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] =
        std::from_chars(digits.data() + (hex ? kHexPrefix.size() : 0), end, value, hex ? 16 : 10);
    // The whole word must parse: 0x1F gives 31, but 12a, -1 or a bare 0x throws.
    if (error != std::errc{} || stop != end || value > most) throw Misuse{};
    return value;
}

int64_t Words::newValue(int64_t current) {
    const bool up = m_rest.starts_with('+');
    if (!up && !m_rest.starts_with('-')) return number();
    m_rest.remove_prefix(1);
    return up ? current + number() : current - number();
}

std::string Words::text() {
    if (empty()) throw Misuse{};
    return std::string(std::exchange(m_rest, {}));
}

}  // namespace server
