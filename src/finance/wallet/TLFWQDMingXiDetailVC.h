#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBLabel;
class TLFJYMXDetailReq;
class UIColor;
class UIFont;

// A two-column list of titles and values: titles right-aligned against one common edge (at least leftMInWidth
// wide), values wrapping in the rest of the width up to numberOfLines lines. Rows whose value is empty or a single
// space are left out. setLabelList lays the rows out and makes the view as high as they are, 0 without rows.
class TLCWQDMXDetailFootV : public UIView {
    TULO_OBJECT(TLCWQDMXDetailFootV, UIView)
public:
    void setLabelList();
    // Column 0 is the titles, 1 the values; a row without a label changes nothing.
    void setColorForAndColorAndIndex(int column, const Ref<UIColor>& color, int index);
    void setFontForAndFontAndIndex(int column, const Ref<UIFont>& font, int index);

    std::vector<std::string> aryTitle;
    std::vector<std::string> aryContent;
    Ref<UIFont> fontTitle;
    Ref<UIFont> fontContent;
    Ref<UIColor> colorTitle;
    Ref<UIColor> colorContent;
    // 0: no limit.
    int numberOfLines { 0 };
    // Points.
    double leftMInWidth { 0 };
    double fltJG { 9 };
    double fltLineHeight { 5 };
    std::vector<Ref<TLBLabel>> maryLeftLab;
    std::vector<Ref<TLBLabel>> maryRightLab;

private:
    Ref<TLBLabel> label(const CGRect& frame, const std::string& text, const Ref<UIFont>& font,
        const Ref<UIColor>& color, NSTextAlignment alignment);
};

// One wallet trade: its amount in the header (red below zero) and the service's facts about it below. Main thread.
class TLFWQDMingXiDetailVC : public SBViewController {
    TULO_OBJECT(TLFWQDMingXiDetailVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initMainViews();
    void req_URL_JYMXDetail();
    void btnClickBack(UIControl& sender);
    // Shows a reply's pairs, the first one the amount.
    void showTradeDetail(const Json& pairs);

    long long intJYType { 0 };
    std::string strTradeNo;
    std::string strNavTitle;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPrice;
    Ref<TLCWQDMXDetailFootV> viewDetail;
    Ref<TLFJYMXDetailReq> reqJYDetail;
};
