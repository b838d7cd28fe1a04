#include "src/finance/wallet/TLMBankInfComMod.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

TULO_REGISTER_CLASS(TLMBankCardInfMod, TULO_PROPERTY(bankId), TULO_PROPERTY(bankName), TULO_PROPERTY(bankCode),
    TULO_PROPERTY(bankType), TULO_PROPERTY(bankTypeName), TULO_PROPERTY(limitedAmountDesc),
    TULO_PROPERTY(timesLimitedAmount), TULO_PROPERTY(dayLimitedAmount), TULO_PROPERTY(monthLimitedAmount),
    TULO_PROPERTY(mobileNumber), TULO_PROPERTY(bankIcon), TULO_PROPERTY(bankCardNo), TULO_PROPERTY(desc),
    TULO_PROPERTY(depositFreeze), TULO_PROPERTY(depositFreezePrompt), TULO_PROPERTY(redeemFreeze),
    TULO_PROPERTY(redeemFreezePrompt), TULO_PROPERTY(bankCardId), TULO_PROPERTY(tailNo), TULO_PROPERTY(provinceCode),
    TULO_PROPERTY(provinceName), TULO_PROPERTY(cityCode), TULO_PROPERTY(cityName), TULO_PROPERTY(address),
    TULO_PROPERTY(avaliableAmount), TULO_PROPERTY(strPlatformCode), TULO_PROPERTY(strFundCode), TULO_PROPERTY(fundName))
TULO_REGISTER_CLASS(TLMBankInfComMod, TULO_PROPERTY(totalPageCnt), TULO_PROPERTY(bindLimit),
    TULO_PROPERTY(fastPaymentBankList), TULO_PROPERTY(avaliableBankList), TULO_PROPERTY(bindedBankList))
TULO_REGISTER_CLASS(TLMWQDCardDetailModel, TULO_PROPERTY(bankName), TULO_PROPERTY(bankCode), TULO_PROPERTY(bankIcon),
    TULO_PROPERTY(bankType), TULO_PROPERTY(bankTypeName), TULO_PROPERTY(provinceCode), TULO_PROPERTY(provinceName),
    TULO_PROPERTY(cityCode), TULO_PROPERTY(cityName), TULO_PROPERTY(limitedAmountDesc),
    TULO_PROPERTY(timesLimitedAmount), TULO_PROPERTY(dayLimitedAmount), TULO_PROPERTY(monthLimitedAmount),
    TULO_PROPERTY(bankCardId), TULO_PROPERTY(tailNo), TULO_PROPERTY(mobileNumber), TULO_PROPERTY(address),
    TULO_PROPERTY(desc), TULO_PROPERTY(userName), TULO_PROPERTY(idCardNo), TULO_PROPERTY(bundingDate))
TULO_REGISTER_CLASS(TLMCheckCardLimitModel, TULO_PROPERTY(bindedCount), TULO_PROPERTY(limitCount))
TULO_REGISTER_CLASS(TLMCheckCardModel, TULO_PROPERTY(owner), TULO_PROPERTY(idCard), TULO_PROPERTY(bankCode),
    TULO_PROPERTY(bankName), TULO_PROPERTY(cardNoShort), TULO_PROPERTY(cardType), TULO_PROPERTY(supplierNo),
    TULO_PROPERTY(rtnTime))

TLMBankInfComMod::TLMBankInfComMod()
    : fastPaymentBankList { std::make_shared<TLMBankCardInfMod>() }
    , avaliableBankList { std::make_shared<TLMBankCardInfMod>() }
    , bindedBankList { std::make_shared<TLMBankCardInfMod>() }
{
}

std::string walletPlainNumber(const std::string& text)
{
    std::string plain = text;
    std::erase(plain, ',');
    return plain;
}

bool isWalletAmountText(const std::string& text)
{
    // The point is a point: an unescaped "." would take any character in its place ("5x50").
    static const std::regex amount("^([0-9]+|[0-9]{1,3}(,[0-9]{3})*)(\\.[0-9]{1,2})?$");
    return std::regex_match(text, amount);
}

std::optional<Decimal> walletCardLimit(const std::string& limit)
{
    auto value = Decimal::fromString(walletPlainNumber(limit));
    if (value.isNaN() || !(value > Decimal::zero()))
        return std::nullopt;
    return value;
}

std::string walletCardLimitText(const std::string& timesLimit, const std::string& dayLimit)
{
    auto times = walletCardLimit(timesLimit);
    auto day = walletCardLimit(dayLimit);
    if (!times || !day)
        return "具体限额以银行为准";
    return "单笔限额" + TLBMoneyCompute::twoPlaces(*times) + "万元，单日限额" + TLBMoneyCompute::twoPlaces(*day)
        + "万元";
}
