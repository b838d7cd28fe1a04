#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLMSYCaiNiXiHuanGoods;
class TLMSYGuessULikePageInfo;

// One page of the guess-you-like goods under the home floors, from the recommendation service.
class TLRSYGuessULike : public SBRequest {
    TULO_OBJECT(TLRSYGuessULike, SBRequest)
public:
    static constexpr const char* hostSetting = "TLComUtil.host.rec.production";
    static constexpr const char* path = "/tulo/rec";
    static constexpr const char* boxId = "box210";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // A reply whose "isSuccess" is "Y" gives new page info and goods (from the first slot of "lst").
    void handleReqSuccResult() override;

    long long intCurrentPage { 0 };
    Ref<TLMSYGuessULikePageInfo> modelPageInfo;
    std::vector<Ref<TLMSYCaiNiXiHuanGoods>> maryGoodsList;
};
