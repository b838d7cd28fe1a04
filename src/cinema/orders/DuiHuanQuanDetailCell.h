#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class TLBLabel;
class TLLsitLabel;
class TLProductitem;
class UILabel;

// The voucher block of a voucher order: name, cinema, validity, phone, the codes it has, and the count. Its height
// follows the lines. Main thread.
class DuiHuanQuanDetailCell : public UITableViewCell {
    TULO_OBJECT(DuiHuanQuanDetailCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the block from the order's first product line and its phone number and fits the height.
    void senContentyingPiaoInfo(const TLProductitem& line, const std::string& phone);
    // True for nothing, null, "" and " ".
    static bool isempty(const Json& value);
    static Ref<UILabel> creatLableWithFrame(const CGRect& frame, double fontSize, const std::string& title);

    Ref<UILabel> movieTitleLabel;
    Ref<TLLsitLabel> listLabel;
    Ref<UILabel> numbersLabel;
};
