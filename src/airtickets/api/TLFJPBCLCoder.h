#pragma once

#include "platform/core/Json.h"

// The air-ticket module's tracking records: page states of the search home, the flight lists, the empty result,
// the filter, the fill order, the order created and the payment made, and the clicks on the home, the lists and
// the filter. `pageName` and `lastViewName` that are missing (null) are sent as ""; `wflx` is "单程" or "往返".
class TLFJPBCLCoder {
public:
    // "eVar38" only when the previous page is "主页".
    static void stateFJPHomeWithPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);
    static void stateFJPSearchWithPageName(
        const Json& pageName, const Json& wflx, const Json& orderBy, const Json& lastViewName);
    static void stateFJPSearchNoResultPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);
    static void stateFJPShaiXuanPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);
    static void stateFJPOrderTXPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);
    static void stateFJPOrderSuccessPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);
    static void stateFJPOrderPaySuccessPageName(const Json& pageName, const Json& wflx, const Json& lastViewName);

    static void actionFJPHomeCWPageName(const Json& pageName, const Json& wflx);
    static void actionFJPHomeCWPageName(const Json& pageName, const Json& wflx, const Json& event);
    static void actionFJPHomeSouSuoPageName(const Json& pageName, const Json& wflx);
    static void actionFJPSearchWflx(const Json& wflx, const Json& event, const Json& pageName);
    static void actionFJPShaiXuanWflx(const Json& wflx, const Json& event, const Json& pageName);
};
