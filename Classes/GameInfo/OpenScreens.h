// The screens that reply handlers call directly, as far as the handlers know them.
#pragma once

#include <cstdint>

struct card_goods_list;
struct exchange_goods_res;
struct opt_mgirl_res;
struct pgirl_list;
struct res_birth_child;
struct res_card_train_info;
struct res_card_upgrade_info;
struct res_card_uplevel_info;
struct res_card_upstar_info;
struct res_meet_pgirl;

namespace QXGame {

/// A screen that reports the failure of its requests itself.
class ReplyScreen {
public:
    virtual ~ReplyScreen() = default;
    virtual void printError(int code) = 0;
};

class SplashScreen {
public:
    virtual ~SplashScreen() = default;
    virtual void setProgress(float percent) = 0;
    virtual bool IsSplashLogoEnd() const = 0;
};

class ConnectGirlScreen : public ReplyScreen {
public:
    virtual void run(const pgirl_list& offered) = 0;
    virtual void runMeetGirlCB(const res_meet_pgirl& met) = 0;
    virtual void runOpenSlot(const opt_mgirl_res& answer) = 0;
};

class ExchangeScreen {
public:
    virtual ~ExchangeScreen() = default;
    virtual void run(const card_goods_list& goods) = 0;
    virtual void runExchange(const exchange_goods_res& answer) = 0;
};

class BirthChildScreen : public ReplyScreen {
public:
    virtual void run(const res_birth_child& birth) = 0;
};

class GiftScreen : public ReplyScreen {
public:
    /// The server's list of the met girls, of that many, is filed: the screen is built from it.
    virtual void runEnterUI(size_t listed) = 0;
    virtual void runMGirlOpt(const opt_mgirl_res& answer) = 0;
    virtual void runGirlReback(uint32_t girlId) = 0;
};

class PacifyScreen : public ReplyScreen {
public:
    virtual void runPacify(const opt_mgirl_res& answer) = 0;
    virtual void runMGirlOpt(const opt_mgirl_res& answer) = 0;
};

/// No reply calls it; its slot only says that it is open.
class FeedChildScreen {
public:
    virtual ~FeedChildScreen() = default;
};

class UplevelCardScreen : public ReplyScreen {
public:
    virtual void runUplevel(const res_card_uplevel_info& answer) = 0;
    virtual void runUpgrade(const res_card_upgrade_info& answer) = 0;
    virtual void runUpstar(const res_card_upstar_info& answer) = 0;
    virtual void runTrain(const res_card_train_info& answer) = 0;
};

}  // namespace QXGame
