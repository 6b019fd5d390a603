/*
 * Fills labels with a shop price or a name coloured by quality, and tests typed text against a
 * character rule. The two name loaders share showName and differ only in the plain and fine
 * colours they pass.
 */
#include "LabelHelpers.h"

#include "CardRanks.h"
#include "ShopTables.h"

namespace Utility {
namespace {

constexpr engine::Color kPaleBlue{150, 150, 255};
constexpr engine::Color kDeepBlue{50, 128, 255};
constexpr engine::Color kMagenta{255, 0, 255};

// Qualities other than fine and rare fall to the plain colour; rare is magenta on either ground.
void showName(engine::Label* label, uint8_t quality, std::string_view name, engine::Color plain, engine::Color fine) {
    label->setText(name);
    label->setColor(quality == kFineQuality ? fine : quality == kRareQuality ? kMagenta : plain);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Plain ASCII ranges, so the bytes of an accented or Chinese letter in UTF-8 fail whatever the
// locale.
bool isAccountCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@' || c == '_' || c == '.';
}

}  // namespace

void loadCostLabelData(engine::Label* label, uint32_t goodsId) {
    constexpr uint16_t kOnePurchase = 1;
    uint32_t price = 0;
    QXShopTable::getInstance()->getPrice(goodsId, kOnePurchase, price);
    label->setText(std::to_string(price));
}

void loadCardNameByQuality(engine::Label* label, uint8_t quality, std::string_view name) {
    showName(label, quality, name, engine::kWhite, kPaleBlue);
}

void loadCardNameByQuality2(engine::Label* label, uint8_t quality, std::string_view name) {
    showName(label, quality, name, engine::kBlack, kDeepBlue);
}

bool IsStringEnable(std::string_view text, int rule) {
    switch (rule) {
        case kDigitsOnly: return std::all_of(text.begin(), text.end(), isDigit);
        case kAccountText: return std::all_of(text.begin(), text.end(), isAccountCharacter);
        // An unknown rule number accepts the text, just as kAnyText does.
        default: return true;
    }
}

}  // namespace Utility
