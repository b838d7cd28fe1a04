#pragma once

#include "src/network/SBRequest.h"
#include "src/orders/list/TLOrderListBaseModel.h"

#include <cstdint>
#include <vector>

// One page of the older order list. The caller sets the address ("/profile/order/userOrderListView.jsp" under the
// mobile API) and the parameters. A successful reply becomes the page's orders, in reply order, and the total
// count; the handled result then holds the reply under "handleredResult" and its "duration" under "duration".
// The reply is read on the pipeline's queue; read the results in the success block.
class TLOrderAllRequest : public SBRequest {
    TULO_OBJECT(TLOrderAllRequest, SBRequest)
public:
    // The address the older list sends this request to.
    static std::string orderListURL();

    void handleReqSuccResult() override;

    // The total number of orders the last reply reported (0 when it gave none).
    std::int64_t totalRecords { 0 };
    // The orders of the last successful reply.
    std::vector<Ref<TLOrderAllModel>> models;
};
