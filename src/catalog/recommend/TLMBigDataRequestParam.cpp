#include "src/catalog/recommend/TLMBigDataRequestParam.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBigDataRequestParam, TULO_PROPERTY(boxid), TULO_PROPERTY(uni), TULO_PROPERTY(currentpage),
    TULO_PROPERTY(pid), TULO_PROPERTY(sid), TULO_PROPERTY(tag), TULO_PROPERTY(brid), TULO_PROPERTY(shopid),
    TULO_PROPERTY(c1id), TULO_PROPERTY(c3id), TULO_PROPERTY(loc), TULO_PROPERTY(pagesize))
