#include "src/discovery/TLRJXDouZaiShaiDetail.h"

#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLRJXDouZaiShaiDetail, TULO_PROPERTY(intPageIndex), TULO_PROPERTY(strShareId), TULO_PROPERTY(intTotalPage))

std::string TLRJXDouZaiShaiDetail::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRJXDouZaiShaiDetail::getDicParam() { return Json { { "pageNo", intPageIndex }, { "shareId", strShareId } }; }

void TLRJXDouZaiShaiDetail::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryModelFrame.reset();
    auto& reply = idHandleredResult;
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return;
    auto& data = reply["data"];
    if (data.contains("totalPage") && data["totalPage"].is_number())
        intTotalPage = JsonDescription::intValue(data["totalPage"]);
    if (!data.contains("replyList") || !data["replyList"].is_array())
        return;
    std::vector<Ref<TLMJXDouZaiShaiDetailFrame>> frames;
    for (auto& element : data["replyList"]) {
        auto record = std::make_shared<TLMJXDouZaiShaiDetailData>();
        record->toSelf(element);
        auto frame = std::make_shared<TLMJXDouZaiShaiDetailFrame>();
        frame->setModelData(record);
        frames.push_back(frame);
    }
    maryModelFrame = std::move(frames);
}
