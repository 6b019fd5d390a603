// One place of the met girls' carousel: a met girl with the time that she stays, an open slot still empty, or a slot
// that diamonds would open. It knows the girl by her id and looks her up, so that a list that changes underneath it
// cannot leave it pointing at another girl.
#pragma once

#include <cstdint>

#include "GirlRecords.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
class Particles;
}
struct GirlCardRecord;
class QXGiftUI;
class QXProgressBar;
class QXStarBar;

class QXGirlShowGift : public engine::Layer {
public:
    enum class Kind { None = 0, Locked = 2, Open = 3, Girl = 4 };

    void setDelegate(QXGiftUI* owner);
    Kind kind() const { return m_kind; }
    /// 0 unless it shows a girl.
    uint32_t girlId() const { return m_kind == Kind::Girl ? m_girlId : 0; }
    uint32_t templateId() const { return m_templateId; }
    /// Her record in the met-girl state; null once she is gone.
    const mgirl_info* girl() const;

    void setData(const mgirl_info& girl);
    void setLockState();
    void setUnLockState();
    void loadMTimestamp(bool onlyIfChanged);
    void setMTimestamp(uint32_t seconds);
    /// Her gifts are promised: the adoption countdown runs.
    void setGiveState(uint32_t seconds);
    /// A second has passed.
    void updateCountdown();
    void saySomething();

    void setDark();
    void setLight();
    void tintToDark();
    void tintToLight();

    void onLoaded() override;

private:
    void onUnlock();
    void onShowGirlDetail();
    void loadGirlInfo(const GirlCardRecord& card);
    void showOnly(engine::Node* layer);
    void randomBackground();
    void showHearts(bool running);

    engine::Node* m_lockedLayer = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Node* m_emptyLayer = nullptr;
    engine::Node* m_girlLayer = nullptr;
    engine::Sprite* m_mask = nullptr;
    engine::Label* m_price = nullptr;
    engine::Label* m_name = nullptr;
    engine::Button* m_picture = nullptr;
    QXStarBar* m_star = nullptr;
    QXProgressBar* m_bar = nullptr;
    engine::Sprite* m_flag = nullptr;
    engine::Label* m_time = nullptr;
    engine::Particles* m_hearts = nullptr;

    engine::Weak<QXGiftUI> m_owner;
    Kind m_kind = Kind::None;
    uint32_t m_girlId = 0;
    uint32_t m_templateId = 0;
    int m_ticks = 0;
    int m_shownFlag = -1;
};
