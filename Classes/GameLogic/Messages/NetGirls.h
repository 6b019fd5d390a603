// Meeting, keeping and adopting girls, and having children with them. Most answers go straight to an open screen.
#pragma once

#include "GirlRecords.h"
#include "RequestResult.h"

// Static senders are paired with private handlers that Routes() binds to their commands; a sender
// only reports whether the request left, and the outcome comes later in the handler. Refresh,
// pacify, option and birth requests also leave a copy in metGirls() once sent, which the handler
// takes out again, because their answers do not say in full what was asked.
class NetGirls {
public:
    static RequestResult RequestEnterConnectGirl();
    static RequestResult RequestRefreshGirl(const req_refresh_pgirl& request);
    static RequestResult RequestMeetGirl(const req_meet_pgirl& request);
    static RequestResult RequestGetMeetGirlList();
    static RequestResult RequestPacifyGift(const pacify_mgirl& request);
    static RequestResult RequestMeetGirlOpt(const opt_mgirl& request);

    static RequestResult RequestBirthChild(const req_birth_child& request);
    static RequestResult RequestFeedMilk(req_feed_child request);
    static RequestResult RequestAdoptChild(req_adopt_child request);
    static RequestResult RequestKeepChild(req_keep_child request);
    static RequestResult RequestGetFeedChildList();

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _EnterConnectGirlCallBack, _RefrushGirlCallBack, _MeetGirlCallBack, _MeetGirlListCallBack,
        _PacifyGirlCallBack, _MeetGirlOptCallBack, _GrabGiftGirlRebackCallBack;
    static ReplyHandler _BirthChildCallBack, _FeedChildCallBack, _AdoptChildCallBack, _KeepChildCallBack,
        _GetFeedChildListCallBack;
};
