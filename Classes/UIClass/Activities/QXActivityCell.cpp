/*
 * Builds an activity's tab from its table record and tints the icon while the tab is pressed.
 */
#include "QXActivityCell.h"

#include <string>

#include "ActivityTables.h"
#include "Habits.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXActivityCell, "QXActivityCell.ccbi");

engine::Ref<QXActivityCell> QXActivityCell::CreateCell(uint32_t activityId) {
    const auto cell = LoadLayout<QXActivityCell>();
    const ActivityRecord* activity = QXActivityTable::getInstance()->getData(activityId);
    // An activity without a record still gets a cell, whose icon stays as the layout made it.
    if (cell && activity) cell->m_pIcon->setFrame(Utility::CreateSpriteFrameFromName(activity->picture));
    // For scripts, which tap a tab by its activity.
    if (cell) cell->setName("tab" + std::to_string(activityId));
    return cell;
}

void QXActivityCell::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pSelect", m_pSelect);
}

void QXActivityCell::OnPressIn() {
    // OnPressUp puts plain white back, so a tint given to the icon elsewhere would not outlast a
    // press.
    m_pIcon->setColor(kPressedIconTint);
}

void QXActivityCell::OnPressUp() {
    m_pIcon->setColor(engine::kWhite);
}
