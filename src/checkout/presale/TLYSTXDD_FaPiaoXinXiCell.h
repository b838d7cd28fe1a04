#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIView;

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Main thread.
//
// The invoice: "暂不需要发票" (type 2), the VAT invoice (type 1), or the shop's or the joint invoice (type 0) with
// its kind, title and contents.
class TLYSTXDD_FaPiaoXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_FaPiaoXinXiCell, UITableViewCell)
public:
    // The detail's height (points) for the "invoiceUnionInfo" dictionary; the screen gives the row that + 44.
    static double getFaPiaoXinXiHeight(const Json& invoiceUnionInfo);

    void faPiaoXinXiCell(double height, const Json& neiRong, const std::string& biaoTi);

    Ref<UIView> viewBg_;
};
