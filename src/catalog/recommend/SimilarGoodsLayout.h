#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/Forward.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class SBTableViewCell;
class TLBImageView;
class TLBLabel;

// What the two similar-goods screens share: the row's picture, name and price, the price text, the section
// header and the recommendation position handed to the product page.
namespace SimilarGoodsLayout {

// Points.
constexpr double rowHeight = 90;

struct RowViews {
    Ref<TLBImageView> imageView;
    Ref<TLBLabel> nameLabel;
    Ref<TLBLabel> priceLabel;
};

// Adds the picture, "商品名称" and "商品价格" to the cell's content view.
RowViews buildRow(SBTableViewCell& cell);
// "¥ " and the amount with two decimals, counted in decimals, of a positive number or numeric text; "暂无价格" for
// anything else.
std::string priceText(const Json& price);
// The white "相似商品" header of the similar goods section, with its red marker and bottom divider.
Ref<UIView> sectionHeader();
// "<slot>-<group>-0_<position>", the position counted from 1.
std::string recommendPosition(const std::string& boxid, const std::string& groupID, long position);
// The row's divider: none on a section's first row, else the base cell's, inset half a point.
void styleDivider(SBTableViewCell& cell, const NSIndexPath& indexPath);

}
