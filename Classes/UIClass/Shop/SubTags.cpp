/*
 * Marks as chosen the switch whose button tag equals the given number; a number that matches no
 * tag leaves all three plain.
 */
#include "SubTags.h"

void SubTags::Show(int chosen) {
    constexpr int kChosenPicture = 1, kPlainPicture = 2, kCaption = 3;
    constexpr engine::Color kChosenColor{255, 128, 55};
    for (engine::Button* button : m_pSelectButtons) {
        const bool isChosen = button->tag() == chosen;
        button->childByTag(kChosenPicture)->setVisible(isChosen);
        button->childByTag(kPlainPicture)->setVisible(!isChosen);
        button->childByTag(kCaption)->setColor(isChosen ? kChosenColor : engine::kWhite);
    }
}
