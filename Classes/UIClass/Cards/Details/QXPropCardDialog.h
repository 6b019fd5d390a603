// The details of a prop or a gift: what it is, where it comes from and what it is for.
#pragma once

#include "QXDialog.h"
#include "engine/Label.h"

class Card;
class QXPropCardUI;

class QXPropCardDialog : public QXDialog {
public:
    static engine::Ref<QXPropCardDialog> CreateInstance();

    // Shown the next time that the dialog enters a scene.
    void SetCard(uint32_t templateId) { m_templateId = templateId; }
    void SetCard(const Card* card);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void _initUIs();

    QXPropCardUI* m_pCardUI = nullptr;
    engine::Label* m_pDescUI = nullptr;
    engine::Label* m_pFromUI = nullptr;
    engine::Label* m_pUsageUI = nullptr;

    uint32_t m_templateId = 0;
};
