/*
 * Holds the texts of the enhancement screen in two static lists, each built on first use and read
 * by number.
 */
#include "EnhanceTexts.h"

#include "TextList.h"

const std::string& GetCardGradeString(int number) {
    // Text 0 takes four integers, texts 1 to 4 only the level cap.
    static const Utility::TextList texts{"需要%d张%d星卡(%d/%d)", "(普通)卡牌升级上限%d级", "(良好)卡牌升级上限%d级",
                                         "(优秀)卡牌升级上限%d级", "(极品)卡牌升级上限%d级"};
    return Utility::TextAt(texts, number);
}

const std::string& GetCardUpstarString(UpstarText number) {
    // The order must match UpstarText, whose values are the indices.
    static const Utility::TextList texts{"潜力值%d/%d(潜力值达%d升星)", "提升成功率：%d%%\n可提升点数：%d点",
                                         "提升成功率增加%d%%",          "潜力值",
                                         "潜力值提升失败，请继续努力",  "+%d%%"};
    return Utility::TextAt(texts, number);
}
