/*
 * Serves row models straight from the goods list, row index equal to list index.
 */
#include "src/home/screen/TLMSYGuessULike.h"

#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYGuessULike)

Ref<NSObject> TLMSYGuessULike::rowModelAtIndex(long long index)
{
    // Tested while still signed; the cast would turn -1 into a huge index.
    if (index < 0 || index >= numbersOfSubModel())
        return nullptr;
    return maryGoodsList[static_cast<size_t>(index)];
}
