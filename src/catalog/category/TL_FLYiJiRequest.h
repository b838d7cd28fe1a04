#pragma once

#include "src/catalog/Forward.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// The first-level categories of the category tab.
class TL_FLYiJiRequest : public SBRequest {
    TULO_OBJECT(TL_FLYiJiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // Fills maryData from "firstLevelCategories" before the caller's success block runs.
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::vector<Ref<TL_FLYIJiModel>> maryData;
};

// The sections and tiles of one first-level category.
class TL_FLErJiSanJiRequest : public SBRequest {
    TULO_OBJECT(TL_FLErJiSanJiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Fills maryData from the sections of the first element of "firstLevelCategories".
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string catalogID;
    std::vector<Ref<TL_FLErJIModel>> maryData;
};
