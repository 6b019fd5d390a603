// The pictures and colours that every kind of card face picks in the same way. An empty frame means that there is none.
#pragma once

#include "CardRanks.h"
#include "engine/Sprite.h"

class QXMainModelUI;
struct CardRecord;

// A locked slot.
inline constexpr int kTextOpensAtLevel = 63;
inline constexpr const char* kLockPicture = "CardEquip.plist:ceSuo.png";

/// A frame of the cards' own sheet, by its bare name.
engine::Frame CardPicture(std::string_view name);
/// The same from a list that is numbered from 1.
engine::Frame CardPicture(std::initializer_list<std::string_view> names, int number);

engine::Frame GradeSeal(int grade);
engine::Frame TypeTag(int type);
/// The small picture of any card.
engine::Frame Portrait(const CardRecord& record);
/// The large picture of a card that is no figure.
engine::Frame Illustration(const CardRecord& record);

// In the colour of the card's quality, or of a prop's grade. Null gives the empty one.
engine::Frame QualityFrame(const CardRecord* record);
engine::Frame LargeQualityFrame(const CardRecord* record);
/// The rim of the small frame, to lie over a portrait.
engine::Frame QualityRim(const CardRecord& record);
/// What sparkles round a girl of fine or rare quality.
engine::Frame QualitySparkle(int quality);

const std::string& GradeName(int grade);
std::string LevelCapText(int grade);

/// A prop's own grade; 1 for any other template.
int GradeOfItem(const CardRecord& record);

/// Leaves the sprite as it is if the frame is empty.
void ShowIfAny(engine::Sprite* sprite, const engine::Frame& frame);
/// False, with the model as it was, if the card has no figure.
bool ShowFigureOf(const CardRecord& record, QXMainModelUI* model);
