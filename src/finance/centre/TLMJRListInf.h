#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMJRPackageInf;

// One page of a family's product list: its products, the highlighted newcomer product of the first page, the
// newcomer section's title and the paging counts (texts).
class TLMJRListInf : public SBModel {
    TULO_OBJECT(TLMJRListInf, SBModel)
public:
    TLMJRListInf();

    std::vector<Ref<TLMJRPackageInf>> packageList;
    Ref<TLMJRPackageInf> packageInfo;
    std::string vipTitle;
    std::string totalPageCount;
    std::string currPageNum;
    std::string totalRecordCount;
    std::string channelTitle;
};
