/*
 * Fills the card of one plantable flower and reports a tap on it. CreateCard loads the layout and
 * passes the id to SetFlowerID, which reads the flower's row and writes picture, name, hours,
 * yield and energy cost into the nodes that bind connected. A tap hands the stored id to the
 * delegate, if one was set.
 */
#include "QXPlantCardUI.h"

#include "GirlTables.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "TimeUnits.h"

REGISTER_CLASS(QXPlantCardUI, "QXPlantCardUI.ccbi");

namespace {

constexpr int kTextHoursAndName = 240;

}  // namespace

engine::Ref<QXPlantCardUI> QXPlantCardUI::CreateCard(int flowerId) {
    auto card = LoadLayout<QXPlantCardUI>();
    if (card) card->SetFlowerID(flowerId);
    return card;
}

void QXPlantCardUI::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pName", m_pName);
    layout.member("m_pNeedEnergy", m_pNeedEnergy);
    layout.member("m_pTotalGenerate", m_pTotalGenerate);
    layout.handler("onClick", &QXPlantCardUI::onClick);
}

void QXPlantCardUI::SetFlowerID(int flowerId) {
    if (std::exchange(m_iFlowerId, flowerId) == flowerId) return;
    const FlowerRecord* flower = QXFlowerTable::getInstance()->getData(static_cast<uint8_t>(flowerId));
    if (!flower) return;
    m_pIcon->setFrame(Utility::CreateSpriteFrameFromName(flower->listPicture));
    // Whole hours: a flower of 5400 seconds grows "1" hour.
    m_pName->setText(
        Text2(kTextHoursAndName, static_cast<int>(flower->growthSeconds / kSecondsPerHour), flower->name.c_str()));
    const uint32_t perMinute = flower->getOutput(Role::getInstance()->getStar());
    // Multiplying before dividing keeps part minutes: 3 a minute over 90 seconds shows 270 / 60 =
    // 4, where 90 / 60 taken first would give 3.
    m_pTotalGenerate->setText(std::to_string(perMinute * flower->growthSeconds / kSecondsPerMinute));
    m_pNeedEnergy->setText(std::to_string(flower->energyCost));
}

void QXPlantCardUI::onClick() {
    if (m_delegate) m_delegate->onPlantFlower(m_iFlowerId);
}
