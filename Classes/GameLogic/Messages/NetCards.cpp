/*
 * Sends what the player does with cards and books the answers in the role, the inventory, the
 * reincarnation data and the handbook. Some answers do not repeat what was asked, so the request
 * is remembered once it has been sent: one slot for feedings, one for star raises, and queues for
 * trainings and claimed-group lists. The handler takes the remembered request out again and
 * compares or combines it with the answer. Enhancing, upgrading and training answers go to the
 * enhancement screen while it is open and are booked here only when it is closed.
 */
#include "NetCards.h"

#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>

#include "GameLogicInfo.h"
#include "HandBookData.h"
#include "QXReincarnateData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"

using QXGame::Logic;
using QXGame::UplevelCardScreen;

namespace {

/// A prop of this kind was never in the package: it took effect when it was gained.
constexpr uint8_t kUsedAtOnce = 1;

/// The last request to raise a card's star, whose answer does not name the prop used up.
card_upstar_info askedUpstar{};

/// A star raised, or the attempt paid for, though the screen that asked may be closed by now.
void TakeUpstar(const res_card_upstar_info& done, const card_upstar_info& asked) {
    Role& role = *Role::getInstance();
    Equipment* card = role.inventory().getDCard(done.card_id);
    // Both checks come before any change, so an answer for another card books nothing at all: with
    // card 7 asked and card 9 answered, neither diamonds nor prop are touched.
    if (!card || done.card_id != asked.card_id) return;
    card->upstarSet(done);
    role.setDiamond(done.diamonds);
    role.inventory().consumeItemCard(asked.prop_id, 1);
    role.updateRoleData(card);
}

/// The last feeding sent, for a level or a grade, whose answer does not name the cards fed.
CardFeeding askedFeeding{};

/// The coins and the cards fed of a feeding; returns the card fed, or null if the answer is not for it.
Equipment* TakeFeeding(uint32_t cardId, uint32_t coins, const CardFeeding& asked) {
    // The card is looked up before the cards fed are consumed and is used by the caller
    // afterwards, so the entries must not include the card being fed. On a mismatch null is
    // returned before coins or inventory change, and the caller must then leave the card alone.
    Role& role = *Role::getInstance();
    Equipment* card = role.inventory().getDCard(cardId);
    if (!card || cardId != asked.card_id) return nullptr;
    role.setCoin(coins);
    role.inventory().consumeCard(asked.entries);
    return card;
}

/// The balance of what a training paid with, and the attributes that a save keeps.
void TakeTraining(const res_card_train_info& done, const card_train_info& asked) {
    Role& role = *Role::getInstance();
    Equipment* card = role.inventory().getDCard(done.card_id);
    if (!card || done.card_id != asked.card_id) return;
    // The answer carries a single balance without its currency, so the request decides which one
    // it is. Whatever is not kCoins counts as diamonds.
    if (asked.cost_type == card_train_info::kCoins)
        role.setCoin(done.balance);
    else
        role.setDiamond(done.balance);
    // A training that is not a save has been paid for by now but leaves the card's points and
    // attributes as they were.
    if (asked.action != card_train_info::kSave) return;
    card->getInfo().trained_points = done.trained_points;
    card->setRepGlm(done.attributes);
    role.updateRoleData(card);
}

/// The enhancement screen books these answers itself, when its effect has played over the cards fed, which stay in
/// the inventory until then. With the screen closed, `takeWhenClosed` books them here.
template <class Answer, class Take = std::nullptr_t>
void PassToEnhancementScreen(int result, net::Body body, void (UplevelCardScreen::*run)(const Answer&),
                             const Take& takeWhenClosed = nullptr) {
    // Exactly one side books an answer: with the screen open the function returns before
    // takeWhenClosed, since running both would charge the coins and consume the cards twice.
    // Without a callable, Take is std::nullptr_t and the last branch is dropped at compile time,
    // as a null pointer cannot be called. A null record books nothing.
    const net::ScreenAnswer<Answer> answer(result, body);
    if (UplevelCardScreen* screen = QXGame::UI().uplevelCard) return answer.tell(screen, run);
    if constexpr (!std::is_null_pointer_v<Take>)
        if (const Answer* done = answer.record()) takeWhenClosed(*done);
}

}  // namespace

// The feeding is remembered only once sent, so a refused request does not overwrite the one still
// waiting for its answer. RequestUpgrade writes the same slot, which therefore holds the latest
// feeding of either kind.
RequestResult NetCards::RequestEnhance(const CardFeeding& feeding) {
    const RequestResult result = net::Send(Cmd::CardEnhance, feeding);
    if (result == kRequestSent) askedFeeding = feeding;
    return result;
}

