/*
 * Enters the paging model in the class registry with its four counters as named properties.
 */
#include "src/home/screen/TLMSYGuessULikePageInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYGuessULikePageInfo, TULO_PROPERTY(totalCount), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(pageSize), TULO_PROPERTY(currentPage))
