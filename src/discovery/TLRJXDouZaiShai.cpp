#include "src/discovery/TLRJXDouZaiShai.h"

#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJXDouZaiShai, TULO_PROPERTY(intPageIndex), TULO_PROPERTY(intTotalPage))

std::string TLRJXDouZaiShai::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRJXDouZaiShai::getDicParam() { return Json { { "pageNo", intPageIndex } }; }

void TLRJXDouZaiShai::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryModelFrame.reset();
    auto& reply = idHandleredResult;
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return;
    auto& data = reply["data"];
    if (data.contains("totalPage") && data["totalPage"].is_number())
        intTotalPage = JsonDescription::intValue(data["totalPage"]);
    if (!data.contains("shareList") || !data["shareList"].is_array())
        return;
    std::vector<Ref<TLMJXDouZaiShaiFrame>> frames;
    for (auto& element : data["shareList"]) {
        auto record = std::make_shared<TLMJXDouZaiShaiData>();
        record->toSelf(element);
        auto frame = std::make_shared<TLMJXDouZaiShaiFrame>();
        frame->setModelData(record);
        frames.push_back(frame);
    }
    maryModelFrame = std::move(frames);
}
