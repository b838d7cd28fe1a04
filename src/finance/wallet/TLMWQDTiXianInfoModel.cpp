#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWQDChargeResultModel, TULO_PROPERTY(desc), TULO_PROPERTY(advice), TULO_PROPERTY(tradeNo),
    TULO_PROPERTY(amount), TULO_PROPERTY(status))
TULO_REGISTER_CLASS(TLMWQDTiXianChooseInfoModel, TULO_PROPERTY(available), TULO_PROPERTY(desc),
    TULO_PROPERTY(redeemTypeLabe), TULO_PROPERTY(redeemTypeValue), TULO_PROPERTY(selected))
TULO_REGISTER_CLASS(TLMWQDTiXianInfoModel, TULO_PROPERTY(availableAmount), TULO_PROPERTY(smsFlag),
    TULO_PROPERTY(mobileNumber), TULO_PROPERTY(redeemTypeList), TULO_PROPERTY(leastAmount))
TULO_REGISTER_CLASS(TLMWQDTiXianAlertModel, TULO_PROPERTY(amount), TULO_PROPERTY(bankCardTailNo),
    TULO_PROPERTY(bankCode), TULO_PROPERTY(bankName), TULO_PROPERTY(bankType), TULO_PROPERTY(expectedReceiveTime))
TULO_REGISTER_CLASS(TLMWQDTiXianResultModel, TULO_PROPERTY(advice), TULO_PROPERTY(expectedReceiveTimeDesc),
    TULO_PROPERTY(expectedReceiveTime), TULO_PROPERTY(bankDesc), TULO_PROPERTY(status))
TULO_REGISTER_CLASS(TLMWQDCheckCodeMod, TULO_PROPERTY(transNo), TULO_PROPERTY(countDown), TULO_PROPERTY(rtnTime))
TULO_REGISTER_CLASS(TLMWQDInf, TULO_PROPERTY(isOpen), TULO_PROPERTY(balance), TULO_PROPERTY(bankCode),
    TULO_PROPERTY(telephone), TULO_PROPERTY(bankIma), TULO_PROPERTY(limitShow), TULO_PROPERTY(isNotPass))

TLMWQDTiXianInfoModel::TLMWQDTiXianInfoModel()
    : redeemTypeList { std::make_shared<TLMWQDTiXianChooseInfoModel>() }
{
}
