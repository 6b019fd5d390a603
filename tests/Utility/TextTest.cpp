/*
 * Covers the text helpers: formatting, character sets, encodings, key and value lists, the game's
 * numbered texts and two small helpers for levels and dates. Most checks are tables of input and
 * expected output that put values on both sides of a limit. Where a failure should also be logged,
 * a LogCapture is created before the call and inspected after it.
 */
#include <gtest/gtest.h>

#include "Encoding.h"
#include "Format.h"
#include "Helpers.h"
#include "KeyValueText.h"
#include "LogCapture.h"
#include "QXErrorDictory.h"
#include "QXTextData.h"
#include "UTF8Converter.h"

using namespace Utility;
using namespace std::literals;

TEST(Format, FillsConversionsAsPrintfDoes) {
    // An argument is converted to suit its conversion: a uint8_t prints as a number, -1 under %u
    // as 4294967295, and the integer 3 under %2.1f as 3.0.
    EXPECT_EQ(Format("%02d:%-3u|%x %lu%llu", 5, uint8_t{7}, 255, 4000000000u, 1ULL << 63),
              "05:7  |ff 40000000009223372036854775808");
    EXPECT_EQ(Format("%.2f倍 %2.1f %d%% %u", 1.5f, 3, -4, -1), "1.50倍 3.0 -4% 4294967295");
    // The string_view holds just "vi", without a terminator after it. A %s inside an argument is
    // plain text, and the spare argument is ignored.
    EXPECT_EQ(Format("%s/%s/%.1s", "100%s"s, "view"sv.substr(0, 2), "ab", "spare"), "100%s/vi/a");
}

TEST(Format, LeavesAConversionThatDoesNotFitAsItIsWritten) {
    for (const char* format : {"%s", "%n", "%p", "%*d", "%2$d", "%99999999d", "50%以上", "cut %", "cut %0"}) {
        // The capture is made anew for each format, so an error logged for one cannot pass for
        // another's.
        test::LogCapture log;
        EXPECT_EQ(Format(format, 1), format);
        EXPECT_NE(log.errors(), "") << format;
        EXPECT_EQ(TryFormat(format, 1), std::nullopt) << format;
    }
    EXPECT_EQ(TryFormat("%d %d", 1), std::nullopt);
    EXPECT_EQ(TryFormat("%d", "text"), std::nullopt);
    // The conversion works one way only: an integer may fill %f, but a fraction does not fill %d.
    EXPECT_EQ(TryFormat("%d", 1.5), std::nullopt);
}

TEST(Gbk, ConvertsBeyondTheOlderCharacterSetAndSkipsWhatItCannotRead) {
    EXPECT_EQ(UTF8Converter::AnsiToUTF8("\xc7\xe9\xb3\xa1\x8c\xc5\xcb\xbf"), "情场屌丝");
    // 0xFF starts no character and is dropped, as is the lead byte at the end whose second byte is
    // absent.
    EXPECT_EQ(UTF8Converter::AnsiToUTF8("x\xffy\xc7\xe9\xc7"), "xy情");
    EXPECT_EQ(UTF8Converter::AnsiToUTF8("\x80\x80"), "€€");
    EXPECT_EQ(UTF8Converter::AnsiToUTF8(""), "");

    char small[4];
    // Each of the two characters needs three bytes in UTF-8. Four bytes hold the first and a
    // terminator, so the call reports a full output and leaves a readable string.
    EXPECT_EQ(CodeConverter("gbk", "utf-8").convert("\xc7\xe9\xb3\xa1", 4, small, sizeof small),
              CodeConverter::kOutputFull);
    EXPECT_STREQ(small, "情");
}

