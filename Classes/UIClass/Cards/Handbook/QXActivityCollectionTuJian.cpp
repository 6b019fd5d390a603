#include "QXActivityCollectionTuJian.h"

#include "GameLogicInfo.h"
#include "HandBookData.h"
#include "NetCards.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXFlyTextUI.h"
#include "QXGuidIndex.h"
#include "QXTuJianCardUI.h"
#include "QXTuJianXiaoButton.h"
#include "TitleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXActivityCollectionTuJian, "QXActivityCollectionTuJian.ccbi");

namespace {

enum Wait { kWaitOwned = 1205, kWaitActivate = 1209, kWaitClaimed = 1210 };
enum Kind : uint32_t { kChildren = 1, kGirls = 2 };

constexpr int kTextCollected = 55;  // of the first list
constexpr int kTextHandbook = 60;   // of the first list
constexpr int kTextNoGroup = 61;    // of the first list
constexpr int kTextWorthHigh = 70, kTextWorthLow = 71, kTextDamageHigh = 72, kTextDamageLow = 73;

constexpr engine::Color kComplete{0, 255, 0}, kIncomplete{255, 255, 255};
constexpr int kCardPitch = 70, kCardsPerLine = 2;
constexpr float kStampScale = 10, kStampSeconds = 0.3f;
constexpr engine::Point kStampOffset{-15, -15};
constexpr float kSecondGainDelay = 0.6f, kGainSeconds = 1;
constexpr int kPercent = 100;

QXGame::HandBookData& Handbook() {
    return QXGame::Logic().handbook();
}

/// The groups of that kind, looked up without making an empty list for a kind that has none.
const QXGame::DaButtonData* GroupsOf(uint32_t kind) {
    const auto found = Handbook().groups.find(static_cast<int>(kind));
    return found != Handbook().groups.end() ? &found->second : nullptr;
}

int OwnedOf(const GroupRecord& group) {
    return static_cast<int>(std::ranges::count_if(
        group.cardIds, [](uint32_t id) { return Handbook().IsCardCunZai(static_cast<int>(id)); }));
}

bool IsClaimed(uint32_t groupId) {
    return std::ranges::find(Handbook().claimedGroups, groupId) != Handbook().claimedGroups.end();
}

}  // namespace

void QXActivityCollectionTuJian::ShowDialog() {
    AddToScene(LoadLayout<QXActivityCollectionTuJian>(), ZOrder::Dialog);
}

void QXActivityCollectionTuJian::bind(engine::Binder& layout) {
    layout.member("m_TuJianLeft", m_TuJianLeft);
    layout.member("m_CardList", m_CardList);
    layout.member("m_CollectionNum", m_CollectionNum);
    layout.member("m_TuJianType", m_TuJianType);
    layout.member("m_CardRewardComments", m_CardRewardComments);
    layout.member("m_pActivation", m_pActivation);
    layout.member("m_pYiLingQu", m_pYiLingQu);
    layout.handler("onClose", &QXActivityCollectionTuJian::onClose);
    layout.handler("OnActivation", &QXActivityCollectionTuJian::OnActivation);
}

void QXActivityCollectionTuJian::onEnter() {
    QXGuidIndex::HideGuid2(true);
    m_TuJianLeft->SetDelegate(this);
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::HandbookList), this, kWaitOwned);
}

void QXActivityCollectionTuJian::onExit() {
    stopEverything();
    QXGuidIndex::HideGuid2(false);
}

void QXActivityCollectionTuJian::OnWaitingEnd(int waitId) {
    if (QXWaitingDialog::Result() != ResultCode::Success) return;
    switch (waitId) {
        case kWaitOwned: AwaitReply(NetCards::RequestHandbookClaimedGroups(true), this, kWaitClaimed); break;
        case kWaitClaimed: buildAccordion(); break;
        case kWaitActivate: activated(); break;
        default: break;
    }
}

void QXActivityCollectionTuJian::buildAccordion() {
    Handbook().LoadHandBookData();
    std::vector<TreeButtonInfo> entries = {{.kind = kChildren, .image = "QXTuJianUI.plist:TuJianHaiZi2.png"},
                                           {.kind = kGirls, .image = "QXTuJianUI.plist:TuJianNvShen2.png"}};
    for (TreeButtonInfo& entry : entries) {
        if (const QXGame::DaButtonData* groups = GroupsOf(entry.kind)) {
            for (const uint32_t groupId : *groups) {
                const GroupRecord* group = QXHandbookTable::getInstance()->getData(groupId);
                if (!group) continue;
                const bool complete = OwnedOf(*group) >= std::ssize(group->cardIds);
                entry.names.push_back(group->name);
                entry.colours.push_back(complete ? kComplete : kIncomplete);
                entry.canActivate.push_back(complete && !IsClaimed(groupId));
            }
        }
        // The list shows its last row on top, so the first group comes first from the top.
        std::ranges::reverse(entry.names);
        std::ranges::reverse(entry.colours);
        std::reverse(entry.canActivate.begin(), entry.canActivate.end());
    }
    m_TuJianLeft->CreateButton(entries);
}

