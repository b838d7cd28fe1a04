#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMHYSYReCommendPageInfo, TULO_PROPERTY(totalcount), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(pageSize), TULO_PROPERTY(currentPage))
