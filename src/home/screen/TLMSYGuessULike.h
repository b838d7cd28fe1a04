#pragma once

#include "src/home/content/TLMSYBaseFloor.h"

#include <vector>

class TLMSYCaiNiXiHuanGoods;

// Guess-you-like goods grouped as one floor: one row per goods entry.
class TLMSYGuessULike : public TLMSYBaseFloor {
    TULO_OBJECT(TLMSYGuessULike, TLMSYBaseFloor)
public:
    long long numbersOfSubModel() override { return static_cast<long long>(maryGoodsList.size()); }
    // Nothing past the end.
    Ref<NSObject> rowModelAtIndex(long long index) override;

    std::vector<Ref<TLMSYCaiNiXiHuanGoods>> maryGoodsList;
};
