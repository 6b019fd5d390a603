/*
 * Draws a scrolling table of the gift cards, three to a line, stopped between two rows so that the
 * edges of the table cut through its cells. The entry gathers pointers to the cards and hands them
 * to the table with MakeRow, which turns one card into one cell.
 */
#include "CardTables.h"
#include "Gallery.h"
#include "SpriteHelpers.h"

namespace {

engine::Ref<QXTableCellView> MakeRow(const CardRecord* card) {
    const auto cell = engine::make<QXTableCellView>();
    cell->setSize({140, 56});
    const auto addPicture = [&](engine::Frame frame, engine::Point middle, engine::Size size) {
        engine::Sprite* picture = cell->add(engine::make<engine::Sprite>(frame));
        picture->setPosition(middle);
        picture->setSize(size);
    };
    addPicture(engine::pictures().frame("Common.plist:cmRow.png"), {70, 28}, {140, 52});
    addPicture(Utility::CreateBodySpriteFrameFromId(card->iconId), {28, 28}, {40, 40});
    cell->add(engine::make<engine::Label>(card->name))->setPosition({92, 28});
    return cell;
}

}  // namespace

GALLERY(Toolkit, TableScrolledPartWay) {
    std::vector<const CardRecord*> gifts;
    // The card must be a reference, as the table is given pointers to the records themselves and a
    // copy would be gone after its turn of the loop.
    for (const CardRecord& card : QXCardTable::getInstance()->rows())
        if (QXCardType::isGiftType(card.type)) gifts.push_back(&card);

    const auto well = engine::make<engine::Sprite>("Common.plist:cmInset.png");
    well->setSize({448, 208});
    place(well);
    const auto table = engine::make<QXTableView>();
    table->setSize({440, 200});
    table->onLoaded();
    place(table)->Show(gifts, {.pitch = 56, .perLine = 3}, MakeRow);
    // A shift of 24 is less than the pitch of 56, so no row lines up with the place it had before.
    table->SetOffset(table->GetOffset() + engine::Point{0, 24}, false);
}
