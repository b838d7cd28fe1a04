/*
 * Models a floor that is its own single row: it reports one row and hands itself back as the model
 * of that row.
 */
#pragma once

#include "src/home/content/TLMSYBaseFloor.h"

#include <string>

// The header row above the guess-you-like goods; one row, itself.
class TLMSYCaiNiXiHuanHeader : public TLMSYBaseFloor {
    TULO_OBJECT(TLMSYCaiNiXiHuanHeader, TLMSYBaseFloor)
public:
    static constexpr const char* cellName = "TLFSYCaiNiXiHuanHeaderCell";

    long long numbersOfSubModel() override { return 1; }
    // The index is ignored: any value gives this object.
    Ref<NSObject> rowModelAtIndex(long long) override { return self<TLMSYCaiNiXiHuanHeader>(); }
    std::optional<std::string_view> floorIdentifier() override { return cellName; }

    std::string strServerTime;
};
