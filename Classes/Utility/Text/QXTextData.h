// The texts that are compiled in, by number. Many are formats (see Format.h) and some are rich-text mark-up.
#pragma once

#include <string>

namespace Utility {

/// Getters that neither clamp nor fall back log the assertion line and give "" for a number that they lack.
class QXTextData {
public:
    QXTextData() = delete;

    static constexpr int kStringCount = 72;
    static constexpr int kString2Count = 498;

    static const std::string& GetString(int number);
    static const std::string& GetString2(int number);

    /// The mark-up in front of a chat line.
    static const std::string& GetMsgType(unsigned channel);
    static const std::string& GetStarCertifyName(int star);
    static const std::string& GetValueName(int type);
    /// Where a missing card can be had.
    static const std::string& GetSlaveCardTipString(int number);
    /// A format for the charm and the chance of success.
    static const std::string& GetGlamTip(int charm);
    static const std::string& GetSkillName(unsigned kind);
    static const std::string& GetSkillIcon(unsigned kind);
    /// A format for the difference, which is the own score less the opponent's.
    static const std::string& GetSkillEffectTip(int scoreDifference);
    static const std::string& GetServerStateTip(int state);
    /// The line under a tab of the shop.
    static const std::string& GetShopTip(int tab);
    /// For an ELoginErrorType; one that has no text of its own counts as unknown.
    static const std::string& GetErrorTip(unsigned type);
    /// The big words that drop into the opening story.
    static const std::string& GetGuidTip(int number);
    /// Advice after a lost fight; 0 draws a general one.
    static const std::string& GetFightFailTip(unsigned number);
    /// The title and the description of an activity's result; some descriptions are formats.
    static const std::string& GetBeatRewardTip(int type);
    static const std::string& GetBeatRewardDesc(int type);
    /// How a fighter calls his girl: one of a pair, at random. Occasions 0 to 2 are formats for her name.
    static const std::string& GetShoutGirlWord(unsigned occasion);
    /// What another player did to you: 1 took your gift, 2 flirted with your girl. Empty for any other kind.
    static const std::string& GetRelationWord(unsigned kind);

    /// From 100000 on, in whole ten thousands.
    static std::string GetBigNumberBrief(unsigned value);
    /// What happened while the player was away. Valid until the next call.
    static const std::string& GetFlirtMeString(int flirted, int robbed, int arenaLosses, int pointsLost);
    /// What the gift board's shop girl says: 0 welcome, 1 a star raised, 2 a star not raised, 3 to 8 advice. A
    /// negative number picks one piece of advice at random.
    static const std::string& GetGiftSaleWord(int number);

    // One of a few lines, picked at random, for the flirt dialogs. The second is a format for the player's name.
    static const std::string& GetFlirtGirlTip();
    static const std::string& GetFlirtGirlOKTip();
    static const std::string& GetSeduceGirlFailTip();

    /// The investment map's houses by rank 1 to 5, and the areas by lamp 1 to 3; anything else has a text of its own.
    static const std::string& GetHouseNameByType(int rank);
    static const std::string& GetHouseDescByType(int rank);
    static const std::string& GetAreaDescByType(int lamp);
};

}  // namespace Utility
