// Raising a child to its next order.

#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXFeedChildUI.h"
#include "QXReincarnateData.h"

GALLERY(Girls, FeedChild) {
    role.addCard(144102, 1, 0);  // one of the two tins of milk that the first order wants
    PushScene(QXFeedChildUI::scene(0));
    wait(0.1);
    // As the list's answer leaves it: the inventory's children, the first with some favour.
    QXGame::QXReincarnateData& children = QXGame::Logic().reincarnation();
    children.Update(std::span<const reincarnate_info>{});
    if (!children.entries.empty()) children.entries.front().favour = 19;
    find<QXFeedChildUI>()->loadChildList();
    wait(2);
    shoot();
}
