#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"

#include <functional>

class TLBButton;
class TLBLabel;
class UIView;

// The delivery-time choice of the modify-order form: one radio row per option of "orderEditInfo"."
// deliverTimeOptions", the order's current one marked. Filled once, so the choice survives reloads.
class TLFXGDD_PeiSongCell : public TLFTableViewCell {
    TULO_OBJECT(TLFXGDD_PeiSongCell, TLFTableViewCell)
public:
    using IndexBlock = std::function<void(long index)>;
    static constexpr long optionTagBase = 12300;
    static constexpr double optionHeight = 32;

    // An option's "selected": true, or a number other than 0.
    static bool isOptionSelected(const Json& option);
    // One 14-point line + 15 + 25 + 32 per option + 10; 0 without options.
    static double getCellHeight(const Json& editInfo);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    using TLFTableViewCell::setupCell;
    void setupCell(const Json& editInfo, double height) override;
    void setIndexBlock(IndexBlock block) { indexBlock = std::move(block); }
    // Marks the tapped row (alone) and reports its index, also when it was marked already.
    void optionTapped(TLBButton& sender);

    Ref<TLBLabel> labTitle;
    Ref<UIView> viewBtn;
    Ref<UIView> viewHui;
    IndexBlock indexBlock;
};
