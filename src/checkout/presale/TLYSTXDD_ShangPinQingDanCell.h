#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class UIControl;
class UIView;

// Told when the goods-list row is tapped.
class TLYSTXDD_ShangPinQingDanCellDelegate {
public:
    virtual ~TLYSTXDD_ShangPinQingDanCellDelegate() = default;
    virtual void enterShangPinQingDan() = 0;
};

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Main thread.
//
// The goods list: one goods with its picture and name, or the pictures of several in a strip (scrolling past four);
// a tap on the row, or on a picture of a scrolling strip, asks the delegate to open the goods list.
class TLYSTXDD_ShangPinQingDanCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_ShangPinQingDanCell, UITableViewCell)
public:
    // 80 with fewer than two goods, else a quarter of W - 55 plus 20.
    static double rowHeight(const Json& shopGoodsList);

    void ShangPinQingDanCell(double height, const Json& shopGoodsList);
    void enterShopList(UIControl& sender);

    Ref<UIView> viewBg_;
    WeakRef<TLYSTXDD_ShangPinQingDanCellDelegate> delegate;
};
