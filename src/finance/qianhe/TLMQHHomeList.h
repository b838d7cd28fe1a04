#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMQHGoodInf;

// One page of the QianHe catalogue. The counts come as decimal texts.
class TLMQHHomeList : public SBModel {
    TULO_OBJECT(TLMQHHomeList, SBModel)
public:
    // The list of products starts with one default element, the prototype a mapped reply replaces.
    TLMQHHomeList();

    std::string reqMessageId;
    std::vector<Ref<TLMQHGoodInf>> proList;
    long long totalPageCount { 0 };
    long long currPageNum { 0 };
    long long totalRecordCount { 0 };
    long long pageSize { 0 };
};