void QXActivityCollectionTuJian::OnTuJianLeftCellClicked(QXTuJianLeft* left, int entryIndex, int row) {
    const auto& entries = left->entries();
    const bool valid =
        entryIndex >= 0 && entryIndex < std::ssize(entries) && row >= 0 && row < std::ssize(entries[entryIndex].names);
    if (valid) {
        m_TuJianType->setText(entries[entryIndex].names[row]);
        m_kind = entries[entryIndex].kind;
    } else {
        m_TuJianType->setText(Text(kTextHandbook));
    }

    const QXGame::DaButtonData* groups = GroupsOf(m_kind);
    const GroupRecord* group = nullptr;
    if (groups && row >= 0 && row < std::ssize(*groups)) {
        m_groupRow = row;
        m_groupId = (*groups)[groups->size() - 1 - row];
        group = QXHandbookTable::getInstance()->getData(m_groupId);
    }
    if (!group) {
        m_CollectionNum->setText(Text(kTextCollected, 0, 0));
        m_CardRewardComments->setText(Text(kTextNoGroup));
        m_CardRewardComments->setColor(kIncomplete);
        m_pActivation->setEnabled(false);
        m_pYiLingQu->setVisible(false);
        m_cardIds.clear();
        showCards();
        return;
    }
    const int owned = OwnedOf(*group);
    const int total = static_cast<int>(group->cardIds.size());
    const bool claimed = IsClaimed(m_groupId);
    m_CollectionNum->setText(Text(kTextCollected, owned, total));
    m_CardRewardComments->setText(group->description);
    m_CardRewardComments->setColor(owned < total ? kIncomplete : kComplete);
    m_pActivation->setEnabled(owned >= total);
    m_pActivation->setVisible(!claimed);
    m_pYiLingQu->setVisible(claimed);
    if (auto* button = left->buttonAt(row)) button->SetIsKeJiHuo(!claimed && owned >= total);
    m_cardIds = group->cardIds;
    showCards();
}

// The group's cards; those never owned stand in shadow.
void QXActivityCollectionTuJian::showCards() {
    m_CardList->Show(m_cardIds, {.pitch = kCardPitch, .perLine = kCardsPerLine, .topDown = false},
                     [girls = m_kind == kGirls](uint32_t cardId) {
                         auto card = QXTuJianCardUI::CreateCard(cardId);
                         if (!card) return engine::Ref<QXTableCellView>();
                         card->SetClickable(false);
                         card->SetShadow(!Handbook().IsCardCunZai(static_cast<int>(cardId)), girls);
                         return engine::Ref<QXTableCellView>(card);
                     });
}

void QXActivityCollectionTuJian::OnActivation() {
    m_bonusBefore = m_kind == kChildren ? Player().getHandbookHP() : Player().getHandbookAttack();
    AwaitReply(NetCards::RequestHandBookActivation(m_groupId), this, kWaitActivate);
}

void QXActivityCollectionTuJian::activated() {
    m_TuJianLeft->clearCanActivate(m_groupRow);
    m_pActivation->setVisible(false);

    const engine::Point place = m_pYiLingQu->position();
    m_pYiLingQu->stopActions();
    m_pYiLingQu->setVisible(true);
    m_pYiLingQu->setScale(kStampScale);
    m_pYiLingQu->setPosition(place + kStampOffset);
    m_pYiLingQu->run(act::parallel({act::moveTo(kStampSeconds, place), act::scaleTo(kStampSeconds, 1)}));

    // Refreshed quietly: its reply must not end some other wait.
    NetCards::RequestHandbookClaimedGroups(false);
    showGain(m_bonusBefore);
}

void QXActivityCollectionTuJian::showGain(uint32_t bonusBefore) {
    if (m_kind != kChildren && m_kind != kGirls) return;
    const bool children = m_kind == kChildren;
    const int64_t after = children ? Player().getHandbookHP() : Player().getHandbookAttack();
    const int64_t delta = after - int64_t{bonusBefore};
    const RepGlmInfo values = children ? Player().GetRepGlmInfo() : Inventory().getRepGlm(kFirstGirlSlot);
    const auto gain = [&](uint32_t value) { return static_cast<int>(int64_t{value} * delta / kPercent); };
    QXFlyTextUI::ShowValueFly(gain(values.a_min), Text2(children ? kTextWorthLow : kTextDamageLow), 0, 0, kGainSeconds);
    QXFlyTextUI::ShowValueFly(gain(values.a_max), Text2(children ? kTextWorthHigh : kTextDamageHigh), 0,
                              kSecondGainDelay, kGainSeconds);
}

void QXActivityCollectionTuJian::onClose() {
    removeFromParent();
}