RequestResult NetCards::RequestUpgrade(const CardFeeding& feeding) {
    const RequestResult result = net::Send(Cmd::CardUpgrade, feeding);
    if (result == kRequestSent) askedFeeding = feeding;
    return result;
}

RequestResult NetCards::RequestUpstar(const card_upstar_info& request) {
    const RequestResult result = net::Send(Cmd::CardUpstar, request);
    // Kept for the prop id, which TakeUpstar needs to consume the right stack.
    if (result == kRequestSent) askedUpstar = request;
    return result;
}

// Trainings are queued instead of kept in one slot, so several may be under way, such as a
// training followed by its save. _CardTrainCallBack takes them from the front, which relies on
// answers coming in the order of the requests.
RequestResult NetCards::RequestTrain(const card_train_info& request) {
    const RequestResult result = net::Send(Cmd::CardTrain, request);
    if (result == kRequestSent) Logic().askedTraining.push_back(request);
    return result;
}

// Differs from RequestTrain in name only. The action inside the record tells what is wanted, and
// the request joins the same queue.
RequestResult NetCards::RequestTrainVerfiy(const card_train_info& request) {
    return RequestTrain(request);
}

RequestResult NetCards::RequestEquipCMD(const std::vector<equip_card_info>& moves) {
    // The moves go out behind a uint8_t count, so one request can hold at most 255 of them.
    return net::SendBody(Cmd::EquipCards, BodyWriter().counted<uint8_t>(moves));
}

RequestResult NetCards::RequestConsumePropCard(const use_prop_req& request) {
    return net::Send(Cmd::ConsumeProp, request);
}

RequestResult NetCards::RequestLineUp(uint16_t skillOrder) {
    return net::Send(Cmd::LineUp, skillOrder);
}

RequestResult NetCards::RequestIdentify(uint32_t cardId) {
    return net::Send(Cmd::CardIdentify, cardId);
}

RequestResult NetCards::RequestChangeName(const use_change_name_prop_req& request) {
    return net::Send(Cmd::ChangeName, request);
}

RequestResult NetCards::RequestReincarnateCard(uint32_t cardId) {
    return net::Send(Cmd::ReincarnateCard, cardId);
}

RequestResult NetCards::RequestHandBookActivation(uint32_t groupId) {
    return net::Send(Cmd::HandbookActivation, groupId);
}

RequestResult NetCards::RequestHandbookClaimedGroups(bool awaited) {
    const RequestResult result = net::Send(Cmd::HandbookClaimedGroups);
    // One flag is queued for each request sent, and its handler removes one for each answer. A
    // flag pushed for a request that was not sent would shift all later ones.
    if (result == kRequestSent) Logic().handbook().claimedListAwaited.push_back(awaited);
    return result;
}

ReplyRoutes NetCards::Routes() {
    return {
        {Cmd::CardEnhance, _CardEnhanceCallBack},
        {Cmd::CardUpgrade, _CardLevelupCallBack},
        {Cmd::CardUpstar, _CardUpstarCallBack},
        {Cmd::CardTrain, _CardTrainCallBack},
        {Cmd::EquipCards, _EquipCMDCallBack},
        {Cmd::ConsumeProp, _ConsumePropCallBack},
        {Cmd::LineUp, _LineUpCallBack},
        {Cmd::CardIdentify, _CardIdentifyCallBack},
        {Cmd::ChangeName, _ChangeNameBack},
        {Cmd::ReincarnateList, _ReincarnateListCallBack},
        {Cmd::ReincarnateCard, _ReincarnateCardCallBack},
        {Cmd::HandbookList, _HandbookListCallBack},
        {Cmd::HandbookActivation, _HandbookActivationCallBack},
        {Cmd::HandbookClaimedGroups, _HandbookYiLingQuGroupIdListCallBack},
    };
}

void NetCards::_CardEnhanceCallBack(int result, char* body, unsigned length) {
    // The slot is emptied whatever the result, so a failed feeding cannot be matched with a later
    // answer. The local copy outlives the call below, which the lambda's reference needs.
    const CardFeeding asked = std::exchange(askedFeeding, {});
    PassToEnhancementScreen(result, {body, length, net::Surplus::Logged}, &UplevelCardScreen::runUplevel,
                            [&asked](const res_card_uplevel_info& done) {
                                if (Equipment* card = TakeFeeding(done.card_id, done.coins, asked)) {
                                    card->uplevelSet(done);
                                    Role::getInstance()->updateRoleData(card);
                                }
                            });
}

