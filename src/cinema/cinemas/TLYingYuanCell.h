#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMultipleTextLabel;
class TLYingYuanListItem;
class UIImageView;

// A cinema of the cinema lists: its name with the distance at the right, the address on as many lines as it needs,
// and below it the marks of its service and projection codes, absent marks taking no room. Main thread.
class TLYingYuanCell : public UITableViewCell {
    TULO_OBJECT(TLYingYuanCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The caller shows or hides the distance first: the name's width follows it.
    void setcontent(const Ref<TLYingYuanListItem>& cinema);

    Ref<TLBLabel> mTitleLabel;
    Ref<TLBLabel> contentLabel;
    Ref<TLMultipleTextLabel> distanceLabel;
    Ref<TLBImageView> fullKingIV;
    Ref<TLBImageView> couponIV;
    Ref<TLBImageView> movie3D;
    Ref<TLBImageView> imaxIV;
    Ref<UIImageView> imageLine;
};
