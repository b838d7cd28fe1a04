#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>
#include <vector>

class TLMJRHuanKuanInfoModel;

// The repayment schedule of one holding ("P400000002"). The package and order numbers, and the member's number,
// are left out while empty.
class TLRJRHuanKuanInfoRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRHuanKuanInfoRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // A new list from the decrypted reply's "payList", in its order.
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOrderNo;
    std::vector<Ref<TLMJRHuanKuanInfoModel>> maryHKMX;
};
