/*
 * Turns a card's template, type, grade or quality into frames and texts. Card and icon tables give
 * the picture names; frames from the cards' sheet go through CardPicture, and the three quality
 * frames share ColourOf, so their colours agree. Lookups that find no table row or number give an
 * empty frame, which ShowIfAny lets a caller pass on without a test.
 */
#include "CardLook.h"

#include "CardTables.h"
#include "ModelTables.h"
#include "QXCardType.h"
#include "QXMainModelUI.h"
#include "SpriteHelpers.h"
#include "Texts.h"

namespace {

// The caller names the column by a pointer to member, so small and large pictures share one
// lookup.
engine::Frame IconPicture(const CardRecord& record, std::string ModelIconRecord::*column) {
    const ModelIconRecord* icon = QXModelIconTable::getInstance()->getData(record.iconId);
    return icon ? Utility::CreateSpriteFrameFromName(icon->*column) : engine::Frame();
}

std::string ColourOf(const CardRecord* record) {
    constexpr int kColours = 5;
    if (!record) return "Empty";
    // The higher of quality and item grade wins, held within 1 to 5. A prop of quality 2 and grade
    // 4 gives "4"; a card of quality 0 that is no prop gives "1", since its grade counts as 1.
    return std::to_string(std::clamp(std::max<int>(record->getQuality(), GradeOfItem(*record)), 1, kColours));
}

}  // namespace

engine::Frame CardPicture(std::string_view name) {
    return Utility::CreateSpriteFrameFromName("CardUI.plist:" + std::string(name));
}

engine::Frame CardPicture(std::initializer_list<std::string_view> names, int number) {
    // Number 1 takes the first name; 0, a negative number or one past the end gives an empty
    // frame.
    return number >= 1 && number <= std::ssize(names) ? CardPicture(names.begin()[number - 1]) : engine::Frame();
}

engine::Frame GradeSeal(int grade) {
    return CardPicture({"cardPu.png", "cardLiang.png", "cardYou.png", "cardJiPing.png"}, grade);
}

engine::Frame TypeTag(int type) {
    if (QXCardType::isMainType(type)) return CardPicture({"cardBiaoqian1.png", "cardBiaoqian2.png"}, type);
    if (QXCardType::isGiftType(type)) return CardPicture("cardBiaoqian10.png");
    if (QXCardType::isPropType(type)) return CardPicture("cardBiaoqian9.png");
    // The remaining types count from kCardSharedSlave1, which becomes 1 and takes the first name.
    // The order of the list matters: the fifth type has picture 8 and the sixth picture 7.
    return CardPicture({"cardBiaoqian3.png", "cardBiaoqian4.png", "cardBiaoqian5.png", "cardBiaoqian6.png",
                        "cardBiaoqian8.png", "cardBiaoqian7.png"},
                       type - kCardSharedSlave1 + 1);
}

engine::Frame Portrait(const CardRecord& record) {
    return IconPicture(record, &ModelIconRecord::smallPicture);
}

engine::Frame Illustration(const CardRecord& record) {
    return IconPicture(record, &ModelIconRecord::picture);
}

engine::Frame QualityFrame(const CardRecord* record) {
    return Utility::CreateSpriteFrameFromName("Common.plist:cmItem" + ColourOf(record) + ".png");
}

engine::Frame LargeQualityFrame(const CardRecord* record) {
    return CardPicture("cardBig" + ColourOf(record) + ".png");
}

engine::Frame QualityRim(const CardRecord& record) {
    return CardPicture("cardRim" + ColourOf(&record) + ".png");
}

engine::Frame QualitySparkle(int quality) {
    return engine::pictures().frame(quality == kFineQuality ? "Effects/stars5.png" : "Effects/stars4.png");
}

const std::string& GradeName(int grade) {
    constexpr int kTextFirstGrade = 0;
    // Grades count from 1 and texts from 0, so grade 1 reads text 0 and grade 4 text 3, just
    // before the level cap's text 4.
    return Text2(kTextFirstGrade + grade - 1);
}

std::string LevelCapText(int grade) {
    constexpr int kTextLevelCap = 4;
    return Text2(kTextLevelCap, grade * kLevelsPerGrade);
}

int GradeOfItem(const CardRecord& record) {
    // The cast gives null for a template that is no prop.
    const auto* prop = dynamic_cast<const PropCardRecord*>(&record);
    return prop ? prop->grade : 1;
}

void ShowIfAny(engine::Sprite* sprite, const engine::Frame& frame) {
    if (frame) sprite->setFrame(frame);
}

bool ShowFigureOf(const CardRecord& record, QXMainModelUI* model) {
    const ModelRecord* figure = QXModelIconTable::getInstance()->getModelRecord(record.iconId);
    if (figure) model->SetModel(figure->id);
    return figure != nullptr;
}
