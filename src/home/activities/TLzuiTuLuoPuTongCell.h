#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLBImageView;
class TLBLabel;
class UIButton;

// An ordinary goods row of the brand-selection page, 190 high: picture and badge, name, long description,
// savings, price, list price and the favourite heart, whose tap the page handles through `favorite`.
class TLzuiTuLuoPuTongCell : public UITableViewCell {
    TULO_OBJECT(TLzuiTuLuoPuTongCell, UITableViewCell)
public:
    static constexpr double height = 190;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the row from ordinary goods ("goodType" 0 or 2); other goods leave it as it was. The heart is on only
    // for a logged-in user whose favourite it is.
    void setdataWithDict(const Json& goods);
    void collectButtonPressed(UIControl& sender);

    Ref<TLBImageView> goodImageView;
    Ref<UILabel> imageLabel;
    Ref<TLBLabel> goodNameLabel;
    Ref<UILabel> adNameLabel;
    Ref<UILabel> explainLabel;
    Ref<UILabel> nowLabel;
    Ref<UILabel> originalLabel;
    Ref<UIView> lineImageView;
    Ref<UIButton> collectButton;
    // Set by the page when it makes the row; holds the page and the row weakly.
    std::function<void()> favorite;
};
