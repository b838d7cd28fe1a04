#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBRequest;
class TLFHYMTXXYouHuiRequest;
class UIView;

// Answers whether the logged-in user has anything new in the message centre. A caller keeps one object and asks
// again whenever its screen wants a fresh answer, reading isHaveNew in the success block. Main thread.
class TLRXiaoXiHuoQv : public NSObject {
    TULO_OBJECT(TLRXiaoXiHuoQv, NSObject)
public:
    static constexpr const char* summaryPath = "/profile/userMsgCenter.jsp";
    static constexpr const char* seenNoticeDefaultsKey = "newestNoticeId";

    using Block = std::function<void()>;

    // Runs one check and calls exactly one block at its end, or neither when no user is logged in, a check of
    // this object is still waiting for its summary, or the session has expired. The view is not used.
    void reqXiaoXiWithView(const Ref<UIView>& view, Block success, Block failed);
    // The promotion step alone: the first page of promotion messages is new when its first item is unread.
    // Success, or on failure success when this check's summary was read and failed otherwise.
    void reqYouHuiCuXiaoXiaoXiWithView(const Ref<UIView>& view, Block success, Block failed);
    // Whether a summary reply says something is new.
    static bool summaryHasNew(const Json& reply);
    // The device's push token, or "" when it has none.
    static std::string pushToken();

    bool isHaveNew { false };
    bool isSuccessJiHe { false };
    Ref<SBRequest> reqXiaoXiJiHe;
    Ref<TLFHYMTXXYouHuiRequest> reqXiaoXiYouHuiCuXiao;
};