void NetCards::_CardLevelupCallBack(int result, char* body, unsigned length) {
    const CardFeeding asked = std::exchange(askedFeeding, {});
    PassToEnhancementScreen(result, {body, length, net::Surplus::Logged}, &UplevelCardScreen::runUpgrade,
                            [&asked](const res_card_upgrade_info& done) {
                                // TakeFeeding has already set the coins and removed the cards fed,
                                // so only the grade is left to write, cut to one byte.
                                if (Equipment* card = TakeFeeding(done.card_id, done.coins, asked))
                                    card->getInfo().grade = static_cast<uint8_t>(done.grade);
                            });
}

void NetCards::_CardUpstarCallBack(int result, char* body, unsigned length) {
    const net::ScreenAnswer<res_card_upstar_info> answer(result, {body, length, net::Surplus::Logged});
    const card_upstar_info asked = std::exchange(askedUpstar, {});
    // Unlike the other three enhancement answers, this one is booked here even with the screen
    // open, and before the screen is told, so runUpstar finds the role already updated.
    if (const res_card_upstar_info* done = answer.record()) TakeUpstar(*done, asked);
    answer.tell(QXGame::UI().uplevelCard, &UplevelCardScreen::runUpstar);
}

void NetCards::_CardTrainCallBack(int result, char* body, unsigned length) {
    std::deque<card_train_info>& queue = Logic().askedTraining;
    card_train_info asked{};
    // The front request is removed before the result is looked at, so a failure uses up its entry
    // too. With a coin training and then a save queued, leaving the failed training in place would
    // match the save's answer with the training, and the saved attributes would be lost. An empty
    // queue leaves a blank request to compare with.
    if (!queue.empty()) {
        asked = queue.front();
        queue.pop_front();
    }
    PassToEnhancementScreen(result, {body, length, net::Surplus::Logged}, &UplevelCardScreen::runTrain,
                            [&asked](const res_card_train_info& done) { TakeTraining(done, asked); });
}

void NetCards::_EquipCMDCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length, net::Surplus::Logged}, [](const rep_glm_info& householdSum) {
        QXGame::RoleData& role = Role::getInstance()->data();
        role.record.household_sum = householdSum;
        // The sum is written straight into the record, so the change counter is raised by hand, as
        // it is after a new name.
        ++role.changeCounter;
    });
}

void NetCards::_ConsumePropCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const use_prop_res& used) {
        Role& role = *Role::getInstance();
        if (used.kind != kUsedAtOnce) {
            const Item* stack = role.inventory().getSCard(used.template_id);
            // A prop that should be in the package but is missing, or is of another type, drops
            // the whole answer: nothing is consumed and processUseProp is not reached.
            if (!stack || stack->getType() != kCardUsableProp) return;
            role.inventory().consumeItemCard(used.template_id, 1);
        }
        role.processUseProp(used);
    });
}

void NetCards::_LineUpCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](uint16_t order) { Role::getInstance()->record().skill_order = order; });
}

void NetCards::_CardIdentifyCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const identify_card_res& answer) { Role::getInstance()->setDiamond(answer.diamonds); });
}

void NetCards::_ChangeNameBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const use_change_name_prop_req& renamed) {
        // The rename card is used up, though the package that asked may be closed by now.
        Role::getInstance()->inventory().consumeItemCard(renamed.template_id, 1);
        // The answer has the same record type as the request, so both the card used and the new
        // name come from it and nothing has to be remembered.
        QXGame::RoleData& role = Role::getInstance()->data();
        role.record.name = renamed.name;
        ++role.changeCounter;
    });
}

void NetCards::_ReincarnateListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const ReincarnateList& known) { Logic().reincarnation().Update(known); });
}

void NetCards::_ReincarnateCardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const card_reincarnate_res& reborn) { Logic().reincarnation().Update(reborn); });
}

void NetCards::_HandbookListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const HandbookIds& templates) { Logic().handbook().ownedOnce = templates; });
}

void NetCards::_HandbookActivationCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const handbook_bonus& bonus) {
        Role::getInstance()->setHandbookHP(bonus.hp_percent);
        Role::getInstance()->setHandbookAttack(bonus.attack_percent);
    });
}

void NetCards::_HandbookYiLingQuGroupIdListCallBack(int result, char* body, unsigned length) {
    auto& pending = Logic().handbook().claimedListAwaited;
    // An answer without a queued flag counts as awaited. With false and true queued, the first
    // answer is handled as not awaited, the second as awaited, and a third, finding the queue
    // empty, as awaited again.
    const bool awaited = pending.empty() || pending.front();
    if (!pending.empty()) pending.pop_front();
    net::ReplyIfAwaited(awaited, result, {body, length},
                        [](const HandbookIds& groups) { Logic().handbook().claimedGroups = groups; });
}
