#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>
#include <utility>
#include <vector>

class UIImageView;
class UILabel;
class UIView;

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Missing keys read as empty
// texts and amounts as 0; amounts are decimal, shown to two places. Main thread.
//
// The amounts: the deposit total with the piece count, the freight unless negative, and the promotion, red-coupon
// and balance deductions above 0.
class TLYSTXDD_YingFuZongELieBiaoCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_YingFuZongELieBiaoCell, UITableViewCell)
public:
    static double getYingFuZongELieBiaoHeight(const Json& orderDetail);

    void yingFuZongELieBiaoCell(double height, const Json& neiRong);

    Ref<UIView> viewBg_;
    // The shown lines' captions and values, in order.
    std::vector<std::pair<Ref<UILabel>, Ref<UILabel>>> lines;
};
