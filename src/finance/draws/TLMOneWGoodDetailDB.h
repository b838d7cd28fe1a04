#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBViewController;
class TLJRBaseRequest;
class TLMOneWGoodInf;

// A draw fetched again ("P1000000011") for one screen, held weakly; no login needed. One fetch at a time: a new
// one cancels the pending one. A failure toasts the service's text on the screen and calls nothing. Main thread.
class TLMOneWGoodDetailDB : public NSObject {
    TULO_OBJECT(TLMOneWGoodDetailDB, NSObject)
public:
    // The fresh draw (nothing for a reply without one) and the reply's serverTime.
    using DetailBlock = std::function<void(const Ref<TLMOneWGoodInf>& goods, const std::string& serverTime)>;

    void initWithSuperVC(const Ref<NSObject>& screen);
    void reqToGetNewGoodInfWithPackageNo(const std::string& packageNo, DetailBlock result);

    Ref<TLJRBaseRequest> reqGoodDetail;
    WeakRef<SBViewController> vcSuper;
};
