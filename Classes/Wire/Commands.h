// The game protocol's command numbers. A reply carries the number of its request.
// "push" marks what the server sends unasked, "one-way" a request that is never answered.
#pragma once

#include <cstdint>

enum class Cmd : uint16_t {
    // Login and game entry
    GameLogin = 0x8203,
    FastGame = 0x8205,
    GameServerList = 0x8401,
    SessionCheck = 0x8209,
    UserRoleList = 0x2001,
    CreateRole = 0x2003,
    UseRole = 0x2005,
    RoleRelogin = 0x2007,  // push
    PackageMeta = 0x2410,
    GetDCard = 0x2412,
    GetSCard = 0x2414,
    GetGuidData = 0x2c1a,

    // Cards
    CardEnhance = 0x2405,
    CardUpgrade = 0x2406,
    CardUpstar = 0x2407,
    CardTrain = 0x2408,
    EquipCards = 0x240a,
    ConsumeProp = 0x2417,
    LineUp = 0x2418,
    CardIdentify = 0x2419,
    ChangeName = 0x241a,
    ReincarnateList = 0x241c,
    ReincarnateCard = 0x241e,
    HandbookList = 0x2420,
    HandbookActivation = 0x2422,
    HandbookClaimedGroups = 0x2423,

    // Mail
    WriteMail = 0x2444,
    GetMails = 0x2445,
    OpenMail = 0x2446,
    AdoptMail = 0x2447,
    DeleteMail = 0x2449,

    // The role and its tutorial
    ServerTime = 0x2012,
    CoinPoint = 0x26a4,   // push
    SetChenHao = 0x2c00,  // one-way
    SetShowAvatar = 0x2c02,
    RoleLevelUp = 0x2c05,       // push
    SwitchWorldMsg = 0x2c0c,    // push
    UpdateRoleData = 0x2c0d,    // push
    VIPFreeDataFresh = 0x2c0e,  // push
    DayReward = 0x2c10,
    KeepAlive = 0x2c18,  // one-way
    NewInform = 0x2c19,  // push
    SaveGuidData = 0x2c1b,
    AdoptGuidReward = 0x2c1e,

    // Campaign
    PropelTask = 0x2480,
    PropelEvent = 0x2482,
    PropelPass = 0x2483,  // push
    EnterGift = 0x2484,
    BuyGift = 0x2486,
    PropelClean = 0x2487,
    MonsterFight = 0x2a08,  // push
    BeatHelpers = 0x2a10,
    BeatMan = 0x2a11,
    BeatFight = 0x2a12,  // push
    PassStar = 0x2a18,
    PassStarReward = 0x2a1a,  // push
    BeatClean = 0x2a1b,

    // Girls and player fights
    EnterConnectGirl = 0x2610,
    RefreshGirl = 0x2611,
    MeetGirl = 0x2612,
    GrabGift = 0x2613,
    MeetGirlList = 0x2616,
    PacifyGirl = 0x2617,
    MeetGirlOpt = 0x2618,
    GrabGiftOpponents = 0x2619,
    GirlReback = 0x2624,       // push
    GiftExtraReward = 0x2627,  // push
    FightOpponent = 0x2a03,
    FlirtStrangers = 0x2a0a,
    FlirtEnemies = 0x2a0b,
    PVPFightReward = 0x2a0c,  // push
    FlirtFight = 0x2a0e,
    SeduceGirl = 0x2a0f,
    EnterBar = 0x2a13,  // one-way
    LeaveBar = 0x2a14,  // one-way

    // Card buildings
    EnterBuyEquip = 0x2630,
    ExitBuyEquip = 0x2632,  // one-way
    BuyCard = 0x2637,
    SaleCards = 0x2638,
    AdoptCards = 0x2639,
    EquipHouseUpLevel = 0x263a,

    // Chat and relations
    ChatPush = 0x2640,   // push
    EventList = 0x2641,  // push
    Chat = 0x2645,
    OptRelation = 0x2688,
    SearchFriends = 0x2689,
    RelationList = 0x268a,
    BriefList = 0x2691,
    LeaveRelations = 0x2693,  // one-way

    // Shop, recharge and exchange
    ShopInfo = 0x26a0,
    ShopBuy = 0x26a3,
    BillRecharge = 0x26a6,
    BillVerify = 0x26a7,          // push
    FlashCardStateList = 0x26ab,  // push
    FlashCardState = 0x26ad,      // push
    FlashCard = 0x26b0,
    WeekAdopt = 0x26b1,
    MonthData = 0x26b2,  // push
    MonthAdopt = 0x26b4,
    ExchangeGoodsList = 0x2860,
    ExchangeGoods = 0x2861,
    HalfSale = 0x307e,

