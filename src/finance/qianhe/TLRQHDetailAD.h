#pragma once

#include "src/finance/qianhe/TLRQHHomeAD.h"

#include <string>

class TLMFloorImg;

// The QianHe product page's content page: of its templets only the first floor photo counts, with its title and
// subtitle. Filled on a background queue; a failure leaves the last answer.
class TLRQHDetailAD : public TLRQHHomeAD {
    TULO_OBJECT(TLRQHDetailAD, TLRQHHomeAD)
public:
    TLRQHDetailAD();
    void handleReqSuccResult() override;

    Ref<TLMFloorImg> modQHDetailFloor;
    std::string strTitle;
    std::string strCXDesc;
};
