/*
 * Shows a progress bar, a random tip and the opening logos, which are started at each entry until
 * the white ground has once faded out. While the screen is on stage, QXGame::UI().splash points to
 * it, which gives other code access to setProgress; the pointer is null again after onExit.
 */
#include "QXGameSplash.h"

#include <cstdlib>

#include "QXProgressBar.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGameSplash, "QXGameSplash.ccbi");

namespace {

constexpr int kTextFirstTip = 15;
constexpr int kTipCount = 7;

constexpr float kWhiteSeconds = 3;
constexpr float kWhiteFadeSeconds = 0.2f;
constexpr float kLogoFadeSeconds = 0.5f;
constexpr float kChannelLogoScale = 2;

struct LogoTimes {
    float start;
    float stay;
};
constexpr LogoTimes kChannelLogo{0, 1};
constexpr LogoTimes kMakersLogo{2, 0.5f};

// Opacity is set to 0 before the show action, so the logo cannot flash up during its start delay.
// The channel's logo fades out by second 2, just when the makers' logo starts; that one is gone at
// 3.5.
void ShowLogo(engine::Node* logo, LogoTimes times) {
    logo->stopActions();
    logo->setOpacity(0);
    logo->run(act::sequence({act::show(), act::delay(times.start), act::fadeIn(kLogoFadeSeconds),
                             act::delay(times.stay), act::fadeOut(kLogoFadeSeconds), act::hide()}));
}

}  // namespace

engine::Ref<engine::Scene> QXGameSplash::scene() {
    return LoadScene<QXGameSplash>();
}

void QXGameSplash::bind(engine::Binder& layout) {
    layout.member("m_pTipLabel", m_pTipLabel);
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_pProgressBar", m_pProgressBar);
    layout.member("m_pWhiteGround", m_pWhiteGround);
    layout.member("m_pTolvane", m_pTolvane);
    layout.member("m_pVostle", m_pVostle);
}

void QXGameSplash::setProgress(float percent) {
    m_pProgressBar->setProgress(percent);
}

void QXGameSplash::onEnter() {
    QXGame::UI().splash = this;
    setProgress(0);
    // Seeds the generator before the draw, which picks one of the texts 15 to 21.
    srand48(engine::Clock::unixTime());
    m_pTipLabel->setText(Text2(kTextFirstTip + static_cast<int>(lrand48() % kTipCount)));
    if (!m_logoEnded) playLogos();
}

void QXGameSplash::onExit() {
    QXGame::UI().splash = nullptr;
    // The makers' logo may be covered in the middle of its fading, and would go on with it at the next entry.
    if (m_logoEnded) m_pTolvane->setVisible(false);
}

void QXGameSplash::playLogos() {
    m_pWhiteGround->stopActions();
    m_pWhiteGround->setColor(engine::kWhite);
    // The flag is set after 3.2 seconds, while the makers' logo is still fading until 3.5.
    m_pWhiteGround->run(act::sequence({act::show(), act::delay(kWhiteSeconds), act::fadeOut(kWhiteFadeSeconds),
                                       act::hide(), act::call([this] { m_logoEnded = true; })}));

    // Without this picture the channel's logo is skipped, and the makers' logo still starts at
    // second 2.
    if (const engine::Frame logo = Utility::CreateSpriteFrameFromName("gsNorrel.png")) {
        m_pVostle->setFrame(logo);
        m_pVostle->setScale(kChannelLogoScale);
        ShowLogo(m_pVostle, kChannelLogo);
    }
    ShowLogo(m_pTolvane, kMakersLogo);
}
