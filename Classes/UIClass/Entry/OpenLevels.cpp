/*
 * Compares the role's level with a required one; RequireLevel also pops up the level needed when
 * the role is below it, and returns the same answer.
 */
#include "OpenLevels.h"

#include "QXErrorPopUI.h"
#include "Role.h"
#include "Texts.h"

bool HasLevel(uint32_t level) {
    return Role::getInstance()->getLevel() >= level;
}

bool RequireLevel(uint32_t level) {
    constexpr int kTextOpensAtLevel = 197;
    if (!HasLevel(level)) QXErrorPopUI::showErrorPop(Text2(kTextOpensAtLevel, level));
    return HasLevel(level);
}
