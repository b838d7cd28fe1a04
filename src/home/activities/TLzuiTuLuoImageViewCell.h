#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBImageView;

// The banner row of the brand-selection page (screen width × 115 / 320 high): a picture, and over it a red panel
// with a big and a small title that the page shows in title mode. What it shows is the page's choice.
class TLzuiTuLuoImageViewCell : public UITableViewCell {
    TULO_OBJECT(TLzuiTuLuoImageViewCell, UITableViewCell)
public:
    static double rowHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBImageView> zuiTuLuoImage;
    Ref<UIView> backGroundImage;
    Ref<UILabel> bigTitle;
    Ref<UILabel> smallTitle;
};
