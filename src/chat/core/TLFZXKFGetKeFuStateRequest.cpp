/*
 * Asks for the state of a set of service companies and turns the reply into a list of models plus
 * a lookup table from chatter to state. getDicParam builds the parameters from aryDic, and
 * handleReqSuccResult parses the reply into local containers before it publishes them. The query
 * methods then look chatters up under the mutex that also guards the table's replacement.
 */
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFGetKeFuStateRequest, TULO_PROPERTY(aryDic), TULO_PROPERTY(isOpen))

TLFZXKFGetKeFuStateRequest::TLFZXKFGetKeFuStateRequest() { _stateTable[TLFZXKFEMRegistUtil::callCentreChatter] = "1"; }

std::string TLFZXKFGetKeFuStateRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/ocs/csState.jsp";
}

Json TLFZXKFGetKeFuStateRequest::getDicParam()
{
    Json companies = Json::array();
    std::string matchingType;
    auto addCompany = [&companies](const char* type, std::string id) {
        Json company = Json::object();
        company["companyType"] = type;
        company["companyId"] = std::move(id);
        companies.push_back(std::move(company));
    };
    if (aryDic.is_array()) {
        for (const auto& entry : aryDic) {
            if (!entry.is_object())
                continue;
            auto type = JsonField::text(entry, "companyType");
            // Overwritten by each object entry, so the last one's value is what goes out at the
            // top level, even when its company type adds nothing to the list.
            matchingType = JsonField::text(entry, "matchingType");
            // The id of type "2" depends on its own entry: "pinJie" when matchingType is "Y",
            // otherwise "bbcShopId". Types other than "1", "2" and "3" add no company.
            if (type == "1")
                addCompany("1", std::string());
            else if (type == "2")
                addCompany("2", JsonField::text(entry, matchingType == "Y" ? "pinJie" : "bbcShopId"));
            else if (type == "3")
                addCompany("3", JsonField::text(entry, "bbcShopId"));
        }
    }
    if (companies.empty())
        return nullptr;
    Json parameters = Json::object();
    parameters["companyList"] = std::move(companies);
    parameters["matchingType"] = std::move(matchingType);
    return parameters;
}

void TLFZXKFGetKeFuStateRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult;
    std::vector<Ref<TLFZXKFKeFuStateModel>> models;
    std::map<std::string, std::string> table;
    auto list = reply.is_object() ? reply.find("ocsStateList") : reply.end();
    if (reply.is_object() && list != reply.end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object())
                continue;
            auto model = std::make_shared<TLFZXKFKeFuStateModel>();
            model->ocsStateID = JsonField::text(entry, "ocsStateID");
            model->ocsState = JsonField::text(entry, "ocsState");
            model->ocsStateName = JsonField::text(entry, "companyName");
            model->companyType = JsonField::text(entry, "companyType");
            if (model->ocsStateName.empty())
                model->ocsStateName = "客服";
            // Other ids lose their last character, so "8801" gives companyId "880"; an empty id
            // leaves the field as it was.
            if (model->ocsStateID == TLFZXKFEMRegistUtil::callCentreChatter)
                model->companyId = "3";
            else if (!model->ocsStateID.empty())
                model->companyId = model->ocsStateID.substr(0, model->ocsStateID.size() - 1);
            // An entry lacking either key still becomes a model but not a table row. If an id
            // occurs twice, the later state wins.
            if (entry.contains("ocsStateID") && entry.contains("ocsState"))
                table[model->ocsStateID] = model->ocsState;
            models.push_back(std::move(model));
        }
    }
    {
        // The lock covers only the swap, not the parsing. A reply without a usable list empties
        // the table, including the constructor's call-centre row.
        std::lock_guard lock(_tableLock);
        _stateTable = std::move(table);
    }
    if (!models.empty())
        aryState = std::move(models);
    isOpen = reply.is_object() && JsonField::text(reply, "ocsSwitch") == "Y";
}

bool TLFZXKFGetKeFuStateRequest::getStateForChartId(const std::string& chatter) const
{
    return chatter == TLFZXKFEMRegistUtil::callCentreChatter || getTrueStateForChartId(chatter);
}

bool TLFZXKFGetKeFuStateRequest::getTrueStateForChartId(const std::string& chatter) const
{
    std::lock_guard lock(_tableLock);
    auto found = _stateTable.find(chatter);
    // An unknown chatter counts as offline, and so does a state other than "1", such as "3".
    return found != _stateTable.end() && found->second == "1";
}
