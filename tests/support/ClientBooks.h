// What the client believes the role to own, in the lines that the server's `server books` writes.
#pragma once

#include <set>
#include <string>

#include "Format.h"
#include "Role.h"

namespace test {

/// Money, then each card and each stack that is not empty, one line each.
inline std::set<std::string> clientBooks() {
    Role& role = *Role::getInstance();
    std::set<std::string> lines{Utility::Format("%u coins, %u diamonds", role.getCoin(), role.getDiamond())};
    for (const Equipment* card : role.data().inventory().getAllDCards()) {
        const dynamic_card_info info = card->getInfo();
        lines.insert(Utility::Format("card %u: template %u, place %u, level %u, star %u", card->getId(),
                                     card->getTemplateId(), card->getLocation(), int{info.level}, int{info.star}));
    }
    for (const Item* stack : role.data().inventory().getAllSCards())
        if (stack->getNum() != 0) lines.insert(Utility::Format("%u of template %u", stack->getNum(), stack->getId()));
    return lines;
}

}  // namespace test
