// What the dialogs of girls, children and equipment share: the face, grade, growth and value range of one card, and
// the titles that it can carry. The content is built each time that the dialog enters a scene.
#pragma once

#include <vector>

#include "GameInfoCenter.h"
#include "QXDialog.h"
#include "QXTableView.h"
#include "ShownCard.h"

class QXDynamicCardUI;
class QXLabelTTF;
class QXTitleCellView;

class CardDetailDialog : public QXDialog, public QXTableDataDelegate {
public:
    void SetCard(uint32_t templateId) { m_card = ShownCard(templateId); }
    void SetCard(const Card* card) { m_card = ShownCard(card); }

    /// Of a growth class, or of a grade plus one.
    static engine::Color getColorByGrade(int grade);

    void bind(engine::Binder& layout) override;

protected:
    static constexpr int kTitlePitch = 32;
    static constexpr int kTextWorth = 272;

    /// The rest of the content, once the titles are known.
    virtual void showLists(const Equipment& card) = 0;

    /// An empty row that fits the table.
    static engine::Ref<QXTitleCellView> rowOf(const QXTableView& table);
    engine::Ref<QXTableCellView> titleRow(const QXTableView& table, int index) const;
    int titleCount() const { return static_cast<int>(m_titles.size()); }

private:
    void onEnter() override;
    void _initUIs();
    void showGrade(int grade);
    void showGrowth(int growthClass);

    QXDynamicCardUI* m_pCardUI = nullptr;
    QXLabelTTF* m_pDescUI = nullptr;
    QXLabelTTF* m_pPingZhiUI = nullptr;
    QXLabelTTF* m_pPingZhiDescUI = nullptr;
    QXLabelTTF* m_pChengZhangUI = nullptr;
    QXLabelTTF* m_pChengZhangDescUI = nullptr;
    QXLabelTTF* m_pJingQiUI = nullptr;

    ShownCard m_card;
    std::vector<QXGame::SChenHaoDesc> m_titles;
};
