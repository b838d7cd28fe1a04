#pragma once

#include "src/finance/qianhe/TLRQHBaseRequest.h"

class TLMQHHomeList;

// One page of the QianHe catalogue, ten products a page; the page counts from 1.
class TLRQHHomeList : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHHomeList, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;

    long long intStartIndex { 1 };
    // The page answered; an empty page when the reply does not open. Filled on a background queue.
    Ref<TLMQHHomeList> modQHList;

protected:
    std::string reqType() const override { return "10000011"; }
    Json ownParams() const override;
};
