#pragma once

#include "src/network/TLBaseForRequest.h"

#include "platform/core/Json.h"

#include <string>

class SBRequest;

// Loads the user's extended-warranty contracts page by page ("/profile/myWarrantyOrder.jsp", ten a page) and
// keeps every entry loaded; tells its delegate 0 (entries added), 11201100 (the page held none) or 11201107 (the
// request failed). Made only with initWithDelegate. Main thread.
class TLYanBaoModel : public TLBaseForRequest {
    TULO_OBJECT(TLYanBaoModel, TLBaseForRequest)
public:
    static constexpr long long resultAdded = 0;
    static constexpr long long resultEmpty = 11201100;
    static constexpr long long resultFailed = 11201107;

    void initWithDelegate(const WeakRef<TLBaseRequestDelegate>& newDelegate);
    // Asks for the page `floorcount` names; the argument plays no part. The first page shows the progress
    // indicator on the delegate's view (when the delegate is a screen).
    void Requestoflistwithcount(long count);

    Json tablearray = Json::array();
    // The number of the last page asked for; "0" before the first.
    std::string floorcount { "0" };
    Ref<SBRequest> yanBaoRequset;

private:
    void report(long long code, bool isError);

    bool _isInitialised { false };
};
