#include "src/finance/qianhe/TLMQHHomeList.h"

#include "src/finance/qianhe/TLMQHGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHHomeList, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(proList), TULO_PROPERTY(totalPageCount),
    TULO_PROPERTY(currPageNum), TULO_PROPERTY(totalRecordCount), TULO_PROPERTY(pageSize))

TLMQHHomeList::TLMQHHomeList()
    : proList { std::make_shared<TLMQHGoodInf>() }
{
}
