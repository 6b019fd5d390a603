// One girl offered for girl points: her picture, name, stars and price, and the button that asks for her. Its parts
// come by tag from its layout.
#pragma once

#include "QXTableCellView.h"
#include "QXYesNoDialog.h"
#include "SharedRecords.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXGirlShowExchange;
class QXStarBar;

class QXSelectDelegate {
public:
    virtual ~QXSelectDelegate() = default;
    virtual void OnSelectClicked(QXGirlShowExchange* cell) = 0;
};

class QXGirlShowExchange : public QXTableCellView, public QXYesNoDialogDelegate {
public:
    /// Null if the layout cannot be read.
    static engine::Ref<QXGirlShowExchange> CreateCell(const one_prop_reward& goods, QXSelectDelegate* delegate);

    const one_prop_reward& getGirlGoodsInfo() const { return m_goods; }
    /// Empty unless the goods are a girl.
    void setData(const one_prop_reward& goods, QXSelectDelegate* delegate);

    void onYesNoChoose(bool yes, int tag) override;
    void onLoaded() override;

private:
    void onGoToExchage();

    engine::Sprite* m_frame = nullptr;
    engine::Label* m_name = nullptr;
    engine::Sprite* m_body = nullptr;
    QXStarBar* m_star = nullptr;
    engine::Label* m_price = nullptr;
    engine::Button* m_exchange = nullptr;

    one_prop_reward m_goods{};
    engine::Weak<QXSelectDelegate> m_delegate;
};
