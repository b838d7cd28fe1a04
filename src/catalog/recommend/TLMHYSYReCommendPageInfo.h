#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The paging of a guess-you-like reply, as the service gives it; screens read only totalPage.
class TLMHYSYReCommendPageInfo : public SBModel {
    TULO_OBJECT(TLMHYSYReCommendPageInfo, SBModel)
public:
    std::string totalcount;
    std::string totalPage;
    std::string pageSize;
    std::string currentPage;
};
