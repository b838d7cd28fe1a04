#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>

// The row at the head of the usable cards that leads to binding a card; a tap anywhere on it calls tapClick.
class TLFXDKAvaliableBDCell : public SBTableViewCell {
    TULO_OBJECT(TLFXDKAvaliableBDCell, SBTableViewCell)
public:
    // No selection style, a clear background.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initChildViews();
    void setTapClick(std::function<void()> block) { tapClick = std::move(block); }
    void tapRow(UIGestureRecognizer& sender);

    std::function<void()> tapClick;
};
