/*
 * Gives a role's data its starting values, clears it, and reads and writes a file of two header
 * words.
 */
#include "RoleData.h"

#include "KXIStream.h"
#include "KXOStream.h"

namespace QXGame {
namespace {

constexpr uint32_t kFileMagic = 0x55534552;
constexpr uint32_t kFileVersion = 101;

}  // namespace

RoleData::RoleData() : GameData(Kind::Role) {
    // Reset must come first: it creates the inventory and would wipe the values set below.
    Reset();
    record.name.assign("NULL");
    record.user_type = 1;
    record.level = 1;
    record.experience = 10;
    record.coins = 9;
    record.diamonds = 1;
    record.energy = 30;
    record.strength = 20;
    record.household_sum = {2000, 500, 0, 0};
}

void RoleData::Reset() {
    record = {};
    // This destroys the previous inventory, so no reference to it may be kept across a Reset.
    m_inventory = std::make_unique<EquipProxy>(record, 1, 1);
    changeCounter = 0;
    nextLevelExperience = 1;
    nextHouseSlotLevel = 0;
    propelProgress = 0;
}

void RoleData::SetChenHao(int titleId) {
    if (titleId >= 0) record.shown_title = titleId;
}

void RoleData::LoadFromBin(KXFoundation::IStream& in) {
    // The version is read past, not compared.
    if (in.Get<uint32_t>() == kFileMagic) in.Get<uint32_t>();
}

void RoleData::SaveToBin(KXFoundation::OStream& out) {
    out.Write(kFileMagic);
    out.Write(kFileVersion);
}

}  // namespace QXGame
