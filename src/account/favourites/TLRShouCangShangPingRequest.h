#pragma once

#include "src/network/TLNetWorking.h"

#include <optional>
#include <string>
#include <vector>

class TLMShouCangShaiXuanModel;
class TLMShouCangShangPinModel;

// One page (10 goods) of the user's favourite goods, filtered by category, stock and sales channel, for the
// preferred delivery area. The screen keeps one object and sends it again for every page; each reply replaces
// the previous page's models. Main thread.
class TLRShouCangShangPingRequest : public TLNetWorking {
    TULO_OBJECT(TLRShouCangShangPingRequest, TLNetWorking)
public:
    static constexpr const char* path = "/mobile/profile/userCollectionList.jsp";

    std::optional<Json> netWorkURL() override;
    std::optional<Json> netWorkParameters() override;
    void netWorkSuccessPreHandle() override;
    void netWorkFailedPreHandle() override { }

    std::string strCurrentPage;
    // Unset leaves the key out of the body. strThirdCatld is sent as "thirdCatId" ("" for all categories).
    std::optional<std::string> strThirdCatld;
    std::optional<std::string> strSpotGoods; // "Y" goods in stock only.
    std::optional<std::string> strIsSelfSupport; // "Y" the store's own goods only.

    std::vector<Ref<TLMShouCangShangPinModel>> maryShangPing;
    // How many goods match the filters; a reply without it keeps the previous count.
    std::string strTotalCount;
    std::vector<Ref<TLMShouCangShaiXuanModel>> maryShaiXuan;
};
