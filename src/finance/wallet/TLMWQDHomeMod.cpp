#include "src/finance/wallet/TLMWQDHomeMod.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMWQDHomeAdMod, TULO_PROPERTY(picUrl), TULO_PROPERTY(relId), TULO_PROPERTY(displayName), TULO_PROPERTY(relUrl))
TULO_REGISTER_CLASS(TLMWQDHomeMod, TULO_PROPERTY(bankCardNumber), TULO_PROPERTY(picSorll), TULO_PROPERTY(loginState),
    TULO_PROPERTY(vezAccountState), TULO_PROPERTY(fundIncomeRate), TULO_PROPERTY(idCardNo), TULO_PROPERTY(name),
    TULO_PROPERTY(identificationDate), TULO_PROPERTY(frozenAmount), TULO_PROPERTY(availableAmount),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(lastDayIncomeAmount), TULO_PROPERTY(totalUpIncomeAmount),
    TULO_PROPERTY(times), TULO_PROPERTY(dayOfSevenRate), TULO_PROPERTY(isActivatityMobile), TULO_PROPERTY(mobileNumber),
    TULO_PROPERTY(isBindingIDCard), TULO_PROPERTY(smsFlag), TULO_PROPERTY(isHavePayPwd))
TULO_REGISTER_CLASS(TLMWQDMingXiInfMod, TULO_PROPERTY(tradeNo), TULO_PROPERTY(date), TULO_PROPERTY(tradeTypeCode),
    TULO_PROPERTY(tradeType), TULO_PROPERTY(status), TULO_PROPERTY(belongsName), TULO_PROPERTY(belongNoDesc),
    TULO_PROPERTY(value), TULO_PROPERTY(whereFrom))
TULO_REGISTER_CLASS(TLMWQDMingXiMod, TULO_PROPERTY(tradeDetailList), TULO_PROPERTY(incomeDetailList))

TLMWQDHomeMod::TLMWQDHomeMod()
    : picSorll { std::make_shared<TLMWQDHomeAdMod>() }
{
}

TLMWQDMingXiMod::TLMWQDMingXiMod()
    : tradeDetailList { std::make_shared<TLMWQDMingXiInfMod>() }
    , incomeDetailList { std::make_shared<TLMWQDMingXiInfMod>() }
{
}
