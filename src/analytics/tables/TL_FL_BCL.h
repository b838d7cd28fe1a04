#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the category tab: its navigation page, a first-level list page and the voice-search button, and
// builds the page dictionaries of the goods lists it opens. A goods list sends such a dictionary as its page
// state named by "pageName", appending its page number to "prop3" (which therefore ends in ":").
class TL_FL_BCL final : public NSObject {
    TULO_OBJECT(TL_FL_BCL, NSObject)
public:
    // From the home page's bottom navigation the state also names that entry (eVar3 and eVar38).
    static void trackStateWithYiJiName(const Json& yiJiName, bool isShouYeFrom, const Json& prop27);
    static void trackStateWithYiJiName(const Json& yiJiName, const Json& prop27);
    static void yuYinShouSuoActionBCLWithYiJiName(const Json& yiJiName);
    static Json trackStateBCLLeiBiaoYePinPanWithYiJiName(const Json& yiJiName, const Json& sanJiName);
    static Json trackStateBCLLeiBiaoYeShangPinWithYiJiName(
        const Json& yiJiName, const Json& erJiName, const Json& sanJiName);
};
