/*
 * Leaves the comparison to the role; on a shortage the offer opens first and the toast follows.
 */
#include "DiamondCheck.h"

#include "OwnRole.h"
#include "QXErrorPopUI.h"
#include "QXYesNoDialog.h"
#include "Toolkit.h"

bool HasDiamonds(uint32_t price) {
    if (Player().checkDiamond(price, false)) return true;
    OfferRecharge();
    ShowError(ResultCode::NotEnoughDiamonds);
    return false;
}
