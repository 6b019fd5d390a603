// A row of radio buttons, spread evenly over its width.
#pragma once

#include "engine/Button.h"

class QXRadioUIDelegate {
public:
    virtual ~QXRadioUIDelegate() = default;
    /// Told before the buttons change.
    virtual void onRadioSelected(int index) = 0;
};

class QXRadioUI : public engine::Layer {
public:
    static constexpr int kNoneSelected = -1;

    void SetDelegate(QXRadioUIDelegate* delegate) { m_delegate = delegate; }
    /// Builds the row afresh, with none selected.
    void SetWithNames(const std::vector<std::string>& names, int fontSize);
    void SetSelected(int index);
    int getSelected() const { return m_selected; }

    void configure(engine::Properties& properties) override;
    void onLoaded() override;

private:
    engine::Weak<QXRadioUIDelegate> m_delegate;
    std::vector<engine::Button*> m_buttons;
    int m_selected = kNoneSelected;
    int m_iRadioCount = 0;
};
