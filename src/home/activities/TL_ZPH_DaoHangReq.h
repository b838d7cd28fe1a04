#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One channel of the brand-sale channel screen.
class TL_ZPH_DaoHangModel : public SBModel {
    TULO_OBJECT(TL_ZPH_DaoHangModel, SBModel)
public:
    // The title on the channel bar.
    std::string modelName;
    // The channel's key, sent as "keyword" with the brand request of its tab.
    std::string keyword;
};

// The channels of the brand-sale channel screen: always "大牌down" first, then one per "channelsList" entry.
// The reply is taken off the main thread, before the success block runs on it.
class TL_ZPH_DaoHangReq : public SBRequest {
    TULO_OBJECT(TL_ZPH_DaoHangReq, SBRequest)
public:
    static constexpr const char* path = "/mobile/promotion/videdoz/vipChannels.jsp";
    static constexpr const char* firstChannel = "大牌down";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    std::vector<Ref<TL_ZPH_DaoHangModel>> maryData;
    std::vector<std::string> maryTitle;
};

// One page of brand activities of a brand-sale tab; the sender hands the address. "keyword" is sent only when
// set (also when set empty).
class TL_ZPH_DaPaiDangReq : public SBRequest {
    TULO_OBJECT(TL_ZPH_DaPaiDangReq, SBRequest)
public:
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::int32_t page { 1 };
    std::optional<std::string> keyword;
    // The reply's "activityList", in reply order (empty when missing).
    Json maryData = Json::array();
};
