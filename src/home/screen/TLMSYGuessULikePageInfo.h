/*
 * Carries the four counters of a paged reply, each zero until a reply fills it.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The paging of a guess-you-like reply.
class TLMSYGuessULikePageInfo : public SBModel {
    TULO_OBJECT(TLMSYGuessULikePageInfo, SBModel)
public:
    long long totalCount { 0 };
    long long totalPage { 0 };
    long long pageSize { 0 };
    long long currentPage { 0 };
};
