#pragma once

#include "platform/ui/Forward.h"

#include <string>

// The grid both price cells share: lines of a title, a count ("x2") and an amount, 20 points high, and a leg
// block ("去程" or "返程") of four lines: adult fare, adult fees, child fare and child fuel.
namespace TLFJPPriceGrid {

struct Line {
    Ref<UILabel> title;
    Ref<UILabel> number;
    Ref<UILabel> price;

    void setHidden(bool isHidden) const;
};

struct LegBlock {
    Ref<UIView> view;
    Ref<UIView> contentView;
    Ref<UIImageView> icon;
    Ref<UILabel> title;
    Line adult;
    Line adultFees;
    Line child;
    Line childFuel;

    void setChildrenHidden(bool isHidden) const;
};

// A line at y in the view; count and amount start empty.
Line addLine(const Ref<UIView>& view, double y, const std::string& title);
// A 100-point leg block at y; its content view at y 20.
LegBlock addLegBlock(const Ref<UIView>& view, double y, bool isReturn);
// The 40-point insurance view at y: a separator at separatorY and the line "保险:" at lineY.
Ref<UIView> addInsuranceView(const Ref<UIView>& view, double y, double separatorY, double lineY, Line& line,
    Ref<UIImageView>* separator = nullptr);

std::string count(long number);
// "￥12.50/人" of a decimal text.
std::string perPerson(const std::string& amount);
std::string perCopy(const std::string& amount);

}
