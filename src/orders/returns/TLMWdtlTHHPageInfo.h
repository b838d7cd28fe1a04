#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The paging block of the returns list replies, read from the reply's top level beside its records.
// "totalPage" is the lists' only paging input; the other three are carried.
class TLMWdtlTHHPageInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHPageInfo, SBModel)
public:
    // A new block filled from a whole reply.
    static Ref<TLMWdtlTHHPageInfo> fromReply(const Json& reply);

    std::string totalCount;
    std::string totalPage;
    std::string pageSize;
    std::string currentPage;
};
