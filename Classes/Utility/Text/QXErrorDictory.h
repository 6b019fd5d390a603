// What the player is told for each result code of the server.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace QXGame {

class QXErrorDictory {
public:
    static QXErrorDictory& GetSigleton();

    /// The text for an unknown code is valid until the next unknown code is looked up.
    const std::string& GetErrorName(uint32_t code);

private:
    QXErrorDictory() { initErrorCode(); }
    void initErrorCode();

    std::map<uint32_t, std::string> m_texts;
    std::string m_unknown;
};

}  // namespace QXGame
