/*
 * Lists the player's children and raises the chosen one by a step in exchange for milk. The first
 * entry asks the server for the list, loadChildList fills the table from the reply, and
 * chooseChild passes the selection to loadSceneData, which draws the needs, the chance and the
 * gains of the next step. onButtonFeedClick checks the conditions and sends the request; when the
 * server agrees, an effect plays and OnEffectEnd draws the child again. m_iSelectIndex carries the
 * selection through all of this, and m_needs holds the milk that loadSceneData found and the feed
 * button checks.
 */
#include "QXFeedChildUI.h"

#include "CardTables.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "KXMainGameStage.h"
#include "MissionState.h"
#include "NetCards.h"
#include "NetWorker.h"
#include "QXDialogManager.h"
#include "QXGameGuider.h"
#include "QXIconCardUI.h"
#include "QXMicroCardUI.h"
#include "QXReincarnateData.h"
#include "QXTowValuePannel.h"
#include "Role.h"
#include "TitleTables.h"

REGISTER_CLASS(QXFeedChildUI, "QXFeedChildUI.ccbi");

using QXGame::Logic;

namespace {

// These go through Text and those of TextId2 through Text2; the two lists number their texts
// separately.
enum TextId { kTextMilkShort = 65, kTextStillFull = 68, kTextOpensTitle = 69 };  // of the first list
enum TextId2 { kTextPackageFull = 298, kTextCardLevel = 457 };

constexpr int kChildPitch = 48;
constexpr int kMilkPitch = 64;
constexpr float kRaiseSeconds = 1.5f;
constexpr engine::Color kTooLow{255, 100, 100}, kHighEnough{100, 255, 100};
constexpr double kHundredths = 100;

QXGame::QXReincarnateData& Children() {
    return Logic().reincarnation();
}

// An item that the player does not have counts as 0.
uint32_t Owned(uint32_t templateId) {
    const Item* item = Role::getInstance()->inventory().getSCard(templateId);
    return item ? item->getNum() : 0;
}

}  // namespace

engine::Ref<QXFeedChildUI> QXFeedChildUI::CreateInstance() {
    return LoadLayout<QXFeedChildUI>();
}

engine::Ref<engine::Scene> QXFeedChildUI::scene(int index) {
    auto layer = CreateInstance();
    if (!layer) return nullptr;
    // Set before the layer enters; loadChildList takes it up once the list has come and falls back
    // to the first child if it is out of range.
    layer->setSelectIndex(index);
    return engine::Scene::with(layer);
}

void QXFeedChildUI::bind(engine::Binder& layout) {
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pChildTable", m_pChildTable);
    layout.member("m_pGiftTable", m_pGiftTable);
    layout.member("m_pNoCardDesc", m_pNoCardDesc);
    layout.member("m_pStateLayer", m_pStateLayer);
    layout.member("m_pUpCondition", m_pUpCondition);
    layout.member("m_pUpProp", m_pUpProp);
    layout.member("m_pPropDesc", m_pPropDesc);
    layout.member("m_pOpenTitleDesc", m_pOpenTitleDesc);
    layout.member("m_pAtrrButtom", m_pAtrrButtom);
    layout.member("m_pAtrrButtomUp", m_pAtrrButtomUp);
    layout.member("m_pAtrrTop", m_pAtrrTop);
    layout.member("m_pAtrrTopUp", m_pAtrrTopUp);
    layout.member("m_pFeedButton", m_pFeedButton);
    layout.member("m_pGuyMilkButton", m_pGuyMilkButton);
    layout.member("m_buttonGetMilk", m_buttonGetMilk);
    layout.member("m_buttonBuyMilk", m_buttonBuyMilk);
    layout.member("m_pMaxDesc", m_pMaxDesc);
    layout.member("m_twoValuePannel", m_twoValuePannel);
    layout.handler("onButtonCloseClick", &QXFeedChildUI::onButtonCloseClick);
    layout.handler("onButtonFeedClick", &QXFeedChildUI::onButtonFeedClick);
    layout.handler("onButtonGetMilkClick", &QXFeedChildUI::onButtonGetMilkClick);
    layout.handler("onButtonBuyMilkClick", &QXFeedChildUI::onButtonBuyMilkClick);
}

void QXFeedChildUI::onLoaded() {
    m_pCardUI->SetDelegate(this);
    // Nothing is shown until the list has come.
    SetVisible({m_pCardUI, m_pStateLayer, m_buttonGetMilk, m_buttonBuyMilk, m_pMaxDesc, m_pNoCardDesc}, false);
}

void QXFeedChildUI::onEnter() {
    const Role& role = *Role::getInstance();
    m_twoValuePannel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_twoValuePannel->FollowRoleDiamonds();
    // Only the diamonds follow the role by themselves; the coins are set here and again whenever
    // loadSceneData runs.
    m_twoValuePannel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));
    // A list loaded earlier is kept and just drawn again; only an empty one is requested.
    if (!m_childIds.empty())
        loadSceneData(m_iSelectIndex);
    else
        NextFrame(this, [this] { DelayRequest(); });
}

