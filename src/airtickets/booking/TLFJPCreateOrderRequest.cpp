/*
 * Collects an order piece by piece and joins it into one request body. The setters prepare the
 * JSON parts (tickets, contact, itinerary) at the moment they are called, and getDicParam later
 * combines those parts with the passengers, the amounts and the member's id. Order matters because
 * of this: setTickets reads qfcs and ddcs as they stand, and setCounterId reads deliver, so
 * assigning those afterwards does not reach JSON that is already built.
 */
#include "src/airtickets/booking/TLFJPCreateOrderRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPCreateOrderRequest, TULO_PROPERTY(payTotal), TULO_PROPERTY(fareTotal),
    TULO_PROPERTY(balanceUse), TULO_PROPERTY(gys), TULO_PROPERTY(qfcs), TULO_PROPERTY(ddcs), TULO_PROPERTY(counterId),
    TULO_PROPERTY(profileID), TULO_PROPERTY(callFrom), TULO_PROPERTY(travelType), TULO_PROPERTY(loginName))

TLFJPCreateOrderRequest::TLFJPCreateOrderRequest() = default;

std::string TLFJPCreateOrderRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("orders/create"); }

void TLFJPCreateOrderRequest::setTickets(const std::vector<Ref<TLFJPTicketsInfModel>>& given)
{
    // A null first leg leaves gys at its earlier value, and a single leg does not touch it.
    if (given.size() >= 2 && given.front())
        gys = given.front()->gys;
    tickets = Json::array();
    for (size_t leg = 0; leg < given.size(); ++leg) {
        if (!given[leg])
            continue;
        const auto& ticket = *given[leg];
        Json entry { { "adFare", TLFJPTianXieOrderModel::amountNumber(ticket.adFare) }, { "adFareTulo", 0 },
            { "chFare", TLFJPTianXieOrderModel::amountNumber(ticket.chFare) },
            { "chFareTulo", TLFJPTianXieOrderModel::amountNumber(ticket.chFareTulo) }, { "cs", ticket.cs },
            { "etryf", TLFJPTianXieOrderModel::amountNumber(ticket.etryf) }, { "gx", ticket.gx },
            { "infFare", TLFJPTianXieOrderModel::amountNumber(ticket.yej) }, { "infFareTulo", 0 },
            { "jcyj", TLFJPTianXieOrderModel::amountNumber(ticket.jcyj) },
            { "jjf", TLFJPTianXieOrderModel::amountNumber(ticket.jjf) },
            { "ryf", TLFJPTianXieOrderModel::amountNumber(ticket.ryf) }, { "zk", ticket.zk }, { "zkkz", ticket.zkkz } };
        // Leg 0 flies from qfcs to ddcs and later legs fly back: with qfcs A and ddcs B, leg 1 is
        // sent with cfcs B and ddcs A. The index counts null entries too, so the second leg stays
        // a return even when the first is skipped.
        const auto& from = leg == 0 ? qfcs : ddcs;
        const auto& to = leg == 0 ? ddcs : qfcs;
        // These texts are optional: an empty one leaves its key out of the entry.
        for (auto [key, text] : { std::pair<const char*, const std::string*> { "cfcs", &from }, { "ddcs", &to },
                 { "c", &ticket.c }, { "cfjc", &ticket.qfjcdm }, { "cfrq", &ticket.qfsj }, { "ddhzl", &ticket.ddhzl },
                 { "ddjc", &ticket.ddjcdm }, { "ddrq", &ticket.ddsj }, { "gyh", &ticket.gyh }, { "hbh", &ticket.hbh },
                 { "hkgsdm", &ticket.hkgsdm }, { "jxdm", &ticket.jxdm }, { "qfhzl", &ticket.qfhzl },
                 { "zc", &ticket.zc } }) {
            if (!text->empty())
                entry[key] = *text;
        }
        tickets.push_back(std::move(entry));
    }
    // Counts the entries kept, not the legs given: two legs of which one is null yield 1, as does
    // an empty list.
    travelType = tickets.size() < 2 ? 1 : 2;
}

void TLFJPCreateOrderRequest::setStrPhone(const std::string& phone)
{
    strPhone = phone;
    auto user = TLFUserInfo::shared();
    // The name is also stored in loginName, which getDicParam sends as a key of its own; without a
    // user it is empty and that key is left out.
    loginName = !user ? std::string() : !user->nikeName.empty() ? user->nikeName : user->loginName;
    contact = { { "name", loginName }, { "phone", strPhone } };
}

void TLFJPCreateOrderRequest::setDeliver(std::int32_t kind)
{
    deliver = kind;
    itinerary["deliver"] = kind;
}

void TLFJPCreateOrderRequest::setCounterId(const std::string& identifier)
{
    counterId = identifier;
    // The field is stored in every case, but the itinerary takes the id only if deliver is already
    // 4 at this point.
    if (deliver == 4)
        itinerary["counterId"] = identifier;
}

void TLFJPCreateOrderRequest::setDicAddress(const Json& address)
{
    dicAddress = address;
    itinerary["detail"] = JsonField::textOrNumber(address, "cityName")
        + JsonField::textOrNumber(address, "districtName") + JsonField::textOrNumber(address, "townName")
        + JsonField::textOrNumber(address, "address");
    for (auto [key, field] : { std::pair { "city", "cityId" }, { "name", "name" }, { "phone", "mobile" },
             { "postCode", "zipCode" }, { "id", "id" } }) {
        auto text = JsonField::textOrNumber(address, field);
        // Erasing matters when an address replaces another: without it, a new address lacking a
        // zipCode would keep the old postCode.
        if (!text.empty())
            itinerary[key] = text;
        else
            itinerary.erase(key);
    }
}

Json TLFJPCreateOrderRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    // Read again on each call, so the body carries the id of the user present when it is built.
    profileID = user ? user->profileID : std::string();
    Json list = Json::array();
    for (const auto& passenger : passengers) {
        if (passenger)
            list.push_back(passenger->getParams());
    }
    Json params { { "callFrom", 2 }, { "travelType", travelType }, { "tickets", tickets },
        { "passengers", std::move(list) }, { "contact", contact }, { "itinerary", itinerary },
        { "payTotal", TLFJPTianXieOrderModel::amountNumber(payTotal) },
        { "fareTotal", TLFJPTianXieOrderModel::amountNumber(fareTotal) },
        { "balanceUse", TLFJPTianXieOrderModel::amountNumber(balanceUse) } };
    for (auto [key, text] : { std::pair<const char*, const std::string*> { "profileID", &profileID }, { "gys", &gys },
             { "loginName", &loginName } }) {
        if (!text->empty())
            params[key] = *text;
    }
    return TLFJPPublicUnit::getFJPRequestEncryptDict(params, true);
}
