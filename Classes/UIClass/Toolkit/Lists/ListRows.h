// What the rows of rankings, reward lists and mailboxes share: a ground that shades under the finger, a selection
// mark that glows, a place shown as a medal or a number, and gifts laid out on small cards that tell what they are
// when tapped.
#pragma once

#include <span>

#include "CardInfoOnTap.h"
#include "QXTableCellView.h"
#include "SharedRecords.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXMicroCardUI;

/// A row whose ground, bound as `m_pGround`, shades while the finger is on it.
class ShadedRow : public QXTableCellView {
public:
    void OnPressIn() override;
    void OnPressUp() override;

protected:
    engine::Node* m_pGround = nullptr;
};

/// A shaded row of gifts. A tap on one of its cards shows what the card is.
class GiftRow : public ShadedRow, public CardInfoOnTap {
protected:
    /// Card i shows gift i with its count, and tells this row of taps. Cards past the gifts, and those whose gift is
    /// empty, are hidden.
    void ShowGifts(std::span<QXMicroCardUI* const> cards, std::span<const card_num_info> gifts);
};

/// A row's selection mark: shown while the row is chosen, glowing from full strength to half and back.
void ShowSelectionMark(engine::Sprite* mark, bool selected);

/// A place of a ranking: a medal for the first three, the number after them; neither for 0.
void ShowPlace(engine::Sprite* medal, engine::Label* number, int place);
