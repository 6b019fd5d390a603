// The role's dealings with its cards and props.

#include <algorithm>

#include "CardTables.h"
#include "ModelTables.h"
#include "Proportion.h"
#include "QXTextData.h"
#include "Role.h"
#include "TitleTables.h"

namespace {

// These ids go to QXTextData::GetString2, so a number may change only together with the text data.
enum Text {
    kTextNoSuchProp = 39,
    kTextPropNotUsable = 40,
    kTextStrengthFull = 41,
    kTextEnergyFull = 42,
    kTextNotConnected = 43,
    kTextSendFailed = 44,
    kTextNewLook = 246,
};

}  // namespace

// Unlike the overload below, this one also copies the attributes that came with the card and then
// brings the role's totals up to date. The card is looked up again by its id after being acquired;
// if it isn't there, the attributes are dropped.
void Role::addCard(uint32_t templateId, uint32_t cardId, const RepGlmInfo& attributes) {
    inventory().acquireCardWithDynamicID(GetRoleID(), templateId, cardId);
    Equipment* card = inventory().getDCard(cardId);
    if (!card) return;

    // Here b_max carries the card's reincarnation limit, cut to 8 bits, and is no part of a range.
    // That is why the second pair handed to setRepGlm is zero.
    card->getInfo().reincarnation_max = static_cast<uint8_t>(attributes.b_max);
    card->setRepGlm({attributes.a_min, attributes.a_max, 0, 0});
    updateRoleData(card);
}

// Acquires under role id 0, copies no attributes and leaves the role's totals alone. The span
// points at the cardId parameter, so it is valid only during the call.
void Role::addCard(uint32_t templateId, uint32_t count, uint32_t cardId) {
    inventory().acquireCardWithDynamicID(0, card_num_info{templateId, count}, std::span(&cardId, 1));
}

// Passes on only the change in the household's total: 2000 before and 2150 after gives 150. The
// first total must be read before the slots are updated, or the difference would be zero.
void Role::updateRoleData(const Equipment* card) {
    if (!card) return;
    const RepGlmInfo before = inventory().getRepGlm(EquipProxy::kWholeHousehold);
    inventory().updateCardSlotsRepGlm(*card);
    UpdateEquipAtrribute(inventory().getRepGlm(EquipProxy::kWholeHousehold) - before);
}

// A role with star 0 is checked as if it had star 1. A null card or one without a table row can't
// be equipped.
bool Role::isCanEquipCard(const Equipment* card) const {
    const CardRecord* row = card ? QXCardTable::getInstance()->getData(card->getTemplateId()) : nullptr;
    return row && card->checkIdentify(std::max<uint8_t>(getStar(), 1), row->getStar());
}

// Counts what is still free to use: with 5 held and 2 committed elsewhere, 3 are left.
uint32_t Role::getLeftSCardNum(uint32_t templateId) const {
    const Item* stack = inventory().getSCard(templateId);
    return stack ? subtractToZero(stack->getNum(), m_delegate->committedItems(templateId)) : 0;
}

uint32_t Role::getPlayerGirlID() const {
    const Equipment* girl = inventory().getGirlCard(kFirstGirlSlot);
    return girl ? girl->getTemplateId() : 0;
}

const ModelRecord* Role::getPlayerGirlModel() const {
    const uint32_t modelId = getCardModel(getPlayerGirlID());
    return modelId != 0 ? QXModelTable::getInstance()->getData(modelId) : nullptr;
}

// The chosen title counts only while it is held; otherwise the first held one stands in. With 3
// and 7 held and 9 chosen, the row for 3 is returned.
const TitleRecord* Role::getShowingTile() const {
    const std::vector<uint32_t> held = inventory().getTitles(EquipProxy::kAllTitles);
    if (held.empty()) return nullptr;
    const uint32_t chosen = record().shown_title;
    return QXTitleTable::getInstance()->getData(std::ranges::count(held, chosen) != 0 ? chosen : held.front());
}

PropUse Role::refuseProp(int textId) {
    m_delegate->showErrorPop(Utility::QXTextData::GetString2(textId));
    return PropUse::Refused;
}

// Checks what can be known locally before asking the server. Sent means only that the request went
// out: neither the stack nor the role's values change here, and the effect arrives through
// processUseProp.
PropUse Role::RequestConsumePropCard(const Card* card) {
    const Item* stack = card ? card->asItem() : nullptr;
    // These cases are refused silently; the later refusals show the player a text.
    if (!stack || stack->getType() != kCardUsableProp) return PropUse::Refused;

    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(stack->getTemplateId());
    if (!prop || stack->getNum() == 0) return refuseProp(kTextNoSuchProp);
    if (prop->isDropType()) return refuseProp(kTextPropNotUsable);
    if (prop->useType == UseTypeEnum::Strength && getStrength() >= kMaxStrength) return refuseProp(kTextStrengthFull);
    if (prop->useType == UseTypeEnum::Energy && getEnergy() >= kMaxEnergy) return refuseProp(kTextEnergyFull);
    // Renaming leaves before the request below, so the caller has to open the dialog and nothing
    // has been sent yet.
    if (prop->useType == UseTypeEnum::Rename) return PropUse::OpenRenameDialog;

    const RoleDelegate::Sending sending = m_delegate->requestConsumeProp({prop->getId()});
    if (sending == RoleDelegate::Sending::Sent) return PropUse::Sent;
    return refuseProp(sending == RoleDelegate::Sending::NotConnected ? kTextNotConnected : kTextSendFailed);
}

// The reply holds the new total, not the gain. Each flyGain must therefore run before its setter:
// energy going from 12 to 30 shows 18, but after the setter it would show nothing.
void Role::processUseProp(const use_prop_res& reply) {
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(reply.template_id);
    if (!prop) return;

    const uint32_t value = reply.new_value;
    const auto flyGain = [&](uint32_t before, EFlyTextType type) {
        // The comparison also keeps the unsigned subtraction from wrapping when the total has
        // fallen.
        if (value > before) m_delegate->showValueFly(static_cast<int>(value - before), type);
    };
    switch (prop->useType) {
        case UseTypeEnum::Experience: flyGain(getExpr(), EFlyTextType::Experience); return setExpr(value);
        case UseTypeEnum::Coins: flyGain(getCoin(), EFlyTextType::Coins); return setCoin(value);
        case UseTypeEnum::Diamonds: flyGain(getDiamond(), EFlyTextType::Diamonds); return setDiamond(value);
        case UseTypeEnum::Energy: flyGain(getEnergy(), EFlyTextType::Energy); return setEnergy(value);
        case UseTypeEnum::Strength: flyGain(getStrength(), EFlyTextType::Strength); return setStrength(value);
        case UseTypeEnum::UserType:
            // Zero means there is no new look, so neither the message nor the change happens.
            if (value == 0) return;
            m_delegate->showPop(Utility::QXTextData::GetString2(kTextNewLook));
            return SetUserType(static_cast<uint16_t>(value));
        case UseTypeEnum::Luck:
            flyGain(GetFortune(), EFlyTextType::Glamour);
            AddGlam(static_cast<int>(prop->value), false);  // the reply tells only the luck that follows from it
            return;
        case UseTypeEnum::FreeUses:
            flyGain(getFreeNum(FreeNumTypeEnum::GirlRefresh), EFlyTextType::Refreshes);
            return setFreeNum(FreeNumTypeEnum::GirlRefresh, static_cast<uint8_t>(value));
        default: return;
    }
}
