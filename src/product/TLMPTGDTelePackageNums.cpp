/*
 * Registers a page of phone numbers, its Json list declared as "NSArray".
 */
#include "src/product/TLMPTGDTelePackageNums.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDTelePackageNums, TULO_PROPERTY(currentPage), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(totalCount), TULO_PROPERTY_CLASS(numList, "NSArray"))
