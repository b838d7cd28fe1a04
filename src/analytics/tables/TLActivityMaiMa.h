#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Sends the page state of an activity goods list in the promotions area and keeps its name. The opener's
// dictionary (may be null) gives the entry path eVar3 and eVar38.
class TLActivityMaiMa final : public NSObject {
    TULO_OBJECT(TLActivityMaiMa, NSObject)
public:
    // A new tracker that has sent the page state.
    static Ref<TLActivityMaiMa> sendActivityBCLWithDic(
        const Json& dic, const Json& name, const Json& pageNum, const Json& prop27);
    Ref<TLActivityMaiMa> sendActivityBCLWithDicNamePageNumProp27(
        const Json& dic, const Json& name, const Json& pageNum, const Json& prop27);

    std::string pageName;
};
