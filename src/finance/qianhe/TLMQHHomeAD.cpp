#include "src/finance/qianhe/TLMQHHomeAD.h"

#include "src/finance/qianhe/TLMCMSPageInf.h"
#include "src/finance/qianhe/TLMTempletInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHHomeAD, TULO_PROPERTY(pageInfo), TULO_PROPERTY(templetList))

TLMQHHomeAD::TLMQHHomeAD()
    : templetList { std::make_shared<TLMTempletInf>() }
{
}
