#pragma once

#include "src/foundation/SBModel.h"

#include <vector>

class TLMCMSPageInf;
class TLMTempletInf;

// The QianHe home's content page: the page's facts and its templets in page order.
class TLMQHHomeAD : public SBModel {
    TULO_OBJECT(TLMQHHomeAD, SBModel)
public:
    // The list of templets starts with one default element, the prototype a mapped reply replaces.
    TLMQHHomeAD();

    Ref<TLMCMSPageInf> pageInfo;
    std::vector<Ref<TLMTempletInf>> templetList;
};
