/*
 * Answers a number with a text from a list that is built on the first call and then kept, so
 * references into it stay good for the rest of the run. The getters differ in how they treat a
 * number outside the list: TextAt logs and gives an empty text, Clamped takes the nearest end, and
 * others fall back to a chosen text. GetFlirtMeString and GetBigNumberBrief compose their text
 * instead. Random picks draw on lrand48, whose sequence the whole process shares.
 */
#include "QXTextData.h"

#include <algorithm>
#include <cstdlib>

#include "Format.h"
#include "TextList.h"

namespace Utility {
namespace {

// The list must not be empty, as the upper bound would then lie below the lower one. It must also
// outlive the call, since the result refers into it.
const std::string& Clamped(const TextList& texts, int64_t index) {
    return texts[std::clamp<int64_t>(index, 0, std::ssize(texts) - 1)];
}

// Kinds count from 1. The constant is signed and 64 bits wide so that kind 0 gives -1 and clamps
// to the first text; in unsigned arithmetic it would wrap round and pick the last.
const std::string& ForSkill(const TextList& texts, unsigned kind) {
    constexpr int64_t kFirstKind = 1;
    return Clamped(texts, kind - kFirstKind);
}

}  // namespace

const std::string& QXTextData::GetMsgType(unsigned channel) {
    static const TextList texts = {
        "<label color='#FF55FF11'>[世界]</label>", "<label color='#FFFF5511'>[系统]</label>",
        "<label color='#FF55FF11'>[集团]</label>", "<label color='#FF55FF11'>[私聊]</label>",
        "<label color='#FFFF5511'>[系统]</label>",
    };
    constexpr unsigned kSystemChannel = 1;
    return texts[channel < texts.size() ? channel : kSystemChannel];
}

const std::string& QXTextData::GetStarCertifyName(int star) {
    static const TextList texts = {
        "无地自容", "自备手纸", "寻妹新手", "情场屌丝", "逆袭成帅", "花丛老手",
        "坐拥女神", "妻妾成群", "全民情敌", "情怀四海", "蓦然回首", "独孤情圣",
    };
    return TextAt(texts, star);
}

const std::string& QXTextData::GetValueName(int type) {
    static const TextList texts = {
        "NULL", "金币", "经验", "钻石", "体力", "能量", "魅力", "返利卷", "刷新次数",
    };
    return TextAt(texts, type);
}

// Texts 3, 4, 8 and 9 hold one %d for the star or level that is needed, so the caller has to know
// by the number whether to format the result.
const std::string& QXTextData::GetSlaveCardTipString(int number) {
    static const TextList texts = {
        "此卡只有在活动中才能获得，要去［集卡福利］活动看看吗？",
        "去用金币购买卡牌吧！",
        "传说商城宝箱会掉落此神装，要去看看吗？",
        "你的星级认证不够，要获得［%d星认证］才能掉落此卡！快去拯救更多的女神来证明你的实力吧！",
        "你的角色等级不够，要［%d级］才能掉落此卡！",
        "你的建筑等级不够，你还有建筑未升级，快去升级吧！",
        "你可以参加抢绣球，获得卡牌碎片来兑换此卡牌！",
        "参加抢绣球可以获得此卡碎片，商城宝箱也会掉落此神装，要去看看吗？",
        "［%d星认证］才能掉落此卡，商城宝箱也会掉落此卡，要去看看吗？",
        "角色［%d级］才能掉落此卡，商城宝箱也会掉落此卡，要去看看吗？",
    };
    return Clamped(texts, number);
}

const std::string& QXTextData::GetBeatRewardTip(int type) {
    static const TextList texts = {
        "恭喜获得:",          "幸运观众:",        "霸气的MVP:",        "活动结束,收获总结:",
        "驱赶成功,获得奖励:", "守护完成,发钻咯:", "乐享消费，送礼啦:", "幸运的最后一击:",
        "挑战收获:",          "扫荡收获:",        "累积充值，送礼啦:",
    };
    return TextAt(texts, type);
}

// Numbers match those of GetBeatRewardTip, so the two lists have to grow together. The arguments
// depend on the number: 3 and 9 take two, 6 and 10 take one, and 8 takes an unsigned damage figure
// followed by four ints; the rest take none.
const std::string& QXTextData::GetBeatRewardDesc(int type) {
    static const TextList texts = {
        "幸运降临在你头上！",
        "土豪觉得被你们这帮小家伙挠痒挠的很爽，随意扔了一点小费，刚好砸到你的头上！",
        "整个挑战过程你表现的最为出色，土豪觉得选基友就应该选你这样的！",
        "共获得，金钱%d 经验%d.",
        "色狼被你打的屁滚尿流，恭喜你又一次成功的守护了你的女神！",
        "经过连续几天的守护，你的形象在女神心中瞬间又高大了不少，特此发钻奖励！",
        "累积消费%d钻，奖励大礼包一份,祝您玩的开心!",
        "你的最后一击彻底激怒了土豪，只见他直接拿起手上的大宝箱向你砸来!",
        "你此次挑战给土豪造成%u伤害：\n获得金钱：%d(基础奖励)+%d(伤害奖励)\n获得经验：%d(基础奖励)+%d(伤害奖励)",
        "\n 金钱：%d  经验：%d",
        "累积充值%d元,送您大礼包一份,祝玩的开心!",
    };
    return TextAt(texts, type);
}

const std::string& QXTextData::GetGlamTip(int charm) {
    static const TextList texts = {
        "你的魅力值为:%d \n勾引妹子的成功率仅有:%d%% \n你的整个人生都被绿了，还在想什么，赶快去挽回失去的尊严吧！",
        "你的魅力值为:%d \n勾引妹子的成功率仅有:%d%% \n这是要被绿的节奏，加把劲摆脱这悲剧的人生吧！",
        "你的魅力值为:%d \n勾引妹子的成功率有:%d%% \n再去加把劲，多勾搭几个妹子来成为真正的男神吧！",
        "你的魅力值为:%d \n勾引妹子的成功率有:%d%% \n走在路上都迷倒一大片啊，不过也不能放松警惕哦！",
    };
    constexpr int64_t kLowestCharm = -99;
    constexpr int64_t kCharmPerText = 50;
    // Each text covers 50 points, counted from -99: up to -50 gives text 0, -49 to 0 text 1, 1 to
    // 50 text 2, and 51 or more text 3. The 64-bit constants keep the subtraction from
    // overflowing.
    return Clamped(texts, (charm - kLowestCharm) / kCharmPerText);
}

const std::string& QXTextData::GetSkillName(unsigned kind) {
    static const TextList texts = {
        "眩晕", "加攻", "反弹", "减攻", "加血", "反伤", "爆炸", "治疗",
    };
    return ForSkill(texts, kind);
}

const std::string& QXTextData::GetSkillIcon(unsigned kind) {
    static const TextList texts = {
        "Common.plist:cmSkillIcon1.png",  "Common.plist:cmSkillIcon2.png",  "Common.plist:cmSkillIcon3.png",
        "Common.plist:cmSkillIcon4.png",  "Common.plist:cmSkillIcon5.png",  "Common2.plist:cmSkillIcon6.png",
        "Common2.plist:cmSkillIcon7.png", "Common2.plist:cmSkillIcon8.png",
    };
    return ForSkill(texts, kind);
}

const std::string& QXTextData::GetSkillEffectTip(int scoreDifference) {
    static const TextList texts = {
        "完全被克(%d)", "劣势明显(%d)", "略显下风(%d)", "平分秋色(%d)", "略占上风(%d)", "小有优势(%d)", "完克对手(%d)",
    };
    // An even score has the middle text to itself; from there on, each text covers two points.
    const int64_t even = std::ssize(texts) / 2;
    // A gap of 1 or 2 is one step, 3 or 4 two, 5 or 6 three, and more is clamped; a difference of
    // -3 thus lands on index 1. Widening comes before abs because the lowest int has no positive
    // counterpart.
    const int64_t steps = (std::abs(int64_t{scoreDifference}) + 1) / 2;
    return Clamped(texts, scoreDifference < 0 ? even - steps : even + steps);
}

const std::string& QXTextData::GetServerStateTip(int state) {
    static const TextList texts = {
        "", "最近登录", "繁忙", "火爆", "新服",
    };
    return Clamped(texts, state);
}

const std::string& QXTextData::GetShopTip(int tab) {
    static const TextList texts = {
        "不知道",
        "不同的领养方式给予不同的孩子，系统每天赠送免费领养次数。",
        "每天都有限量打折商品哦！",
        "不多说",
        "只有VIP会员才能购买，且每种商品限购一次！",
        "不多说",
    };
    return Clamped(texts, tab);
}

const std::string& QXTextData::GetErrorTip(unsigned type) {
    static const TextList texts = {
        "发现未知致命错误！",
        "你的帐号在其它地方登陆，你已被迫下线！如不是本人操作，帐号密码可能已被泄漏！",
        "检测到网络连接已断开! 点击重新登陆游戏！",
        "登陆服务器失败！失败通常是由于网络不可用，或服务器停机维护中！",
    };
    return texts[type < texts.size() ? type : 0];
}

const std::string& QXTextData::GetShoutGirlWord(unsigned occasion) {
    static const std::vector<TextList> pairs = {
        {"出来吧，%s!", "我的女神，%s!"},
        {"有人欺负哥了，%s!", "%s,紧急呼叫!"},
        {"%s,出来送客!", "%s,快来看极品!"},
        {"打开吧，二次元!", "上帝啊，赐予我力量吧!"},
    };
    // The modulus relies on two words in each list. An unknown occasion gets a fixed word from the
    // last pair, whose words hold no %s to fill in.
    return occasion < pairs.size() ? pairs[occasion][lrand48() % 2] : pairs.back().front();
}

const std::string& QXTextData::GetGuidTip(int number) {
    static const TextList texts{"失业！", "没收！", "女友没了！", "不活了！", "统统打倒！", "暮歌岛！"};
    return TextAt(texts, number);
}

const std::string& QXTextData::GetFightFailTip(unsigned number) {
    static const TextList texts = {
        "试着去升级或升星一些有潜力的卡牌吧！",     "卡牌经验是可以继承的，去强化装备试试！",
        "你可以替换掉一些卡牌来强大自己!",          "你有卡牌没有装备，赶快去装上吧！",
        "你还可以上阵一个孩子，快去生个吧！",       "你还可以上阵一个女神，快去征服一个吧！",
        "你还有未激活的女神技能，快去激活他们吧！", "你还有未激活的女神技能，快去激活他们吧！",
        "你还有未激活的女神技能，快去激活他们吧！", "你还有未激活的女神技能，快去激活他们吧！",
        "女神技能释放顺序也很重要，去布阵试试！",   "这次或许能够战胜对手了，去试试吧！",
        "小助手很笨的，自己探索强化装备才是关键！",
    };
    // The first and the last are general advice, and the last can only be drawn.
    constexpr long kOddsOfLast = 3;
    // A draw is made only for 0: one time in three it gives the last text, otherwise the next line
    // gives the first.
    if (number == 0 && lrand48() % kOddsOfLast == 0) return texts.back();
    // The bound leaves out the last text, so 1 to 11 have their own advice and 12 and above get
    // the first.
    return number < texts.size() - 1 ? texts[number] : texts.front();
}

const std::string& QXTextData::GetRelationWord(unsigned kind) {
    static const std::string texts[] = {"", "他抢了你礼物！", "他调戏了你妹子！"};
    return texts[kind < std::size(texts) ? kind : 0];
}

std::string QXTextData::GetBigNumberBrief(unsigned value) {
    constexpr unsigned kShortenFrom = 100000;
    constexpr unsigned kWan = 10000;
    // The division drops the remainder: 129999 is shown as 12万, while 99999 is still written out
    // in full.
    return value < kShortenFrom ? Format("%d", value) : Format("%d万", value / kWan);
}

const std::string& QXTextData::GetFlirtMeString(int flirted, int robbed, int arenaLosses, int pointsLost) {
    static std::string report;
    // The assignment discards the report of the call before; with all counts at 0 this heading is
    // the whole result.
    report = "你不在的这段时间里:\n";
    if (flirted != 0) report += Format("    你的女神被调戏了%d次,\n", flirted);
    if (robbed != 0) report += Format("    你被人抢了%d次礼物,\n", robbed);
    if (arenaLosses != 0) report += Format("    在竞技场中,被人打败%d次,损失了%d积分。\n", arenaLosses, pointsLost);
    return report;
}

const std::string& QXTextData::GetGiftSaleWord(int number) {
    static const TextList texts = {
        "帅哥，欢迎光临！",
        "恭喜您，升星成功！",
        "非常抱歉，升星失败！",
        "升星可以获得高一星的同类型卡牌。",
        "我们这有六种类型的礼物和各种奶粉，您慢慢挑。",
        "钻石升星概率更高。",
        "拾取礼物的位置上，将重新刷新礼物。",
        "星级认证越高，初始卡牌星级越高！",
        "有些柜台将固定产生同一种类型的卡牌！",
    };
    constexpr int kFirstAdvice = 3;
    constexpr long kAdviceCount = 6;
    // Draws 0 to 5 and moves it to 3 to 8, the last index; adding advice at the end means raising
    // the count as well.
    if (number < 0) number = static_cast<int>(lrand48() % kAdviceCount) + kFirstAdvice;
    return texts[static_cast<size_t>(number) < texts.size() ? number : 0];
}

namespace {

// The list must hold at least one text, or the modulus would divide by zero.
const std::string& PickOne(const std::vector<std::string>& texts) {
    return texts[static_cast<size_t>(lrand48()) % texts.size()];
}

}  // namespace

const std::string& QXTextData::GetFlirtGirlTip() {
    static const std::vector<std::string> texts = {
        "小子, 敢调戏我的女神，你得掂量掂量自己的份量！",
        "没天理了，爷的女神你也想泡？！",
        "信不信我一巴掌把你掴出酒吧？！",
    };
    return PickOne(texts);
}

const std::string& QXTextData::GetFlirtGirlOKTip() {
    static const std::vector<std::string> texts = {
        "%s,  好久没有碰到象你这样有理想、有抱负、志同道合，最主要的是还博学多财的温柔小青年了。或许咱们可以促膝长谈？",
        "%s,  你的真诚温柔深深的打动了我，我那久未莅临甘露的心房倾刻般变得潮湿滋润。可以进一步了解下吗？",
    };
    return PickOne(texts);
}

const std::string& QXTextData::GetSeduceGirlFailTip() {
    static const std::vector<std::string> texts = {"魅力太差，勾引妹子失败！", "魅力太差，妹子跑掉了！"};
    return PickOne(texts);
}

const std::string& QXTextData::GetHouseNameByType(int rank) {
    static const TextList texts = {"顶级房产", "二级房产", "三级房产", "四级房产", "五级房产", "钉子户"};
    constexpr int kOther = 6;
    // Ranks 1 to 5 map to indexes 0 to 4 and all others to 5, so the check in TextAt cannot fail.
    return TextAt(texts, (rank >= 1 && rank < kOther ? rank : kOther) - 1);
}

const std::string& QXTextData::GetHouseDescByType(int rank) {
    static const TextList texts = {
        "此房子金钱收益：%d/分钟。若被集团CEO占领此房，则此地区归属该集团。",
        "此房子金钱收益：%d/分钟。",
        "此房子金钱收益：%d/分钟。这是房子吗？",
    };
    constexpr int kTop = 1, kLowest = 5;
    return TextAt(texts, rank == kTop ? 0 : rank > kTop && rank <= kLowest ? 1 : 2);
}

const std::string& QXTextData::GetAreaDescByType(int lamp) {
    static const TextList texts = {"此地区金钱增益: %d/分钟。", "此地区金钱增益: %d/分钟。亲，穿越了吧，快去报错！"};
    constexpr int kHottest = 3;
    // Both texts take one %d, so a lamp outside 1 to 3 changes the wording and not the arguments.
    return TextAt(texts, lamp >= 1 && lamp <= kHottest ? 0 : 1);
}

}  // namespace Utility
