#include "src/catalog/recommend/TLMBigDataProductInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBigDataProductInfo, TULO_PROPERTY(pid), TULO_PROPERTY(sid), TULO_PROPERTY(pn),
    TULO_PROPERTY(price), TULO_PROPERTY(gprice), TULO_PROPERTY(iurl), TULO_PROPERTY(PriceType),
    TULO_PROPERTY(maima_param),
    TULO_METHOD("strGroupID", [](TLMBigDataProductInfo& self, const Values&) { return Value(self.strGroupID()); }))

std::string TLMBigDataProductInfo::strGroupID() const
{
    constexpr size_t groupField = 13;
    size_t start = 0;
    for (size_t field = 0; field < groupField; ++field) {
        auto separator = maima_param.find('|', start);
        if (separator == std::string::npos)
            return {};
        start = separator + 1;
    }
    return maima_param.substr(start, maima_param.find('|', start) - start);
}
