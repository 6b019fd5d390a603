/*
 * Maps card type codes to package pages and slave positions, and counts the cards that a grade
 * upgrade costs.
 */
#include "QXCardType.h"

#include "ResultCode.h"

namespace {

constexpr int kFirstSlavePage = 2;
constexpr int kFirstGiftPage = 8;
constexpr int kFirstPropPage = 14;

}  // namespace

int QXCardType::getTypePackageIndex(int32_t code) {
    if (isMainType(code)) return code - kCardChild;
    if (isSlaveType(code)) return kFirstSlavePage + code - kCardSharedSlave1;
    if (isGiftType(code)) return kFirstGiftPage + code - kCardFirstGift;
    if (isPropType(code)) return kFirstPropPage + code - kCardTaskProp;
    return kNoPage;
}

int QXCardType::getTypeIndex(int32_t code) {
    if (!isSlaveType(code)) return 0;
    // A girl's own two slave types take the positions that a child's take.
    if (code >= kCardGirlSlave1) code -= kCardGirlSlave1 - kCardChildSlave1;
    // Code 15 becomes 13 above and gives position 2, as code 13 does.
    return code - kCardSharedSlave1;
}

int QXCardType::getUpgradeValueCardNum(int grade) {
    // A grade outside 1 to 4 counts as the highest, 120.
    return grade >= 1 && grade <= getMaxCardGrade() ? m_upgradeNeedCardNum[grade - 1] : m_upgradeNeedCardNum.back();
}

int QXCardType::getUpgradeNeedCardNum(int from, int to, int& needed) {
    if (to > getMaxCardGrade()) return ResultCode::CardAtMaxGrade;
    // Grade 2 to 4 needs 120 - 4 = 116. `needed` is written only on success.
    needed = from < to ? getUpgradeValueCardNum(to) - getUpgradeValueCardNum(from) : 0;
    return ResultCode::Success;
}
