// The card picker: lets the player choose one card, or several, from those that the caller offers.
#pragma once

#include <vector>

#include "QXTableView.h"
#include "engine/Button.h"
#include "engine/Label.h"

class Card;
class QXNoTouchLayer;

class QXSelectUIDelegate {
public:
    virtual ~QXSelectUIDelegate() = default;
    /// Null when the player cancelled.
    virtual void onCardSelect(Card* card) = 0;
    virtual void onMultiSelect(bool /*confirmed*/, const std::vector<Card*>& /*chosen*/) {}
};

class QXSelectListUI : public engine::Layer, public QXTableDataDelegate, public QXTableCellDelegate {
public:
    using Cards = std::vector<Card*>;

    static engine::Ref<QXSelectListUI> CreateInstance();
    /// With `lockShow`, cards that the role may not equip carry a lock.
    static void popup(QXSelectUIDelegate* delegate, const Cards& cards, bool lockShow);
    static void ShowMultiSelect(QXSelectUIDelegate* delegate, const Cards& cards, const Cards& preselected,
                                unsigned maximum);

    void loadData(QXSelectUIDelegate* delegate, const Cards& cards);
    bool IsCardSelected(const Card* card) const;

    int getCellCount(QXTableView* table) override;
    int getContentLength(QXTableView* table) override;
    engine::Ref<QXTableCellView> getCellView(QXTableView* table, int index) override;
    void OnCellClicked(QXTableView* table, int index) override;
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    void showCounter();
    void finish(bool confirmed);

    QXNoTouchLayer* m_noTouchLayer = nullptr;
    QXTableView* m_cardTable = nullptr;
    engine::Button* m_menuConfirm = nullptr;
    engine::Label* m_pNoCardText = nullptr;
    engine::Label* m_pNeedCardTip = nullptr;

    engine::Weak<QXSelectUIDelegate> m_delegate;
    Cards m_cards;
    Cards m_chosen;
    engine::Weak<QXTableCellView> m_selectedCell;
    unsigned m_maximum = 1;
    bool m_multiSelect = false;
    bool m_lockShow = false;
};
