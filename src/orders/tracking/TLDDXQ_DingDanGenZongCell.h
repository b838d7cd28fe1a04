#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/AttributedLinkLabel.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

// An older history row for a typed tracking event: the text cut to five rows, with the mobile numbers in it as
// links, the date below, and a dot on a timeline (green for the newest event). A tapped number is called only
// when it makes a telephone URL, after the device checks and the system's question.
class TLDDXQ_DingDanGenZongCell : public UITableViewCell,
                                  public AttributedLinkLabelDelegate,
                                  public UIActionSheetDelegate {
    TULO_OBJECT(TLDDXQ_DingDanGenZongCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points.
    void dingDanGenZongCell(double height, const Ref<TLDDXQ_JBXX_O_OrderHistoriesModel>& model, bool isFirstRow);
    void attributedLabelDidSelectLinkWithPhoneNumber(
        AttributedLinkLabel& label, const std::string& phoneNumber) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex) override;

    Ref<UIView> viewBg;
    Ref<UIView> viewTimeLine;
    Ref<UIView> viewDot;
    Ref<TLBLabel> labDate;
    Ref<UIImageView> imgvLine;
    bool isFilled { false };
    Ref<AttributedLinkLabel> summaryLabel;
    std::string summaryText;
};
