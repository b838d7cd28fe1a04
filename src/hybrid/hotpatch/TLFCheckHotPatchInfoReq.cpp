#include "src/hybrid/hotpatch/TLFCheckHotPatchInfoReq.h"

#include "src/hybrid/hotpatch/TLFHotPatchPlugInfoModel.h"
#include "src/hybrid/hotpatch/TLFHotpatchTool.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFCheckHotPatchInfoReq)

std::string TLFCheckHotPatchInfoReq::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/app/plug/native_download.jsp";
}

Json TLFCheckHotPatchInfoReq::getDicParam() { return Json { { "v", "1" } }; }

void TLFCheckHotPatchInfoReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    pluglist.clear();
    const Json& reply = idHandleredResult;
    if (!reply.is_object() || !reply.contains("pl") || !reply.at("pl").is_array())
        return;
    for (const auto& element : reply.at("pl")) {
        if (!element.is_object())
            continue;
        auto entry = std::make_shared<TLFHotPatchPlugInfoModel>();
        entry->toSelf(element);
        if (!TLFHotpatchTool::isUsableId(entry->i) || !TLFHotpatchTool::isUsableVersion(entry->v)) {
            Log::warning("hot-patch list: an entry with an unusable id or version is skipped");
            continue;
        }
        pluglist.push_back(std::move(entry));
    }
}

void TLFCheckHotPatchInfoReq::handleReqFailResult() { SBRequest::handleReqFailResult(); }
