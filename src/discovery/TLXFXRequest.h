#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// The quick entries of the new-discovery page: the usable entries of "fastIns", left as reply objects.
class TLXFXRuKouModel : public SBModel {
    TULO_OBJECT(TLXFXRuKouModel, SBModel)
public:
    Json fastIns = Json::array();
};

// What the four channel blocks share: the title, the link's text and page, and two values no row shows.
class TLXFXBlockModel : public SBModel {
    TULO_OBJECT(TLXFXBlockModel, SBModel)
public:
    std::string name;
    std::string inTip;
    std::string bgColor;
    std::string url;
    std::string imgUrl;
    // The block's content as the reply has it (an object, or a list for the new-products block).
    Json data;
};

// Block "lwt": gift shopping.
class TLXFXLiWuTaoModel : public TLXFXBlockModel {
    TULO_OBJECT(TLXFXLiWuTaoModel, TLXFXBlockModel)
};

// Block "xpsf": new products first.
class TLXFXShouFaModel : public TLXFXBlockModel {
    TULO_OBJECT(TLXFXShouFaModel, TLXFXBlockModel)
};

// Block "fxx": discovery.
class TLXFXFaXianXingModel : public TLXFXBlockModel {
    TULO_OBJECT(TLXFXFaXianXingModel, TLXFXBlockModel)
};

// Block "cd": the trend shop.
class TLXFXChaoDianModel : public TLXFXBlockModel {
    TULO_OBJECT(TLXFXChaoDianModel, TLXFXBlockModel)
};

// The new-discovery channel: one signed form POST without parameters of its own. Its reply becomes one record
// per row, on the pipeline's worker queue: the quick entries first (when more than two are usable), then the
// blocks in the order of "subChannels"."sort".
class TLXFXRequest : public SBRequest {
    TULO_OBJECT(TLXFXRequest, SBRequest)
public:
    static constexpr const char* path = "/activities/jxpd/jxpdNewDiscovery.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    // The entries of the list whose "type" (a number or a numeric text) the quick-entry row can open, in order.
    static Json quickClickfilterType(const Json& entries);
    // An entry's "type" as an integer; 0 when it is neither a number nor a numeric text.
    static long long entryType(const Json& entry);

    std::vector<Ref<SBModel>> mary;
};
