/*
 * Holds a tab's jump data, pictures and dates as plain fields. The dates and timeState are texts,
 * so code that compares them as times must convert them first.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One tab of a channel's tab bar.
class TLMCommonTabTagItem : public SBModel {
    TULO_OBJECT(TLMCommonTabTagItem, SBModel)
public:
    long long promsType { 0 };
    std::string keyProms;
    std::string promsUrl;
    std::string timeState;
    std::string plugId;
    std::string tagName;
    std::string defaultImageUrl;
    std::string selectImageUrl;
    std::string startDate;
    std::string endDate;
    std::string rushBuyStartDate;
    std::string rushBuyEndDate;
};
