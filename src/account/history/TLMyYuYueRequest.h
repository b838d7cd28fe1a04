#pragma once

#include "src/promotions/TLQGBaseDataRequest.h"

#include <vector>

class SBRequest;
class TLMyYuYueModel;

// One page of the user's reservations. The delegate hears requestFinished (first-page mode) or
// requestMoreFinished (more mode) with the reply's "goodsList" (models in `models`), or requestFailed with the
// reply (null without one). Sent and answered on the main thread; an expired session answers nothing. Main thread.
class TLMyYuYueRequest : public TLQGBaseDataRequest {
    TULO_OBJECT(TLMyYuYueRequest, TLQGBaseDataRequest)
public:
    static constexpr const char* path = "/profile/reserve/userReserveGoodsList.jsp";
    static constexpr long pageSize = 10;

    ~TLMyYuYueRequest() override;
    void request(long page, bool isMore);

    Ref<SBRequest> reqTotal;
    // The reservations of the last page, in reply order.
    std::vector<Ref<TLMyYuYueModel>> models;
};
