// What all card faces share: a button under a body, a selection mark, and a delegate that hears of taps.
#pragma once

#include "QXCardUIDelegate.h"
#include "QXNodeLoaderLibrary.h"
#include "QXTableCellView.h"
#include "engine/Button.h"

class CardWidget : public QXTableCellView {
public:
    void SetDelegate(QXCardUIDelegate* delegate) { m_cardDelegate = delegate; }
    /// Off, touches pass through it: that is how a card stands in a table.
    void SetClickable(bool clickable);
    bool IsSelected() const { return m_selected; }

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

protected:
    enum class Mark { Steady, Blinking };
    CardWidget(ECardUIType kind, Mark mark) : m_kind(kind), m_mark(mark) {}

    template <class Face, class Shown>
    static engine::Ref<Face> Create(Shown card) {
        const auto face = LoadLayout<Face>();
        if (face) face->SetCard(card);
        return face;
    }

    /// The selection mark stops blinking, for good.
    void steadyMark();

    engine::Button* m_pBackItem = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    engine::Sprite* m_pSelectImage = nullptr;
    bool m_selected = false;

private:
    void onClicked();

    ECardUIType m_kind;
    Mark m_mark;
    engine::Weak<QXCardUIDelegate> m_cardDelegate;
};
