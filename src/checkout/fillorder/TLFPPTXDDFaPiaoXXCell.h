#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// The invoice row of the fill orders: the server's one-line description, or type, title and content. Layout type
// 2 (energy subsidy) has no arrow.
class TLFPPTXDDFaPiaoXXCell : public UITableViewCell {
    TULO_OBJECT(TLFPPTXDDFaPiaoXXCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The "invoiceUnionInfo" dictionary.
    void faPiaoXXCell(double height, const Json& info, long type);
    void setHiddenArrow(bool hidden);

    Ref<UIView> bgView;
    Ref<UIView> whitePanel;
    Ref<UILabel> titleLabel;
    Ref<UILabel> typeLabel;
    Ref<UILabel> headLabel;
    Ref<UILabel> contextLabel;
    Ref<UILabel> descLabel;
    Ref<UIImageView> arrow;
};
