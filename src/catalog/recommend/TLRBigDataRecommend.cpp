#include "src/catalog/recommend/TLRBigDataRecommend.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <random>

// Callers above the catalog (the cart) reach the request by name: they set the parameters and read the reply's
// list name and its first product list (nothing until a reply with lists is parsed).
TULO_REGISTER_CLASS(TLRBigDataRecommend, TULO_PROPERTY(modelReqParam), TULO_PROPERTY(bn), TULO_PROPERTY(modelPageInfo),
    TULO_METHOD("firstProductList", [](TLRBigDataRecommend& self, const Values&) {
        if (!self.maryProductList || self.maryProductList->empty() || !self.maryProductList->front())
            return Value();
        return Value(self.maryProductList->front());
    }))

namespace {

// A fresh random (version 4) UUID in upper-case text, for a device without an id.
std::string recommendRandomUUID()
{
    static thread_local std::mt19937_64 generator { std::random_device {}() };
    unsigned char bytes[16];
    for (size_t index = 0; index < sizeof bytes; index += 8) {
        auto value = generator();
        for (size_t offset = 0; offset < 8; ++offset)
            bytes[index + offset] = static_cast<unsigned char>(value >> (offset * 8));
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text;
    char digits[3];
    for (size_t index = 0; index < sizeof bytes; ++index) {
        if (index == 4 || index == 6 || index == 8 || index == 10)
            text += '-';
        std::snprintf(digits, sizeof digits, "%02X", bytes[index]);
        text += digits;
    }
    return text;
}

std::string recommendDeviceId()
{
    auto appInfo = TLBAppInfo::shared();
    auto baseInfo = appInfo ? appInfo->baseInfo : nullptr;
    if (baseInfo && !baseInfo->strUDID.empty())
        return baseInfo->strUDID;
    return recommendRandomUUID();
}

// The district after a lookup: whatever the stored area holds now, else the default.
std::string recommendAreaAfterLookup()
{
    auto code = TLLocationManager::getPrefreceAddressModel()->levelCode(3);
    return code.empty() ? TLRBigDataRecommend::defaultArea : code;
}

}

// A send waiting for its area.
struct TLRBigDataRecommend::PendingSend {
    bool isCancelled { false };
    Callback failed;
};

std::string TLRBigDataRecommend::storedDistrictCode()
{
    std::string code;
    TLLocationManager::readPrefrenceAddressDict([&](const Json& area) {
        if (!area.is_object())
            return;
        auto district = area.find("districtDict");
        if (district == area.end() || !district->is_object())
            return;
        auto found = district->find("divisionCode");
        if (found != district->end() && found->is_string())
            code = found->get<std::string>();
    });
    return code;
}

std::optional<Json> TLRBigDataRecommend::netWorkParameters()
{
    auto area = _strArea;
    if (!area) {
        // Reached only by a send that skipped netWorkWithMode (a synchronous one): no lookup then.
        auto stored = storedDistrictCode();
        area = stored.empty() ? recommendAreaAfterLookup() : stored;
    }
    auto parameters = modelReqParam ? modelReqParam : std::make_shared<TLMBigDataRequestParam>();
    Json body = Json::object();
    body["cid"] = recommendDeviceId();
    body["from"] = "app";
    body["area"] = *area;
    body["pagesize"] = parameters->pagesize.empty() ? std::string("20") : parameters->pagesize;
    auto baseInfo = TLFBaseUserInfo::shared();
    if (baseInfo && baseInfo->isLogined) {
        auto user = TLFUserInfo::shared();
        body["uid"] = user ? user->profileID : std::string();
        body["mg"] = user ? user->gradeName : std::string();
    }
    body["imagesize"] = "360";
    body["boxid"] = parameters->boxid;
    body["uni"] = parameters->uni.empty() ? parameters->boxid : parameters->uni;
    body["currentpage"] = parameters->currentpage;
    const std::pair<const char*, const std::string*> optional[]
        = { { "pid", &parameters->pid }, { "sid", &parameters->sid }, { "tag", &parameters->tag },
              { "brid", &parameters->brid }, { "shopid", &parameters->shopid }, { "c1id", &parameters->c1id },
              { "c3id", &parameters->c3id }, { "loc", &parameters->loc } };
    for (const auto& [key, value] : optional) {
        if (!value->empty())
            body[key] = *value;
    }
    return body;
}

std::optional<Json> TLRBigDataRecommend::netWorkURL() { return Json(ServiceHosts::setting(hostSetting) + path); }

void TLRBigDataRecommend::netWorkSuccessPreHandle()
{
    const auto& reply = responseObject();
    if (!reply.is_object())
        return;
    auto success = reply.find("isSuccess");
    if (success == reply.end() || *success != "Y")
        return;
    modelPageInfo = std::make_shared<TLMHYSYReCommendPageInfo>();
    modelPageInfo->toSelf(reply);
    if (!maryProductList)
        maryProductList.emplace();
    maryProductList->clear();
    auto lists = reply.find("lst");
    if (lists != reply.end() && lists->is_array()) {
        for (const auto& element : *lists) {
            if (!element.is_object() || element.empty())
                continue;
            auto list = std::make_shared<TLMBigDataProductList>();
            list->toSelf(element);
            maryProductList->push_back(std::move(list));
        }
    }
    auto name = reply.find("bn");
    bn = name != reply.end() && name->is_string() ? name->get<std::string>() : std::string();
}

Ref<TLNetWorking> TLRBigDataRecommend::netWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed)
{
    auto stored = storedDistrictCode();
    if (!stored.empty()) {
        _strArea = stored;
        return TLNetWorking::netWorkWithMode(mode, method, view, URL, params, std::move(success), std::move(failed));
    }

    // No district stored: ask the back end for the device's area in the background (storing it when no complete
    // area is stored), then send with whatever district is stored by then.
    auto pending = std::make_shared<PendingSend>();
    pending->failed = failed;
    _pendingSends.push_back(pending);
    auto protectedSelf = self<TLRBigDataRecommend>();
    WeakRef<UIView> weakView = view;
    auto locationManager = std::make_shared<TLLocationManager>();
    // The completion keeps this object (not its caller) until the lookup ends, as a send's operation would.
    locationManager->getAddressWithGps(Json(), false,
        [protectedSelf, pending, mode, method, weakView, URL, params, success = std::move(success),
            failed = std::move(failed)](const Ref<TLAddressModel>&) mutable {
            std::erase(protectedSelf->_pendingSends, pending);
            if (pending->isCancelled)
                return;
            protectedSelf->_strArea = recommendAreaAfterLookup();
            protectedSelf->TLNetWorking::netWorkWithMode(
                mode, method, weakView.lock(), URL, params, std::move(success), std::move(failed));
        });
    return protectedSelf;
}

void TLRBigDataRecommend::cancelAllRequest()
{
    TLNetWorking::cancelAllRequest();
    auto pendingSends = std::move(_pendingSends);
    _pendingSends.clear();
    auto protectedSelf = self<TLRBigDataRecommend>();
    for (auto& pending : pendingSends) {
        if (pending->isCancelled)
            continue;
        pending->isCancelled = true;
        // As a cancelled operation does: the failure callback, on a later turn of the main loop.
        DispatchQueue::main()->async([protectedSelf, failed = std::move(pending->failed)] {
            if (failed)
                failed(protectedSelf, nullptr);
        });
    }
}
