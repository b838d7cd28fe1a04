#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Tracks the group-buy channel: its home page and floor taps, its category lists with their sort and
// self-run-only filter, and its search results. A list tracker keeps the name it sent and the list path.
class TLTuanGouMaiMa final : public NSObject {
    TULO_OBJECT(TLTuanGouMaiMa, NSObject)
public:
    static void tuanGouSYTrackStateBCL(const Json& prop27);
    // A floor tap; a negative click index names the floor alone.
    static void tuanGouSYTrackActionBCL(const Json& unused, const Json& bannerName, long clickIndex);
    static void TuanGouListTrackStateBCL(const Json& prop27, const Json& categaryName, long page);
    // A sort tap: a positive sort value is ascending, a positive filter value self-run only.
    static void TuanGouListTrackActionBCL(
        const Json& unused, const Json& categaryName, const Json& sortName, long sort, long isBbc);
    // Search mode 1 means a history entry was chosen.
    static void TuanGouSearchResultBCL(
        const Json& prop27, const Json& keyWords, long searchMode, bool haveResult, long page);

    // Sends the list page state, or, with a cell number other than -1, the tap on that cell.
    void initWithTuanGouMaiMa(const Json& listWord, const Json& categoryName, const Json& sortName, int isBbc, int page,
        const Json& lastPageName, long long cellNum);
    static Ref<TLTuanGouMaiMa> tuanGouMaiMa(const Json& listWord, const Json& categoryName, const Json& sortName,
        int isBbc, int page, const Json& lastPageName, long long cellNum);

    std::string pageName;
    std::string prop2;
};