void QXFeedChildUI::onExit() {
    m_effect.clearAllEffect();
    // Leaving cuts the effect short, so the flag has to go with it, or the feed button would stay
    // blocked on return.
    m_bRaising = false;
}

void QXFeedChildUI::DelayRequest() {
    // Empties the shared data for children first, so that loadChildList reads what this request
    // brings and not an earlier list.
    Children().ResetData(QXGame::EReincarnateType::Child);
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ReincarnateList), this, [this](int result) {
        if (result == ResultCode::Success) loadChildList();
    });
}

// ---- The list ----

void QXFeedChildUI::loadChildList() {
    // The pointer belongs to a row of the old table. If it were kept, chooseChild would deselect a
    // row that Show has replaced.
    m_pSelectedCell = nullptr;
    m_childIds.clear();
    const EquipProxy& inventory = Role::getInstance()->inventory();
    // Entries whose card is no longer in the inventory get no row.
    for (const reincarnate_info& entry : Children().entries)
        if (const Equipment* card = inventory.getDCard(entry.card_id)) m_childIds.push_back(card->getTemplateId());

    m_pChildTable->Show(
        m_childIds.size(), {.pitch = kChildPitch, .topDown = false},
        [this](int entry) {
            auto cell = QXIconCardUI::CreateCard(m_childIds[entry]);
            // Leaves the tap to the table, whose handler chooses the child.
            if (cell) cell->SetClickable(false);
            return cell;
        },
        [this](int entry) { chooseChild(entry); });
    m_pNoCardDesc->setVisible(m_childIds.empty());
    if (m_childIds.empty()) return loadSceneData(0);
    // Keeps the former selection if it still fits: with three children, index 2 stays, while 3 or
    // -1 becomes 0.
    chooseChild(m_iSelectIndex >= 0 && m_iSelectIndex < std::ssize(m_childIds) ? m_iSelectIndex : 0);
}

void QXFeedChildUI::chooseChild(int index) {
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(false);
    m_pSelectedCell = m_pChildTable->CellOfEntry(index);
    // The table may have no cell for the entry, so the pointer can be null; the child's data is
    // loaded all the same.
    if (m_pSelectedCell) m_pSelectedCell->SetSelected(true);
    loadSceneData(index);
}

// Looks the card up anew on each call, so callers see its current level and step. Null if the
// index is out of range or the card has gone.
Equipment* QXFeedChildUI::chosenCard() const {
    const auto& entries = Children().entries;
    if (m_iSelectIndex < 0 || m_iSelectIndex >= std::ssize(entries)) return nullptr;
    return Role::getInstance()->inventory().getDCard(entries[m_iSelectIndex].card_id);
}

// ---- The chosen child ----

void QXFeedChildUI::loadSceneData(int index) {
    m_iSelectIndex = index;
    SetVisible({m_pCardUI, m_pStateLayer, m_buttonGetMilk, m_buttonBuyMilk}, false);
    m_pMaxDesc->setVisible(true);
    const Role& role = *Role::getInstance();
    m_twoValuePannel->SetValue(ETowValueType::Diamonds, static_cast<int>(role.getDiamond()));
    m_twoValuePannel->SetValue(ETowValueType::Coins, static_cast<int>(role.getCoin()));

    Equipment* card = chosenCard();
    if (!card) return;
    m_pCardUI->setVisible(true);
    m_pCardUI->SetCard(index);
    if (card->getOrderCur() >= card->getOrderMax()) return;
    m_pStateLayer->setVisible(true);
    m_pMaxDesc->setVisible(false);

    const auto* child = QXCardTable::getInstance()->getAs<ChildCardRecord>(card->getTemplateId());
    if (!child) return;
    m_needs.clear();
    m_needCells.clear();
    if (const GiftRecord* wants = QXGirlGiftTable::getInstance()->getData(card->getTemplateId())) {
        for (const card_num_info& milk : wants->gifts) {
            // Unused slots of the gift record have no template or no count and get no cell.
            if (milk.template_id == 0 || milk.count == 0) continue;
            m_needCells.push_back(static_cast<int>(m_needs.size()));
            m_needs.push_back(milk);
        }
    }
    SetVisible({m_buttonGetMilk, m_buttonBuyMilk}, m_needs.empty());
    m_pGiftTable->Show(
        m_needs, {.pitch = kMilkPitch, .topDown = false},
        [](const card_num_info& milk) {
            auto cell = QXMicroCardUI::CreateCard(milk.template_id);
            if (cell) {
                cell->SetClickable(false);
                // The corner shows the needed count and the owned one, so a shortage can be seen
                // before feeding.
                cell->SetShowCorner(true, static_cast<int>(milk.count), static_cast<int>(Owned(milk.template_id)));
            }
            return cell;
        },
        [](const card_num_info& milk) { QXDialogManager::GetSingletion().ShowCardDialog(milk.template_id); });

    // Cannot pass the maximum, as a child already there has returned above. A child raised twice
    // looks up step 3 in the tables below.
    const uint8_t next = card->getOrderCur() + 1;
    const ReinProbRecord* step = QXReincarnateProbTable::getInstance()->getRecord(child->star, child->quality, next);
    if (!step) return;
    m_pUpCondition->setText(Text2(kTextCardLevel, step->neededLevel));
    // Reaching the needed level exactly is enough for the second colour.
    m_pUpCondition->setColor(card->getLevel() < step->neededLevel ? kTooLow : kHighEnough);
    // The chance that the next try has: the favour counts one more than the child has gathered.
    const uint32_t favour = Children().entries[index].favour;
    // chanceAt gives hundredths of a percent: 1250 is shown as 12.50%.
    m_pUpProp->setText(Utility::Format("%3.2f%%", step->chanceAt(favour + 1) / kHundredths));

    const ReinChildRecord* gains = QXReincarnateChildTable::getInstance()->getRecord(child->star, child->quality, next);
    if (!gains) return;
    const RepGlmInfo values = card->getRepGlm();
    m_pAtrrTop->setText(std::to_string(values.a_max));
    // The gains are stored with the lower value first: index 1 belongs to a_max on the top line,
    // index 0 to a_min on the bottom line.
    m_pAtrrTopUp->setText(Utility::Format("+%d", gains->gains[1]));
    m_pAtrrButtom->setText(std::to_string(values.a_min));
    m_pAtrrButtomUp->setText(Utility::Format("+%d", gains->gains[0]));

    m_pOpenTitleDesc->setVisible(false);
    std::vector<QXGame::SChenHaoDesc> titles;
    QXGame::Center().GetCardChenHao(card->getTemplateId(), false, titles, card->getLocation(), card->getOrderCur());
    for (const QXGame::SChenHaoDesc& title : titles) {
        const TitleRecord* row = QXTitleTable::getInstance()->getData(title.titleId);
        // Only a title that the very next step opens is announced: with next at 3, one that needs
        // 3 is shown and one that needs 4 is not. The first match ends the search.
        if (!row || row->neededReincarnations != next) continue;
        m_pOpenTitleDesc->setText(Text(kTextOpensTitle, row->name.c_str()));
        m_pOpenTitleDesc->setVisible(true);
        break;
    }
}

