#pragma once

#include "src/network/SBRequest.h"

#include "platform/ui/NSIndexPath.h"

#include <cstdint>
#include <string>
#include <vector>

class TLYuYueTimer;

// The reservation goods list: the request of one page and the holder of every page loaded, one state code per
// goods, the page counter, the total and the rules. A reply is merged on the main thread before the caller's
// success block runs, and hands the new goods' countdowns to the clock. State codes: 1 reservation running, not
// reserved; 2 reserved; 3 rush-buy running, reserved (or not logged in); 4 bought; 5 rush-buy running, not
// reserved; 6 ended.
class TLYuYueModde : public SBRequest {
    TULO_OBJECT(TLYuYueModde, SBRequest)
public:
    enum LoadType : std::int64_t { firstLoad = 3, afterLogin = 4, refresh = 5, nextPage = 6 };
    static constexpr const char* pageSize = "10";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // The state code of a goods record from "userReserveState" and "reserveState".
    static int statuepanduanwithdict(const Json& goods);
    // The countdown a record starts with: the reservation's rest while it runs, else the rush-buy's.
    static long long countdownOf(const Json& goods);
    // Merges a reply into the list and the clock; nothing for a reply without goods. Main thread.
    void mergeReply(const Json& reply);

    std::vector<Json> tablearray;
    std::vector<std::string> tablestatue;
    std::string floorcount = "1";
    std::int64_t totalcount { 0 };
    std::vector<std::string> guize;
    std::int64_t loadType { firstLoad };
    NSIndexPath selectindex;
    bool islogin { false };
    bool isloginselfview { false };
    // Whether the last merged reply replaced the list (a refresh or a reload after login with goods).
    bool lastReplyReplacedList { false };
    WeakRef<TLYuYueTimer> yuyuetimer;
};
