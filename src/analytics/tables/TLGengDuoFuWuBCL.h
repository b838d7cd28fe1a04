#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the more-services page and the self-service and member pages reached from it. One table keyed by
// the screen type gives every text of the record; types outside it send empty texts.
class TLGengDuoFuWuBCL final : public NSObject {
    TULO_OBJECT(TLGengDuoFuWuBCL, NSObject)
public:
    // The screen name enters types 1 (store query) and 4 (pick-up help); the page count types 1, 5 and 7.
    static void GenDuoFuWuFinishBCLWithProp27(const Json& prop27, int vcType, const Json& vcName, int pageCount);
    // Type 6 (contact customer service) goes out as an action, every other type as a page state.
    static void FinishBCLWithDic(const Json& dic, const Json& pageName, int vcType);
};
