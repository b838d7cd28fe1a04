#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/AttributedLinkLabel.h"
#include "platform/ui/UIView.h"

class TLBLabel;

// The timeline marker of a history row: a grey line through the row and a dot on it; the newest entry's dot is
// green and its line starts below the dot, the oldest entry's line ends at its dot.
class TLFDDGZCellItem : public UIView {
    TULO_OBJECT(TLFDDGZCellItem, UIView)
public:
    void drawRect(const CGRect& rect) override;

    // 0 middle, 1 newest, 2 oldest.
    unsigned long type { 0 };
};

// One tracking event on the timeline: its text, with every telephone number in it a link that goes to DDXQBlock,
// and its time. Data: one element of the reply's "orderHistories".
class TLFDDGZ_DingDanXinXiCell : public TLFTableViewCell, public AttributedLinkLabelDelegate {
    TULO_OBJECT(TLFDDGZ_DingDanXinXiCell, TLFTableViewCell)
public:
    // 0 unless both "orderHistoryInfo" and "orderHistoryTime" are non-empty texts; else the two texts' heights
    // within the screen width less 64.5 (13 and 11 points, rounded up) plus 27.
    static double getCellHeight(const Json& data);

    using TLFTableViewCell::setupCell;
    void setupCell(const Json& data, double height) override;
    // 0 middle, 1 newest, 2 oldest; set before setupCell.
    void setCellType(long type) override;
    void attributedLabelDidSelectLinkWithPhoneNumber(
        AttributedLinkLabel& label, const std::string& phoneNumber) override;

    Ref<UIView> viewLine;
    Ref<TLFDDGZCellItem> itemProg;
    unsigned long cellType { 0 };
    Ref<AttributedLinkLabel> labInfo;
    Ref<TLBLabel> labTime;
    Ref<UIColor> textColor;
};
