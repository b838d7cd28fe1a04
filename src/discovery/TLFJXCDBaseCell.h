#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBImageView;
class UIImage;

// The base of the trend-shop cells: the dark page around a white card inset 10 points on each side, drawn in
// slices (0 top, 1 bottom, 2 middle). The bottom slice's picture is put in place by the next drawing pass.
class TLFJXCDBaseCell : public UITableViewCell {
    TULO_OBJECT(TLFJXCDBaseCell, UITableViewCell)
public:
    enum : long { backgroundTop = 0, backgroundBottom = 1, backgroundMiddle = 2 };

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    virtual void createView();
    void layoutSubviews() override;
    void setFrame(const CGRect& frame) override;
    void drawRect(const CGRect& rect) override;
    void setEnumCellBackGroundStyle(long style);
    long enumCellBackGroundStyle() const { return _enumCellBackGroundStyle; }

    Ref<TLBImageView> imgvBackGround() const { return _imgvBackGround.lock(); }
    Ref<UIImage> imgBackGround;

private:
    long _enumCellBackGroundStyle { -1 };
    WeakRef<TLBImageView> _imgvBackGround;
};
