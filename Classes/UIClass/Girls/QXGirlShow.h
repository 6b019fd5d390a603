// One of the four girls on offer, with her price. When she is met she steps to the middle, under falling blossoms.
#pragma once

#include <optional>

#include "Equipment.h"
#include "GirlRecords.h"
#include "StandingGirl.h"

namespace engine {
class Particles;
}

class QXGirlShow : public StandingGirl {
public:
    /// Called when her price tag is tapped.
    std::function<void()> onConnectGirl;

    void setOrderIndex(int index) { m_iOrderIndex = index; }
    int orderIndex() const { return m_iOrderIndex; }
    bool match(uint32_t girlId) const { return girlId != 0 && girlId == m_iGirlId; }
    uint32_t girlId() const { return m_iGirlId; }
    const mgirl_info& girlInfo() const { return m_girlInfo; }
    uint32_t getMeetPrice() const;

    /// Does nothing, and answers false, for a template that is no girl.
    bool setData(const mgirl_info& girl);
    /// Shows her at her place.
    void setDefault();
    void setBeConnected();
    /// Her meeting is over: the place is empty.
    void setUnBeConnected();

    void setBodyEnabled(bool enabled) { m_body->setEnabled(enabled); }
    void saySomething(EGirlWordType occasion, ESayDialogDirectionType direction);
    /// It is her turn to chat.
    void updateTimer(int index);

    void onLoaded() override;

private:
    void showCaptions(bool shown);
    void onAfterGirlPop();
    void onShowDetail();

    engine::Label* m_price = nullptr;
    engine::Button* m_meetItem = nullptr;
    engine::Node* m_plate = nullptr;
    engine::Particles* m_blossoms = nullptr;
    engine::Point m_restingPoint;

    uint32_t m_iGirlId = 0;
    mgirl_info m_girlInfo{};
    int m_iOrderIndex = 0;
    /// The card dialog shows it, so it must outlast that.
    std::optional<Equipment> m_detailCard;
};
