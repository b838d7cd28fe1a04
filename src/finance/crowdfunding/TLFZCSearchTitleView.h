#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"

#include <string>
#include <vector>

class TLBLabel;
class UIControl;
class UIImageView;

class TLFZCSearchTitleViewDelegate {
public:
    virtual ~TLFZCSearchTitleViewDelegate() = default;
    // A column was touched: its drop-down opens or closes.
    virtual void selectForIndex(long index, bool isOpen) = 0;
};

// The title row of the crowdfunding filter strip: one column per filter list with its current entry and an arrow.
// The column of the last choice is red; a touched column opens (its control selected) and every other one closes.
// Main thread.
class TLFZCSearchTitleView : public UIScrollView {
    TULO_OBJECT(TLFZCSearchTitleView, UIScrollView)
public:
    // The first entry of each list ({"typeNo", "typeName"}).
    void initWithFrame(const CGRect& frame, const Json& titles);

    void setTitleForSelect(const Json& entry, long index);
    void reSetCurrentBtnState(long index);
    // The code of the chosen column's entry; "" before any choice.
    std::string getCurrentSelectStr() const;
    long getCurrentSelectIndex() const { return intSelectIndex_; }
    void setSelect(UIControl& control);
    void resetFrameByIndex(long index);
    void btnTouchDownClick(UIControl& control);
    void btnClick(UIControl&) { }

    WeakRef<TLFZCSearchTitleViewDelegate> delegateTitle;
    std::string strSearchAllName;
    Json maryTitle_ = Json::array();
    std::vector<Ref<TLBLabel>> maryLabel_;
    std::vector<Ref<UIImageView>> maryImageV_;
    std::vector<Ref<UIControl>> maryCtrol_;
    long intSelectIndex_ { -1 };

private:
    void setArrow(long index, bool isOpen);
    void markChosen(long index, bool isChosen);
    double slotWidth() const;
};
