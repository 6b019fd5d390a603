// One card of a handbook group: the figure of a girl or child, or only the name for other cards; a silhouette while
// the card has never been owned.
#pragma once

#include "QXMainModelUI.h"
#include "QXTableCellView.h"

class Equipment;

class QXTuJianCardUI : public QXTableCellView, public QXMainModelUIDelegate {
public:
    static engine::Ref<QXTuJianCardUI> CreateCard(uint32_t templateId);
    static engine::Ref<QXTuJianCardUI> CreateCard(Equipment* card);

    void SetCard(uint32_t templateId);
    void SetCard(Equipment* card);
    void SetClickable(bool clickable);
    void SetShadow(bool shadow, bool second);
    void SetName(const std::string& name);

    void OnModelClicked(QXMainModelUI* model) override;
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    void show(uint32_t templateId);

    engine::Layer* m_pCardLayer = nullptr;
    QXMainModelUI* m_TuJIanCardModel = nullptr;
    engine::Label* m_name = nullptr;

    uint32_t m_templateId = 0;
    Equipment* m_card = nullptr;
    bool m_clickable = true;
};
