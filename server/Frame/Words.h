// The arguments of a staging line. Asking for one that is missing or unfit ends the line with its usage.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace server {

class Words {
public:
    struct Misuse {};

    explicit Words(std::string_view line) : m_rest(line) { skipBlanks(); }

    bool empty() const { return m_rest.empty(); }
    /// Ends a line that has words left over. Call it before changing what a failure would not undo.
    void finish() const {
        if (!empty()) throw Misuse{};
    }
    std::string word();
    /// Takes the next word only if it is this one.
    bool take(std::string_view expected);
    /// Decimal, or hexadecimal after 0x.
    uint32_t number(uint32_t most = std::numeric_limits<uint32_t>::max());
    uint32_t numberOr(uint32_t ifMissing) { return empty() ? ifMissing : number(); }
    /// N itself, or the current value changed by +N or -N.
    int64_t newValue(int64_t current);
    /// All that is left, which must be something.
    std::string text();

private:
    void skipBlanks();

    std::string_view m_rest;
};

}  // namespace server
