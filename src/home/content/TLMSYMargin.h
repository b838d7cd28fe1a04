/*
 * A row model with a fixed cell name; its maker sets the height, as
 * TLMPromsCMSTempletItem::rowModelAtIndex does with marginRowHeight.
 */
#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "src/foundation/SBModel.h"

// A blank band between two floors.
class TLMSYMargin : public SBModel, public TLDSYModelHuiZhiDelegate {
    TULO_OBJECT(TLMSYMargin, SBModel)
public:
    static constexpr const char* cellName = "TLFSYMarginCell";

    std::optional<std::string_view> floorIdentifier() override { return cellName; }

    double numHeight { 0 }; // Points.
};
