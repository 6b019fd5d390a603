/*
 * Shows a child card's figure and name in a dialog that pops in and out. showDropCard checks the
 * card, loads the layout, stores the id and adds the dialog to its parent or to the scene. The
 * figure and name are filled in by onEnter, so the id must be set before the dialog is added.
 */
#include "QXDropCardDialog.h"

#include "CardLook.h"
#include "CardTables.h"
#include "LabelHelpers.h"
#include "QXLabelTTF.h"
#include "QXMainModelUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXDropCardDialog, "QXDropCardDialog.ccbi");

QXDropCardDialog* QXDropCardDialog::showDropCard(uint32_t templateId, engine::Node* parent) {
    // Checked before loading, so a refused id costs no layout.
    if (!ENGINE_CHECK(QXCardTable::getInstance()->getAs<ChildCardRecord>(templateId))) return nullptr;
    const auto dialog = LoadLayout<QXDropCardDialog>();
    if (!dialog) return nullptr;
    dialog->setData(templateId);
    return parent ? parent->add(dialog, ZOrder::Dialog) : AddToScene(dialog, ZOrder::Dialog);
}

void QXDropCardDialog::bind(engine::Binder& layout) {
    layout.member("m_layerBg", m_layerBg);
    layout.member("m_layerRoot", m_layerRoot);
    layout.member("m_spriteGuangQuan", m_spriteGuangQuan);
    layout.member("m_labelName", m_labelName);
    layout.member("m_pMainModel", m_pMainModel);
}

void QXDropCardDialog::onEnter() {
    constexpr float kSecondsPerTurn = 12;
    if (const CardRecord* child = QXCardTable::getInstance()->getData(m_templateId)) {
        ShowFigureOf(*child, m_pMainModel);
        Utility::loadCardNameByQuality(m_labelName, child->getQuality(), child->name);
    }
    PopIn(m_layerRoot, m_layerBg);
    // onEnter may run more than once; an earlier spin must end before a new one starts.
    m_spriteGuangQuan->stopActions();
    Spin(m_spriteGuangQuan, kSecondsPerTurn);
}

void QXDropCardDialog::onTouchEnded(const engine::Touch&) {
    PopOut(this, m_layerRoot, m_layerBg);
}
