/*
 * Writes a server's name, and its state if wanted, into a cell, coloured by that state. The
 * selection mark doubles as press feedback: it shows half transparent during a press, and
 * m_selected tells the release whether to keep it, at full opacity, or hide it.
 */
#include "QXServerSelectCell.h"

#include "GameLogicInfo.h"
#include "SEnterInfo.h"
#include "Toolkit.h"

REGISTER_CLASS(QXServerSelectCell, "QXServerSelectCell.ccbi", "QXCurrentServer.ccbi");

namespace {

constexpr uint8_t kPressedOpacity = 128;

engine::Color ColorOfState(uint32_t state) {
    constexpr engine::Color kYellow{255, 255, 0}, kFlame{255, 76, 0}, kGreen{0, 255, 0};
    // A state other than busy or hot, an unknown one included, comes out green.
    return state == QXGame::kServerBusy ? kYellow : state == QXGame::kServerHot ? kFlame : kGreen;
}

}  // namespace

engine::Ref<QXServerSelectCell> QXServerSelectCell::CreateCell(uint32_t serverId) {
    const auto cell = LoadLayout<QXServerSelectCell>();
    if (cell) cell->SetInfo(serverId, true);
    return cell;
}

void QXServerSelectCell::bind(engine::Binder& layout) {
    layout.member("m_pSelected", m_pSelected);
    layout.member("m_pServerDesc", m_pServerDesc);
}

void QXServerSelectCell::SetInfo(uint32_t serverId, bool withState) {
    const QXGame::SEnterInfo& enter = QXGame::Logic().enter();
    const int index = enter.GetServerIndexByID(serverId);
    // An id missing from the list hides the cell and ends the method before the index is used on
    // servers. A later call with a known id shows the cell again.
    setVisible(ENGINE_CHECK(index != enter.kNoServer));
    if (!isVisible()) return;

    const uint32_t state = enter.GetServerStateByID(serverId);
    std::string text(enter.servers[index].name.view());
    if (withState) text += "  " + Utility::QXTextData::GetServerStateTip(static_cast<int>(state));
    m_pServerDesc->setText(text);
    m_pServerDesc->setColor(ColorOfState(state));
}

void QXServerSelectCell::SetSelected(bool selected) {
    m_selected = selected;
    m_pSelected->setVisible(selected);
}

void QXServerSelectCell::OnPressIn() {
    m_pSelected->setVisible(true);
    m_pSelected->setOpacity(kPressedOpacity);
}

void QXServerSelectCell::OnPressUp() {
    m_pSelected->setVisible(m_selected);
    m_pSelected->setOpacity(engine::kOpaque);
}
