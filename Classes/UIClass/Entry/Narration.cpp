/*
 * Reveals a text as a growing prefix, and looks up the model that goes with the player's avatar
 * type.
 */
#include "Narration.h"

#include <algorithm>
#include <bit>

#include "Role.h"
#include "RoleTables.h"

void Typewriter::start(engine::Label* label, std::string text) {
    m_label = label;
    m_text = std::move(text);
    m_typedBytes = 0;
    m_label->setText({});
}

// Adds one whole character a call, so the label never gets half of one. A first byte of 0xE4 has
// three leading ones and moves on 3 bytes; an ASCII byte has none, and the minimum of 1 keeps the
// text advancing.
void Typewriter::typeCharacter() {
    if (isDone()) return;
    // The leading ones of a UTF-8 character's first byte count its bytes.
    m_typedBytes += std::max(1, std::countl_one(static_cast<uint8_t>(m_text[m_typedBytes])));
    m_label->setText(std::string_view(m_text).substr(0, m_typedBytes));
}

uint32_t PlayerModel() {
    const RoleAvatarRecord* avatar = QXRoleAvatarTable::getInstance()->getData(Role::getInstance()->getUserType());
    return avatar ? avatar->modelId : 0;
}
