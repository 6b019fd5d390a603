/*
 * Fills one ranking line with a name and a percentage, and dims its ground while it is pressed.
 */
#include "QXBeatRichCell.h"

#include "Format.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBeatRichCell, "QXBeatRichCell.ccbi");

namespace {

// About half of the full 255 that OnPressUp restores.
constexpr uint8_t kPressedOpacity = 128;

}  // namespace

engine::Ref<QXBeatRichCell> QXBeatRichCell::CreateCell(std::string_view name, float share) {
    auto cell = LoadLayout<QXBeatRichCell>();
    if (cell) cell->SetInfo(name, share);
    return cell;
}

void QXBeatRichCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pName", m_pName);
    layout.member("m_pValue", m_pValue);
}

void QXBeatRichCell::SetInfo(std::string_view name, float share) {
    m_pName->setText(name);
    // The share is in percent already, so 12.5 reads "12.50%"; the doubled sign prints one.
    m_pValue->setText(Utility::Format("%.2f%%", share));
}

void QXBeatRichCell::OnPressIn() {
    m_pGround->setOpacity(kPressedOpacity);
}

void QXBeatRichCell::OnPressUp() {
    m_pGround->setOpacity(255);
}
