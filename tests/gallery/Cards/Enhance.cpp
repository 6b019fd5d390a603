/*
 * Draws the card enhancement scene, once tab by tab for a grown girl and once as a timed series
 * through the feeding effect.
 */
#include "CardRecords.h"
#include "Gallery.h"
#include "QXUplevelCardUI.h"
#include "Toolkit.h"

GALLERY(Enhance, Tabs) {
    // A reference to the card's own record, so the changes below are there when the scene opens on
    // the same card.
    dynamic_card_info& grown = card(11104)->getInfo();
    grown.level = 56;
    grown.grade = 2;
    grown.potential = 35;
    grown.attributes = {12840, 15360, 86, 132};
    PushScene(QXUplevelCardUI::scene(card(11104), EnhanceType::Package));
    wait(0.5);
    tap("onButtonGouClick");
    wait(3);
    shoot("Level");

    tap("m_pTypeButton2");
    shoot("Grade");
    tap("m_pTypeButton3");
    tap("onButtonUSGou1Click");
    shoot("Star");
    tap("m_pTypeButton4");
    shoot("Training");
}

GALLERY(Enhance, Feeding) {
    constexpr uint32_t kBeachTent = 140101;  // the material that the tick picks
    Equipment* fed = card(140301);
    PushScene(QXUplevelCardUI::scene(fed, EnhanceType::HouseSlot));
    wait(0.5);
    tap("onButtonGouClick");
    QXGame::UI().uplevelCard->runUplevel(
        {.card_id = fed->getId(), .level = 18, .coins = 48000, .experience = 120, .attributes = {420, 510, 0, 0}});
    role.inventory().consumeCard(std::array{card(kBeachTent)->getId()});  // as the server's reply would have
    // The four pictures fall 0.45, 0.85, 1.25 and 2.15 seconds after runUplevel, so changing one
    // wait shifts all the later ones.
    wait(0.45);
    shoot("Gathering");
    wait(0.4);
    shoot("Flight");
    wait(0.4);
    shoot("Burst");
    wait(0.9);
    shoot("Cheer");
}
