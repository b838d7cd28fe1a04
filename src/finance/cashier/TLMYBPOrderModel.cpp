/*
 * Registers the card and order models' properties by name and sets up a new order's lists. Because
 * the constructor puts a blank card in both lists, an order that nothing has filled already counts
 * one card in each, so a non-empty list alone does not prove a bound card.
 */
#include "src/finance/cashier/TLMYBPOrderModel.h"

#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBankCardModel, TULO_PROPERTY(bankCode), TULO_PROPERTY(bankIma), TULO_PROPERTY(limitShow),
    TULO_PROPERTY(cardNoShort), TULO_PROPERTY(cardType), TULO_PROPERTY(telephone), TULO_PROPERTY(cardSerial),
    TULO_PROPERTY(isValidate), TULO_PROPERTY(bankName))
TULO_REGISTER_CLASS(TLMYBPOrderModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(cashierNo), TULO_PROPERTY(cashierCode),
    TULO_PROPERTY(payMoney), TULO_PROPERTY(moneyUnit), TULO_PROPERTY(payMode), TULO_PROPERTY(bindCard),
    TULO_PROPERTY(stagingCard), TULO_PROPERTY(wqdInfo), TULO_PROPERTY(rtnTime))

// One empty card in each list tells the mapping which class the list holds.
TLMYBPOrderModel::TLMYBPOrderModel()
    : bindCard { std::make_shared<TLMBankCardModel>() }
    , stagingCard { std::make_shared<TLMBankCardModel>() }
{
}
