#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class SBRequest;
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
    // Whether a summary reply says something is new.
    static bool summaryHasNew(const Json& reply);

    bool isHaveNew { false };
    bool isSuccessJiHe { false };
    Ref<SBRequest> reqXiaoXiJiHe;

private:
    // The step after a summary that found nothing new; until the promotion list is asked, it ends as that
    // step's failure does.
    void finishWithoutPromotions(const Block& success, const Block& failed);
};
