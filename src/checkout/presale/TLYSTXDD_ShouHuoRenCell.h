#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Main thread.
//
// The consignee: name and mobile, the full address (a default one behind blanks under a red "默认" badge), or
// "请先填写收货地址" when the address lacks its parts.
class TLYSTXDD_ShouHuoRenCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_ShouHuoRenCell, UITableViewCell)
public:
    // The address part's height (points): the measured full address + 64 when province, city and district are
    // all given, else 0. The screen gives the row that + 44, or 88 for 0.
    static double getShouHuoRenHeight(const Json& address);
    // The blanks that keep a default address clear of its badge.
    static std::string defaultPrefix();

    void shouHuoRenCell(double height, const Json& neiRong, const std::string& biaoTi);

    Ref<UIView> viewBg_;
    Ref<UILabel> labBiaoTi_;
    Ref<UIImageView> imgvLine_;
    Ref<UIImageView> imgvJianTou_;
    Ref<UILabel> labNoAddress_;
    Ref<UILabel> labNameAndMobile_;
    Ref<UILabel> labXXAddress_;
    // The "默认" badge of a default address; nullptr otherwise.
    Ref<UILabel> labDefault_;
};
