#pragma once

#include "src/home/content/TLMSYBaseFloor.h"

#include <string>

// One goods entry of the guess-you-like list, drawn by the guess-you-like goods cell.
class TLMSYCaiNiXiHuanGoods : public TLMSYBaseFloor {
    TULO_OBJECT(TLMSYCaiNiXiHuanGoods, TLMSYBaseFloor)
public:
    static constexpr const char* cellName = "TLFSYCaiNiXiHuanGoodsCell";

    std::optional<std::string_view> floorIdentifier() override { return cellName; }

    std::string pid;
    std::string sid;
    std::string pn; // The goods name.
    std::string price;
    std::string gprice;
    std::string iurl; // The picture the cell shows.
    std::string purl; // The thumbnail handed to the similar-goods page.
    std::string maima_param; // Tracking fields separated by "|".
};
