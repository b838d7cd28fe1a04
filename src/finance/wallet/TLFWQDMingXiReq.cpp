/*
 * Builds the parameters of three wallet queries and turns their replies into the fields that
 * callers read. Each reply handler runs the base class's handling first and then reads
 * idHandleredResult. The two paged lists become models through statementsOf, while the single
 * trade stays as JSON pairs.
 */
#include "src/finance/wallet/TLFWQDMingXiReq.h"

#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWQDMoneyMIngXiReq, TULO_PROPERTY(intCurrentPage), TULO_PROPERTY(intDateRangeType),
    TULO_PROPERTY(intTradeType), TULO_PROPERTY(modMingXiList))
TULO_REGISTER_CLASS(
    TLFWQDSYMingXiReq, TULO_PROPERTY(intCurrentPage), TULO_PROPERTY(intDateRangeType), TULO_PROPERTY(modSYList))
// The trade number stays out of the property list, so no description shows it.
TULO_REGISTER_CLASS(TLFJYMXDetailReq)

namespace {

// A reply that is not an object fills the model from an empty one, so the list fields are non-null
// once a reply has been handled.
Ref<TLMWQDMingXiMod> statementsOf(const Json& reply)
{
    auto page = std::make_shared<TLMWQDMingXiMod>();
    page->toSelf(reply.is_object() ? reply : Json::object());
    return page;
}

}

Json TLFWQDMoneyMIngXiReq::ownParameters() const
{
    return { { "currentPage", intCurrentPage }, { "pageSize", 20 }, { "dateRangeType", intDateRangeType },
        { "tradeType", intTradeType } };
}

void TLFWQDMoneyMIngXiReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modMingXiList = statementsOf(idHandleredResult);
}

Json TLFWQDSYMingXiReq::ownParameters() const
{
    return { { "currentPage", intCurrentPage }, { "pageSize", 20 }, { "dateRangeType", intDateRangeType } };
}

void TLFWQDSYMingXiReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modSYList = statementsOf(idHandleredResult);
}

// Encryption happens while the parameters are built; strTradeNo itself stays plain in the object.
Json TLFJYMXDetailReq::ownParameters() const
{
    return { { "tradeNo",
        strTradeNo.empty() ? std::string()
                           : TLFWQDPublicUnit::encryptField(strTradeNo, TLFWQDPublicUnit::fieldKey()) } };
}

void TLFJYMXDetailReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    // value() throws on anything but an object, hence the test before it.
    auto pairs = idHandleredResult.is_object() ? idHandleredResult.value("tradeDetail", Json()) : Json();
    aryTradeDetail = pairs.is_array() ? pairs : Json::array();
}
