#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <memory>
#include <string>

// The table's reusable cell of the identifier when it has one of type Cell, else a new cell of the default style
// with that identifier.
template <class Cell> Ref<Cell> reusableCell(UITableView& table, const std::string& identifier)
{
    auto cell = dynamicCast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}