void QXFeedChildUI::OnModelClicked(QXReincarnateGirl*) {
    if (const Equipment* card = chosenCard()) QXDialogManager::GetSingletion().ShowCardDialog(card->getTemplateId());
}

// ---- Raising ----

void QXFeedChildUI::onButtonFeedClick() {
    if (m_bRaising) return;
    const Equipment* card = chosenCard();
    if (!card) return;
    if (const int rest = Children().GetLeftTime(m_iSelectIndex); rest > 0)
        return QXErrorPopUI::showErrorPop(Text(kTextStillFull, rest));
    for (const card_num_info& milk : m_needs) {
        const uint32_t have = Owned(milk.template_id);
        // Owning exactly the needed count is enough. The first milk that is short ends the
        // attempt: with 5 needed and 3 owned, the question names 5 and 3, and a yes leads to
        // onButtonGetMilkClick.
        if (have >= milk.count) continue;
        const CardRecord* row = QXCardTable::getInstance()->getData(milk.template_id);
        QXYesNoDialog::Ask(
            Text(kTextMilkShort, row ? row->name.c_str() : "", static_cast<int>(milk.count), static_cast<int>(have)),
            this, [this] { onButtonGetMilkClick(); });
        return;
    }
    AwaitReply(NetCards::RequestReincarnateCard(card->getId()), this, [this](int result) {
        if (result != ResultCode::Success) return;
        // Set only when the server has agreed, so a refused raise leaves the button usable.
        // OnEffectEnd clears it 1.5 s later.
        m_bRaising = true;
        m_effect.startEffect(this, {.target = m_pCardUI, .table = m_pGiftTable});
        Later(this, kRaiseSeconds, [this] { OnEffectEnd(); });
    });
}

void QXFeedChildUI::OnEffectEnd() {
    // Always: a raise that could not be redrawn must not block the next.
    m_bRaising = false;
    if (m_iSelectIndex < 0 || m_iSelectIndex >= std::ssize(m_childIds)) return;
    m_pCardUI->ShowQXReincarnateOver();
    // Draws the child again, because its step, the chance and the owned milk have changed with the
    // raise.
    loadSceneData(m_iSelectIndex);
}

// Also reached from the question about missing milk.
void QXFeedChildUI::onButtonGetMilkClick() {
    if (Guider().IsCardOverNum()) return QXErrorPopUI::showErrorPop(Text2(kTextPackageFull));
    KXAppFrameWork::MainGameStage& stages = KXAppFrameWork::MainGameStage::GetSigleton();
    // A change of stage is already under way, and asking for another would interfere with it.
    if (stages.ReturnToWalkUnderWay()) return;
    const Equipment* card = chosenCard();
    // Tells the gift board which card to collect for; 0 stands for no chosen child.
    Logic().giftBoard().SetNeedsByMainCard(card ? card->getTemplateId() : 0);
    stages.SetNextStage(KXAppFrameWork::StageId::Gift);
}

void QXFeedChildUI::onButtonCloseClick() {
    engine::director().popScene();
}
