#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <memory>

class TLBImageView;

// What the rush-buy goods page's row cells share. Main thread.
namespace QGDetailCellSupport {

// A reusable cell of the class from the table, by the class name as identifier, or a new one of the default style
// without a selection highlight.
template <class Cell> Ref<Cell> dequeueCell(UITableView& table)
{
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(Cell::staticClassName()));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    return cell;
}

// The hairline "divider" picture, stretched between its caps.
Ref<TLBImageView> dividerImageView(const CGRect& frame);

}
