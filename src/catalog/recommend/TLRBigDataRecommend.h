#pragma once

#include "src/network/TLNetWorking.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TLMBigDataProductList;
class TLMBigDataRequestParam;
class TLMHYSYReCommendPageInfo;

// One send of the guess-you-like service: a form POST of "body" and "sn" to "/tulo/rec" on the recommendation
// host (the setting "TLComUtil.host.rec.production", whatever the environment). Set modelReqParam, send with
// netWorkWithMethod or netWorkWithURL (no URL, no parameters: the hooks give both), then read the parsed
// fields in the success callback. One object per send: cancel and drop the previous one before the next.
//
// The body carries the delivery area. With no district stored, the area is first looked up on the back end
// in the background and the send goes out when the lookup ends, so the main thread never waits; a send
// cancelled meanwhile never goes out and completes through the failure callback (with no operation). Main
// thread.
class TLRBigDataRecommend : public TLNetWorking {
    TULO_OBJECT(TLRBigDataRecommend, TLNetWorking)
public:
    static constexpr const char* hostSetting = "TLComUtil.host.rec.production";
    static constexpr const char* path = "/tulo/rec";
    // The area sent when neither the stored area nor its lookup gives a district.
    static constexpr const char* defaultArea = "11010200";

    // The stored preferred area's district code; "" when none is stored.
    static std::string storedDistrictCode();

    std::optional<Json> netWorkParameters() override;
    std::optional<Json> netWorkURL() override;
    // Parses a reply whose "isSuccess" is "Y"; any other reply leaves the parsed fields as they were.
    void netWorkSuccessPreHandle() override;
    void netWorkFailedPreHandle() override { }

    Ref<TLNetWorking> netWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed) override;
    using TLNetWorking::netWorkWithMethod;
    using TLNetWorking::netWorkWithURL;
    // Cancels the sends in flight and any send still waiting for its area.
    void cancelAllRequest() override;

    Ref<TLMBigDataRequestParam> modelReqParam;
    // The lists of the last parsed reply; absent until a reply is parsed.
    std::optional<std::vector<Ref<TLMBigDataProductList>>> maryProductList;
    // The box name of the last parsed reply, the strip's title.
    std::string bn;
    // The paging of the last parsed reply; a new object per reply, nothing before.
    Ref<TLMHYSYReCommendPageInfo> modelPageInfo;

private:
    struct PendingSend;

    // The area of the next send: the looked-up one when a lookup ran, else the stored district or the default.
    std::optional<std::string> _strArea;
    std::vector<std::shared_ptr<PendingSend>> _pendingSends;
};
