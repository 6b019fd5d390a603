#include "QXTuJianLeft.h"

#include "QXTuJianXiaoButton.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTuJianLeft, "QXTuJianLeft.ccbi");

namespace {

constexpr int kRowHeight = 20;
constexpr std::array<const char*, 3> kOpen = {"QXTuJianUI.plist:TuJianHaiZi.png", "QXTuJianUI.plist:TuJianNvShen.png",
                                              "QXTuJianUI.plist:TuJianZhuangBei.png"};
constexpr std::array<const char*, 3> kClosed = {
    "QXTuJianUI.plist:TuJianHaiZi2.png", "QXTuJianUI.plist:TuJianNvShen2.png", "QXTuJianUI.plist:TuJianZhuangBei2.png"};
constexpr const char* kPressed = "blackimage.png";

}  // namespace

engine::Ref<QXTuJianLeft> QXTuJianLeft::CreateLeft(std::vector<TreeButtonInfo>& entries) {
    auto left = LoadLayout<QXTuJianLeft>();
    if (left) left->CreateButton(entries);
    return left;
}

void QXTuJianLeft::bind(engine::Binder& layout) {
    layout.member("m_Menu", m_Menu);
    layout.member("m_ButtonList", m_ButtonList);
}

void QXTuJianLeft::onExit() {
    stopEverything();
}

void QXTuJianLeft::CreateButton(std::vector<TreeButtonInfo>& entries) {
    if (!ENGINE_CHECK(!entries.empty())) return;
    for (engine::Button* old : m_bigButtons) old->removeFromParent();
    m_bigButtons.clear();
    m_entries = entries;
    m_openIndex = -1;
    m_selectedRow = -1;
    for (size_t i = 0; i < m_entries.size() && i < kOpen.size(); ++i) {
        auto button = engine::make<engine::Button>();
        button->setPicture(m_entries[i].image);
        button->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame(kPressed));
        button->setHandler([this](engine::Button* sender) { onBigButton(sender); });
        button->setTag(static_cast<int>(i));
        m_bigButtons.push_back(m_Menu->add(button));
    }
    onBigButton(m_bigButtons.front());
}

void QXTuJianLeft::onBigButton(engine::Button* sender) {
    const int open = sender->tag();
    if (open == m_openIndex) return;
    const int count = static_cast<int>(m_bigButtons.size());
    float listHeight = 0;
    for (int i = 0; i < count; ++i) {
        engine::Button* button = m_bigButtons[i];
        const float height = button->size().height;
        if (i == open) {
            const float top = m_Menu->positionInWorld().y + height / 2;
            const float room = std::max(0.f, std::floor(top - count * height));
            m_names = m_entries[i].names;
            m_colours = m_entries[i].colours;
            m_canActivate = m_entries[i].canActivate;
            listHeight = std::min(static_cast<float>(m_names.size() * kRowHeight), room);
            m_ButtonList->setSize({m_ButtonList->size().width, listHeight});
            m_ButtonList->setY(m_Menu->position().y - height * (i + 0.5f));
            m_openIndex = open;
            m_selectedRow = static_cast<int>(m_names.size()) - 1;
            _loadDatas();
        }
        button->setPosition({0, -i * height - (i > open ? listHeight : 0)});
        button->setStateFrame(engine::Button::State::Normal,
                              engine::pictures().frame(i == open ? kOpen[i] : kClosed[i]));
        button->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame(kPressed));
    }
}

void QXTuJianLeft::_loadDatas() {
    m_ButtonList->SetDataDelegate(this);
    m_ButtonList->ReloadData();
    if (!m_names.empty()) m_ButtonList->ScrollTo(static_cast<int>(m_names.size()) - 1, false);
    ReloadData();
}

void QXTuJianLeft::ReloadData() {
    if (m_delegate) m_delegate->OnTuJianLeftCellClicked(this, m_openIndex, m_selectedRow);
}

engine::Ref<QXTableCellView> QXTuJianLeft::getCellView(QXTableView*, int index) {
    if (index < 0 || index >= std::ssize(m_names)) return nullptr;
    auto button = QXTuJianXiaoButton::CreateButton(m_names[index], m_colours[index], m_canActivate[index]);
    if (!button) return nullptr;
    button->SetCellDelegate(this);
    // The top row, which is the one selected whenever the list is filled.
    button->SetSelected(index == std::ssize(m_names) - 1);
    return button;
}

int QXTuJianLeft::getContentLength(QXTableView*) {
    return kRowHeight;
}

int QXTuJianLeft::getCellCount(QXTableView*) {
    return static_cast<int>(m_names.size());
}

void QXTuJianLeft::OnCellClicked(QXTableView* table, int index) {
    if (table != m_ButtonList || index == m_selectedRow) return;
    for (int i = 0; i < std::ssize(m_names); ++i) {
        auto* button = buttonAt(i);
        if (!button) continue;
        button->SetSelected(i == index);
        if (i == index) {
            m_selectedRow = index;
            ReloadData();
        }
    }
}

QXTuJianXiaoButton* QXTuJianLeft::buttonAt(int row) const {
    return dynamic_cast<QXTuJianXiaoButton*>(m_ButtonList->GetCellByIndex(row));
}

void QXTuJianLeft::clearCanActivate(int row) {
    if (row >= 0 && row < std::ssize(m_canActivate)) m_canActivate[row] = false;
    if (m_openIndex >= 0 && m_openIndex < std::ssize(m_entries)) {
        auto& flags = m_entries[m_openIndex].canActivate;
        if (row >= 0 && row < std::ssize(flags)) flags[row] = false;
    }
    if (auto* button = buttonAt(row)) button->SetIsKeJiHuo(false);
}
