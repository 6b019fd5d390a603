/*
 * Shows one entry of the notice board, taking either a page of tips or a notice from the shared
 * data according to strategyMode. SetInfo also stores the target that onGo opens, with 0 meaning
 * that there is none.
 */
#include "QXActivityNoticeCell.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "QXLabelTTF.h"
#include "QXMainUILayer.h"

REGISTER_CLASS(QXActivityNoticeCell, "QXActivityNoticeCell.ccbi");

using QXGame::Logic;

engine::Ref<QXActivityNoticeCell> QXActivityNoticeCell::CreateCell(int index) {
    const auto cell = LoadLayout<QXActivityNoticeCell>();
    if (cell) cell->SetInfo(index);
    return cell;
}

void QXActivityNoticeCell::bind(engine::Binder& layout) {
    layout.member("m_pBody", m_pBody);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pContent", m_pContent);
    layout.handler("onGo", &QXActivityNoticeCell::onGo);
}

void QXActivityNoticeCell::SetInfo(int index) {
    const QXGame::SActivityNoticeData& data = Logic().activity().notices;
    // Cleared first, so that the paths which return early leave no target behind.
    m_target = 0;
    if (data.strategyMode) {
        // Entries count from 0 but pages are looked up from 1, so entry 0 shows page 1. A missing
        // page, or one without text, hides the body.
        const StrategyRecord* page = QXStrategyTable::getInstance()->getData(static_cast<uint32_t>(index) + 1);
        m_pButton->setVisible(false);
        m_pTitle->setString(page ? page->title : "");
        m_pContent->setString(page ? page->body : "");
        return m_pBody->setVisible(page && !page->body.empty());
    }
    if (index < 0 || index >= static_cast<int>(data.notices.size())) return m_pBody->setVisible(false);
    const QXGame::SActivityNotice& notice = data.notices[index];
    m_target = notice.kind;
    m_pButton->setVisible(m_target != 0);
    m_pTitle->setString(notice.title);
    m_pContent->setString(notice.body);
}

void QXActivityNoticeCell::onGo() {
    // The target is a plain number until here, and 0 is kept from being cast to a feature.
    if (m_target != 0) QXMainUILayer::GoMission(static_cast<SkipFunctionTypeEnum>(m_target));
}
