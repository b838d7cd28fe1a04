#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMOneWCategoryInf;
class TLMOneWGoodInf;

// One ordering of the draw list: the button's label and the code sent back as "orderType".
class TLMOneWStatueInf : public SBModel {
    TULO_OBJECT(TLMOneWStatueInf, SBModel)
public:
    std::string statusNa;
    std::string statusCode;
};

// One page of the one-yuan draws, with the categories and orderings offered (read from the first page).
class TLMJROneWList : public SBModel {
    TULO_OBJECT(TLMJROneWList, SBModel)
public:
    TLMJROneWList();

    std::vector<Ref<TLMOneWGoodInf>> packageList;
    std::vector<Ref<TLMOneWCategoryInf>> commodityCategoryList;
    std::vector<Ref<TLMOneWStatueInf>> statusList;
    std::string curPage;
    std::string totalPage;
    std::string totalCount;
};

// One quick pick of the buy pop-up: its label and the chances it stands for.
class TLMLotteryInf : public SBModel {
    TULO_OBJECT(TLMLotteryInf, SBModel)
public:
    std::string lotteryNumNa;
    std::string lotteryNum;
};

// The purchase check of a draw: "1" in enablePlaceOrder lets the purchase go on, "1" in enableComputation shows the
// winning chance; the pop-up's title, note and quick picks, and the draw in its current state. strDesc is the
// service's text of the reply.
class TLMOneWCheck : public SBModel {
    TULO_OBJECT(TLMOneWCheck, SBModel)
public:
    TLMOneWCheck();

    std::string enablePlaceOrder;
    std::string enableComputation;
    std::string titleDesc;
    std::string markDesc;
    std::vector<Ref<TLMLotteryInf>> lotteryNumList;
    Ref<TLMOneWGoodInf> packageInfo;
    std::string strDesc;
};

// A draw refreshed by its detail.
class TLMOneWGoodDetail : public SBModel {
    TULO_OBJECT(TLMOneWGoodDetail, SBModel)
public:
    Ref<TLMOneWGoodInf> packageInfo;
};
