// The icon of a met girl or of a child, with the time that is left and a flag for the mood.
#pragma once

#include "QXCardUIDelegate.h"
#include "engine/Button.h"
#include "engine/Label.h"

struct child_info;
struct mgirl_info;

class QXFlagIconCardUI : public engine::Layer {
public:
    void SetCard(const mgirl_info* girl);
    void SetCard(const child_info* child);
    void SetDelegate(QXCardUIDelegate* delegate) { m_delegate = delegate; }
    /// That of the girl or child; 0 for none.
    uint32_t getId() const { return m_id; }

    void bind(engine::Binder& layout) override;

private:
    void _initCard(uint32_t templateId, uint32_t secondsLeft, uint8_t state);
    void onClicked();

    engine::Sprite* m_pPicture = nullptr;
    engine::Label* m_pCountdown = nullptr;
    engine::Sprite* m_pFlag = nullptr;

    engine::Weak<QXCardUIDelegate> m_delegate;
    ECardUIType m_kind = ECardUIType::Child;
    uint32_t m_id = 0;
    int m_flagKind = 0;
};
