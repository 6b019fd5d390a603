#include "QXCardRewardDialog.h"

#include "CardTables.h"
#include "QXCardType.h"
#include "QXDynamicCardUI.h"
#include "QXPropCardUI.h"
#include "Toolkit.h"

REGISTER_CLASS(QXCardRewardDialog, "QXCardRewardDialog.ccbi");

engine::Ref<QXCardRewardDialog> QXCardRewardDialog::CreateDialog() {
    return LoadLayout<QXCardRewardDialog>();
}

void QXCardRewardDialog::bind(engine::Binder& layout) {
    layout.member("m_pBackColor", m_pBackColor);
    layout.member("m_pBackLight", m_pBackLight);
    layout.member("m_pGirlCard", m_pGirlCard);
    layout.member("m_pPropCard", m_pPropCard);
}

void QXCardRewardDialog::onLoaded() {
    m_pGirlCard->SetClickable(false);
    m_pGirlCard->SetTipsEnabled(false);
    m_pPropCard->SetClickable(false);
}

void QXCardRewardDialog::Show(uint32_t templateId, QXCardRewardDialogDelegate* delegate) {
    // A walk that waits for its card would wait for good if another's card took its place.
    if (isOnStage() && delegate != m_delegate.get())
        return m_waiting.push_back({templateId, delegate, engine::director().runningScene()});
    present(templateId, delegate);
}

void QXCardRewardDialog::present(uint32_t templateId, QXCardRewardDialogDelegate* delegate) {
    constexpr float kFirstScale = 0.1f, kGrowSeconds = 0.3f, kFadeSeconds = 0.5f, kSecondsPerTurn = 10;
    constexpr uint8_t kHalf = 128;
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!ENGINE_CHECK(record)) return;
    removeFromParent();

    const bool isItem = QXCardType::isItemType(record->type);
    m_pPropCard->setVisible(isItem);
    m_pGirlCard->setVisible(!isItem);
    m_pPropCard->SetCard(isItem ? templateId : 0);
    m_pGirlCard->SetCard(isItem ? 0 : templateId);
    for (engine::Node* card : std::array<engine::Node*, 2>{m_pPropCard, m_pGirlCard}) {
        card->setScale(kFirstScale);
        card->run(act::scaleTo(kGrowSeconds, 1));
    }
    for (engine::Node* back : std::array<engine::Node*, 2>{m_pBackColor, m_pBackLight}) {
        back->setOpacity(0);
        back->run(act::fadeTo(kFadeSeconds, kHalf));
    }
    Spin(m_pBackLight, kSecondsPerTurn);

    m_delegate = delegate;
    AddToScene(engine::share(this), ZOrder::AboveConfirm);
}

void QXCardRewardDialog::onTouchEnded(const engine::Touch&) {
    removeFromParent();
    // Forgotten first, since it may show the next card.
    if (const auto delegate = std::exchange(m_delegate, nullptr)) delegate->onRewardShowFinished();
    presentWaiting();
}

void QXCardRewardDialog::presentWaiting() {
    const engine::Scene* running = engine::director().runningScene();
    for (auto next = m_waiting.begin(); !isOnStage() && next != m_waiting.end();) {
        if (next->scene && next->scene.get() != running) {
            ++next;
            continue;
        }
        const Waiting card = *next;
        next = m_waiting.erase(next);
        if (card.scene) {
            present(card.templateId, card.delegate.get());
        } else if (QXCardRewardDialogDelegate* delegate = card.delegate.get()) {
            // Its scene has gone, and the card with it; its caller may still be waiting to hear that it is away.
            delegate->onRewardShowFinished();
            next = m_waiting.begin();  // the delegate may have shown or queued cards of its own
        }
    }
    if (!isOnStage() && !m_waiting.empty()) waitForScene();
}

/// A card whose scene is covered waits until that scene is uncovered, or gone.
void QXCardRewardDialog::waitForScene() {
    if (m_lookingAgain) return;
    m_lookingAgain = true;
    NextFrame(&engine::director().backstage(), [this] {
        m_lookingAgain = false;
        presentWaiting();
    });
}
