#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class UINavigationController;

// One banner of the store's promotion content: a picture and where a tap leads (a hybrid page by `plugId`, a
// promotion page by `keyProms`, else `promsUrl`).
class TLMMCAdModel : public SBModel {
    TULO_OBJECT(TLMMCAdModel, SBModel)
public:
    std::string imageUrl;
    std::string keyProms;
    std::string promsUrl;
    std::string promsName;
    std::string startDate;
    std::string endDate;
    std::string plugId;

    // The page a tap opens: the hybrid page of `plugId` when the app has it, else the promotion page of
    // `keyProms` (one escaped segment) or `promsUrl`; only an http(s) page opens.
    void openFromNav(const Ref<UINavigationController>& nav) const;
};

// The banners of a top-up page from the promotion content service (a signed form POST).
class TLRMobileChargeAdRequest : public SBRequest {
    TULO_OBJECT(TLRMobileChargeAdRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // Null for a type above 5.
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // 0 and 1 phone credit and data, 2 game, 3 to 5 the pay-success pages.
    long long enumCMSAdType { 0 };
    std::vector<Ref<TLMMCAdModel>> aryCMSAd;
};
