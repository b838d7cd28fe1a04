#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIView.h"

class TLBImageView;

// The service promises of the brand-selection page: three columns of icon, title and short text; a column
// with an explanation opens it.
class TLzuiTuLuoFuWuView : public UIView {
    TULO_OBJECT(TLzuiTuLuoFuWuView, UIView)
public:
    // Sizes itself to the screen width, 51 high.
    void initWithFrame(const CGRect& frame) override;
    // Fills the columns from the first three entries.
    void setData(const Json& entries);
    void ButtonPressed(UIControl& sender);

    Ref<UILabel> biaoGanZhuLabel;
    Ref<UILabel> biaoGanFuLabel;
    Ref<UILabel> FuWuZhuLabel;
    Ref<UILabel> FuWuFuLabel;
    Ref<UILabel> baoZhangZhuLabel;
    Ref<UILabel> baoZhangFuLabel;
    Ref<TLBImageView> biaoGanZhuImageView;
    Ref<TLBImageView> biaoGanFuImageView;
    Ref<TLBImageView> FuWuZhuImageView;
    Json dataArray = Json::array();
};

// The row that holds the service view, 51 high.
class TLzuiTuLuoFuWuCell : public UITableViewCell {
    TULO_OBJECT(TLzuiTuLuoFuWuCell, UITableViewCell)
public:
    static constexpr double height = 51;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setDataWithArray(const Json& entries);

    Ref<TLzuiTuLuoFuWuView> fuWuView;
};
