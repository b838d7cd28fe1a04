/*
 * Asks for one page of recommended goods and unpacks the nested reply. The parameters combine the
 * device, the stored district, the signed-in user and intCurrentPage, which must hold the wanted
 * page before getDicParam runs. An accepted reply renews modelPageInfo and replaces maryGoodsList.
 */
#include "src/home/screen/TLRSYGuessULike.h"

#include "src/home/screen/HomeRequestSupport.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRSYGuessULike)

std::string TLRSYGuessULike::getStrRequestURL() { return ServiceHosts::setting(hostSetting) + path; }

Json TLRSYGuessULike::getDicParam()
{
    std::string uid;
    auto baseInfo = TLFBaseUserInfo::shared();
    auto user = TLFUserInfo::shared();
    // Without a login uid stays empty, yet it is still sent.
    if (baseInfo && baseInfo->isLogined && user)
        uid = user->profileID;
    return { { "cid", HomeRequestSupport::deviceId() }, { "from", "app" },
        { "area", HomeRequestSupport::storedDistrictCode() }, { "boxid", boxId }, { "imagesize", "360" },
        { "uni", boxId }, { "pagesize", "20" }, { "currentpage", std::to_string(intCurrentPage) }, { "uid", uid } };
}

void TLRSYGuessULike::handleReqSuccResult()
{
    const auto& reply = idHandleredResult;
    // A missing flag reads as null, which differs from "Y". On this exit the earlier page info and
    // goods both stay.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    modelPageInfo = std::make_shared<TLMSYGuessULikePageInfo>();
    modelPageInfo->toSelf(reply);
    // Cleared before the slots are checked, so an accepted reply without usable slots leaves an
    // empty list beside the new page info.
    maryGoodsList.clear();
    auto slots = reply.find("lst");
    if (slots == reply.end() || !slots->is_array() || slots->empty() || !(*slots)[0].is_object())
        return;
    auto goods = (*slots)[0].find("lst");
    if (goods == (*slots)[0].end() || !goods->is_array())
        return;
    for (const auto& element : *goods) {
        // Only an object is a goods: any other entry would draw a cell with nothing in it.
        if (!element.is_object() || element.empty())
            continue;
        auto entry = std::make_shared<TLMSYCaiNiXiHuanGoods>();
        entry->toSelf(element);
        maryGoodsList.push_back(std::move(entry));
    }
}
