/*
 * Holds one payment's values and builds the parameter objects sent for it. The full set is the
 * instalments set plus the order date, so a key added to the smaller set reaches both. Unlike the
 * card list, these sets keep empty values.
 */
#include "src/payment/TLMCashierPayModel.h"

#include "src/payment/TLMBindCardModel.h"
#include "src/payment/TLMCashierDeskModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMCashierPayModel, TULO_PROPERTY(cashierVersion), TULO_PROPERTY(orderId),
    TULO_PROPERTY(orderSource), TULO_PROPERTY(payTal), TULO_PROPERTY(orderDate), TULO_PROPERTY(bankCode),
    TULO_PROPERTY(bankName), TULO_PROPERTY(payMode), TULO_PROPERTY(modelDesk))

Ref<TLMCashierPayModel> TLMCashierPayModel::payModel() { return std::make_shared<TLMCashierPayModel>(); }

Json TLMCashierPayModel::getCashierPayParams() const
{
    auto params = getCashierInstalmentsParams();
    params["orderDate"] = orderDate;
    return params;
}

Json TLMCashierPayModel::getCashierInstalmentsParams() const
{
    // Each inner pair starts with a string, so the JSON library builds an object here, not an
    // array of arrays.
    return Json { { "orderId", orderId }, { "payTal", payTal }, { "orderSource", orderSource },
        { "cashierVersion", cashierVersion } };
}

Json TLMCashierPayModel::bindCardListDict(const std::vector<Ref<TLMBindCardModel>>& cards)
{
    // Starts as an array so that no cards gives [] and not null.
    Json list = Json::array();
    for (auto& card : cards) {
        // Null cards are skipped, so positions in the result can differ from those in the input.
        if (!card)
            continue;
        Json entry = Json::object();
        auto addValueTo = [&](const char* key, const std::string& value) {
            if (!value.empty())
                entry[key] = value;
        };
        addValueTo("payTal", card->payTal);
        addValueTo("payMode", card->payMode);
        addValueTo("bankName", card->bankName);
        addValueTo("bankCode", card->bankCode);
        addValueTo("bankIma", card->bankIma);
        addValueTo("cardNoShort", card->cardNoShort);
        addValueTo("cardType", card->cardType);
        addValueTo("telephone", card->telephone);
        addValueTo("remarks", card->remarks);
        // A card with no values at all still adds an empty object.
        list.push_back(std::move(entry));
    }
    return list;
}