    // Invest map
    EnterMap = 0x2851,
    EnterArea = 0x2852,
    EnterHouse = 0x2853,
    SwitchToHouse = 0x2855,
    HouseRent = 0x2856,
    HouseFull = 0x2857,      // push
    HouseEmpty = 0x2858,     // push
    NotifyCoord = 0x2859,    // push
    LeaveMap = 0x285a,       // one-way
    ActivityEnter = 0x285b,  // push
    HouseHp = 0x285c,        // push
    HouseChangeHp = 0x285d,  // push
    HealHouse = 0x285e,

    // Star impact, turn table, house events and daily activeness
    ImpactGet = 0x2663,
    ImpactAdopt = 0x2666,
    ImpactLeave = 0x2667,  // one-way
    TurnTable = 0x2668,
    TurnTableLeave = 0x2673,  // one-way
    FirstRecharge = 0x2674,
    StartSpeculate = 0x2862,
    SpeculateReward = 0x2863,  // push
    StartCircusee = 0x2864,
    CircuseeReward = 0x2865,  // push
    CircuseeOver = 0x2866,    // push
    CircuseeRoll = 0x2867,    // one-way
    CircuseeGirl = 0x2868,    // push
    ActnessList = 0x286a,
    ActnessAdopt = 0x286c,
    ActnessLeave = 0x286d,  // one-way
    VIPReward = 0x286e,

    // Arena
    RankList = 0x2871,
    RankOpponents = 0x2872,
    RankFight = 0x2874,
    RankReward = 0x2876,
    RankBuyCount = 0x2877,

    // Festival, tyrant, rescue, codes and collection
    FestivalState = 0x3005,
    FestivalReward = 0x3006,  // push
    ExchangeGift = 0x3007,
    WeekFestival = 0x3008,
    WeekFestivalReward = 0x3009,  // push
    TyrantActivity = 0x3010,
    TyrantEnterScene = 0x3011,
    TyrantLeaveScene = 0x3012,  // one-way
    TyrantFight = 0x3013,
    TyrantReport = 0x3014,       // push
    TyrantReward = 0x3015,       // push
    TyrantPresent = 0x3016,      // push
    TyrantFightNotify = 0x3018,  // push
    TyrantPlayerJoin = 0x3019,   // push
    TyrantBriefs = 0x301a,
    TyrantLastBeatReward = 0x301b,  // push
    GetLothario = 0x3020,
    FightLothario = 0x3021,
    LotharioReward = 0x3022,  // push
    AdoptCode = 0x3030,
    InviteKeyInfo = 0x3031,
    AdoptInvite = 0x3033,
    CollectList = 0x3035,
    CollectExchange = 0x3037,
    ActivityState = 0x3040,

    // Lottery, recharge rewards, sign-in, child luck and hydrangea
    EnterLottery = 0x3052,
    DoLottery = 0x3053,
    EnterRechargeReward = 0x3057,
    RechargeRewardList = 0x3058,
    RechargeReward = 0x3059,  // push
    EnterSignIn = 0x3060,
    DoSignIn = 0x3062,
    ChildLuck = 0x3065,
    ChildExchange = 0x306b,
    EnterRebate = 0x3072,
    RebateReward = 0x3073,  // push
    RebateRewardList = 0x3074,
    EnterHydrangea = 0x3081,
    MyHydrangea = 0x3082,
    GrabHydrangea = 0x3083,
    AdoptHydrangea = 0x3084,
    LeaveHydrangea = 0x3085,   // one-way
    UpdateHydrangea = 0x3089,  // push
    HealHydrangea = 0x308a,

    // Contest
    ContestRankList = 0x30a0,
    EnterContest = 0x30a3,
    FirstContesters = 0x30a4,
    SecondContesters = 0x30a5,
    StartContest = 0x30a6,
    ContestReward = 0x30a7,  // push
    ContestBuyCount = 0x30a8,

    // Children
    BirthChild = 0x1810,
    FeedChild = 0x1811,
    AdoptChild = 0x1812,
    KeepChild = 0x1813,
    FeedChildList = 0x1814,
    DismissFortuneGirl = 0x1816,  // one-way

    // Garden
    FlowerOpenSlot = 0x1820,
    FlowerPlant = 0x1821,
    FlowerRemove = 0x1822,
    FlowerPick = 0x1823,
    FlowerSwing = 0x1824,
    FlowerList = 0x1825,
    FlowerVisit = 0x1827,
    FlowerOpt = 0x1829,

    // Guild
    SociatyCreate = 0x1830,
    SociatyDelete = 0x1831,
    SociatyJoin = 0x1832,
    SociatyJoinConfirm = 0x1833,
    SociatyInvite = 0x1834,
    SociatyInviteConfirm = 0x1835,
    SociatyLeave = 0x1836,
    SociatyKick = 0x1837,
    SociatyUplevel = 0x1839,
    SociatyModifyDesc = 0x183c,
    SociatyList = 0x1840,
    SociatyMembers = 0x1842,
};