TEST(Encoding, MatchesTheStandardsExamples) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"s, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // These have too little or too much padding, data after the padding, or a foreign character.
    // The result is nullopt, which differs from the empty text that "" decodes to.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z!==", "="})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(KeyValueText, KeepsEmptyFieldsAndTheLaterPair) {
    EXPECT_EQ(SplitFields("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // The fields are taken in twos: a=1, b with an empty value, a=2, and c with no value left,
    // which becomes empty.
    EXPECT_EQ(ParseKeyValues("a|1|b||a|2|c"), (std::map<std::string, std::string>{{"a", "2"}, {"b", ""}, {"c", ""}}));
}

TEST(Texts, KeepTheirNumbers) {
    EXPECT_EQ(QXTextData::GetString(5), " 点体力");
    EXPECT_EQ(QXTextData::GetString(71), "此玩法预计在2015-10-30统一开启。");
    EXPECT_EQ(QXTextData::GetString2(301), "游客");
    EXPECT_EQ(QXTextData::GetString2(497), "积分不足，商城抽女神可获取更多积分，是否前去？");

    test::LogCapture log;
    // Each of the four lookups is out of range, returns an empty text and logs one line.
    EXPECT_EQ(QXTextData::GetString(72) + QXTextData::GetString2(-1) + QXTextData::GetStarCertifyName(12) +
                  QXTextData::GetValueName(9),
              "");
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST(Texts, AreChosenByTheirRanges) {
    // The numbers sit on the edges of the ranges: a glamour of -50 has its own text, -49 and 0
    // share one, and 51 falls in the next range after 50. Only a part of each text is compared.
    const std::pair<std::string, const char*> cases[] = {
        {QXTextData::GetMsgType(3), "[私聊]"},
        {QXTextData::GetMsgType(7), "[系统]"},
        {QXTextData::GetSkillName(0), "眩晕"},
        {QXTextData::GetSkillName(2), "加攻"},
        {QXTextData::GetSkillIcon(UINT32_MAX), "Common2.plist:cmSkillIcon8.png"},
        {QXTextData::GetServerStateTip(1), "最近登录"},
        {QXTextData::GetSlaveCardTipString(99), "角色［%d级］"},
        {QXTextData::GetGlamTip(-50), "整个人生"},
        {QXTextData::GetGlamTip(-49), "节奏"},
        {QXTextData::GetGlamTip(0), "节奏"},
        {QXTextData::GetGlamTip(50), "男神"},
        {QXTextData::GetGlamTip(51), "迷倒"},
        {QXTextData::GetSkillEffectTip(-5), "完全被克"},
        {QXTextData::GetSkillEffectTip(-4), "劣势明显"},
        {QXTextData::GetSkillEffectTip(-2), "略显下风"},
        {QXTextData::GetSkillEffectTip(0), "平分秋色"},
        {QXTextData::GetSkillEffectTip(1), "略占上风"},
        {QXTextData::GetSkillEffectTip(4), "小有优势"},
        {QXTextData::GetSkillEffectTip(INT32_MAX), "完克对手"},
        {QXTextData::GetFightFailTip(9), "未激活"},
        {QXTextData::GetFightFailTip(11), "这次或许"},
        {QXTextData::GetFightFailTip(12), "试着去升级"},
    };
    for (const auto& [text, part] : cases) EXPECT_NE(text.find(part), std::string::npos) << text << " lacks " << part;

    std::set<std::string> drawn;
    // For 0 the tip is drawn at random from two, one of which is also the tip for 12. A hundred
    // draws are enough for both to turn up.
    for (int i = 0; i < 100; ++i) drawn.insert(QXTextData::GetFightFailTip(0));
    EXPECT_EQ(drawn, (std::set{QXTextData::GetFightFailTip(12), "小助手很笨的，自己探索强化装备才是关键！"s}));
}

TEST(Texts, AreComposedFromNumbers) {
    EXPECT_EQ(QXTextData::GetBigNumberBrief(99999), "99999");
    EXPECT_EQ(QXTextData::GetBigNumberBrief(100000), "10万");
    // The number is cut, not rounded: 129999 holds 12 whole units of ten thousand.
    EXPECT_EQ(QXTextData::GetBigNumberBrief(129999), "12万");
    EXPECT_EQ(QXTextData::GetFlirtMeString(1, 0, 2, 7),
              "你不在的这段时间里:\n    你的女神被调戏了1次,\n    在竞技场中,被人打败2次,损失了7积分。\n");
    // A part whose count is 0 is left out, so the 7 points are not mentioned when there was no
    // defeat.
    EXPECT_EQ(QXTextData::GetFlirtMeString(0, 0, 0, 7), "你不在的这段时间里:\n");
}

TEST(ErrorDictionary, KnowsEveryCodeAndNamesTheRestByNumber) {
    auto& dictionary = QXGame::QXErrorDictory::GetSigleton();
    int known = 0;
    for (uint32_t code = 0; code < 10000; ++code) known += !dictionary.GetErrorName(code).starts_with("未知错误：");
    EXPECT_EQ(known, 399);
    EXPECT_EQ(dictionary.GetErrorName(6644), "卡牌等级不满足进阶条件");
    EXPECT_EQ(dictionary.GetErrorName(6007), "未知错误：6007");
}

TEST(Helpers, EachVipLevelHasItsBit) {
    // The bit is the level plus 8, counted in a byte: 23 gives bit 31, and 248 wraps round to bit
    // 0. 24 and 247 lead past bit 31 and have no bit. 100 is an exception and shares the bit of
    // 23.
    const std::pair<uint8_t, uint32_t> cases[] = {{0, 0x100}, {23, 0x80000000}, {100, 0x80000000},
                                                  {24, 0},    {247, 0},         {248, 1}};
    for (const auto& [level, mask] : cases) {
        // Starting from no bits and from all bits shows that setting and clearing touch nothing
        // but the level's own bit.
        uint32_t none = 0, all = ~0u;
        setVipLevel(none, level, true);
        setVipLevel(all, level, false);
        EXPECT_EQ(none, mask) << +level;
        EXPECT_EQ(all, ~mask) << +level;
        EXPECT_EQ(checkVipLevel(none, level), mask != 0) << +level;
    }
}

TEST(Helpers, TheSameDayIsTheSameDate) {
    const auto at = [](int year, int month, int day, int hour) {
        std::tm local{};
        // tm counts years from 1900 and months from 0. With -1, mktime works out for itself
        // whether summer time applies.
        std::tie(local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_isdst) =
            std::tuple(year - 1900, month - 1, day, hour, -1);
        return static_cast<uint32_t>(std::mktime(&local));
    };
    EXPECT_TRUE(isTheSameDay(at(2025, 5, 5, 0), at(2025, 5, 5, 23)));
    // These are one hour apart and still different days; the next two pairs share the day of the
    // month but not the month or the year.
    EXPECT_FALSE(isTheSameDay(at(2025, 5, 5, 23), at(2025, 5, 6, 0)));
    EXPECT_FALSE(isTheSameDay(at(2025, 5, 5, 12), at(2025, 6, 5, 12)));
    EXPECT_FALSE(isTheSameDay(at(2025, 5, 5, 12), at(2026, 5, 5, 12)));
}
