/*
 * Sends one request form to either record path and turns the reply into models. The path stored by
 * sendForPath later tells handleReqSuccResult which array to read and which model to build, so one
 * request object should not be sent to a second path while a reply is pending.
 */
#include "src/account/funds/TLRAccoundRecordRequest.h"

#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLMAccountTiXianRecordModel.h"
#include "src/account/funds/TLMAccountYuERecordModel.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRAccoundRecordRequest, TULO_PROPERTY(balance), TULO_PROPERTY(balanceAuthorized))

void TLRAccoundRecordRequest::sendForPath(
    const std::string& path, const Ref<UIView>& view, RequestBlock success, RequestBlock failed)
{
    _path = path;
    auto info = TLBAppInfo::shared()->baseInfo;
    // One page numbered 0 with a size of 1000000 asks for the whole history at once.
    reqWithViewParamsUrlIsHTTPS(view, { { "currentPage", "0" }, { "pageSize", "1000000" } },
        FundsSupport::mobileAPIBase() + path, info && info->isSupportedHTTPS(), std::move(success), std::move(failed));
}

void TLRAccoundRecordRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    std::vector<Ref<SBModel>> records;
    const auto& reply = idHandleredResult;
    bool isYuE = _path == yuEPath;
    // A reply that is no object gives end(), and the test below checks is_object first, so that
    // iterator is never compared with or read as a list.
    auto list = reply.is_object() ? reply.find(isYuE ? "virtualAccount" : "withdrawCash") : reply.end();
    if (reply.is_object() && list != reply.end() && list->is_array()) {
        for (auto& record : *list) {
            if (isYuE)
                records.push_back(TLMAccountYuERecordModel::withDict(record));
            else
                records.push_back(TLMAccountTiXianRecordModel::withDict(record));
        }
    }
    // The list is replaced even when nothing was read, so records of an earlier reply do not
    // linger.
    maryTemp = std::move(records);
    balance = JsonField::textOrNumber(reply, "balance");
    balanceAuthorized = JsonField::textOrNumber(reply, "balanceAuthorized");
}
