// What can be done with one's own cards: enhancing, equipping, using, reincarnating and collecting them.
#pragma once

#include <cstdint>

#include "CardRecords.h"
#include "RequestResult.h"

class NetCards {
public:
    static RequestResult RequestEnhance(const CardFeeding& feeding);
    static RequestResult RequestUpgrade(const CardFeeding& feeding);
    static RequestResult RequestUpstar(const card_upstar_info& request);
    static RequestResult RequestTrain(const card_train_info& request);
    static RequestResult RequestTrainVerfiy(const card_train_info& request);
    static RequestResult RequestEquipCMD(const std::vector<equip_card_info>& moves);
    static RequestResult RequestConsumePropCard(const use_prop_req& request);
    static RequestResult RequestLineUp(uint16_t skillOrder);
    static RequestResult RequestIdentify(uint32_t cardId);
    static RequestResult RequestChangeName(const use_change_name_prop_req& request);
    static RequestResult RequestReincarnateCard(uint32_t cardId);
    static RequestResult RequestHandBookActivation(uint32_t groupId);
    /// Unless `awaited`, its reply leaves the waiting dialog alone, which may be waiting for something else.
    static RequestResult RequestHandbookClaimedGroups(bool awaited);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _CardEnhanceCallBack, _CardLevelupCallBack, _CardUpstarCallBack, _CardTrainCallBack,
        _EquipCMDCallBack, _ConsumePropCallBack, _LineUpCallBack, _CardIdentifyCallBack, _ChangeNameBack,
        _ReincarnateListCallBack, _ReincarnateCardCallBack, _HandbookListCallBack, _HandbookActivationCallBack,
        _HandbookYiLingQuGroupIdListCallBack;
};
