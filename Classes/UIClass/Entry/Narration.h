// What the opening story and the tutorial's dialogue share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Label.h"

/// Writes a text into a label one character at a time.
class Typewriter {
public:
    /// Empties the label.
    void start(engine::Label* label, std::string text);
    void typeCharacter();
    bool isDone() const { return m_typedBytes >= m_text.size(); }

private:
    engine::Label* m_label = nullptr;
    std::string m_text;
    size_t m_typedBytes = 0;
};

/// The figure of the player's avatar; 0 if the table lacks it.
uint32_t PlayerModel();
