#pragma once

#include "src/network/TLNetWorking.h"

#include <string>
#include <vector>

class TLMShouCangDianPuModel;

// One page (5 shops) of the user's favourite shops. The screen sends a new object for every page. Main thread.
class TLRShouCangDianPuRequest : public TLNetWorking {
    TULO_OBJECT(TLRShouCangDianPuRequest, TLNetWorking)
public:
    static constexpr const char* path = "/mobile/profile/mall/shopUserCollectionList.jsp";

    // A reply's "totalCount" as text: a number's decimal form, a text as it is, "" for anything else.
    static std::string countText(const Json& value);

    std::optional<Json> netWorkURL() override;
    std::optional<Json> netWorkParameters() override;
    void netWorkSuccessPreHandle() override;
    void netWorkFailedPreHandle() override { }

    std::string strCurrentPage;
    std::vector<Ref<TLMShouCangDianPuModel>> maryDianPu;
    // A reply without it keeps the previous count.
    std::string strTotalCount;
};
