#pragma once

#include "platform/ui/UIView.h"

class TLOrderListItem;
class UIColor;
class UIImageView;
class UILabel;

// The card of a ticket whose show is today: the cinema as a heading, film, showtime, hall and seats in labelled
// rows, and a tear-off foot with the exchange code. It sizes its own height to its content; everything comes from
// the order's first product line. Main thread.
class TLWodeDianYingPiaoXinXiView : public UIView {
    TULO_OBJECT(TLWodeDianYingPiaoXinXiView, UIView)
public:
    // Hosts pass their x, y 0, the screen width and 220.
    void initWithFrame(const CGRect& frame) override;
    // Keeps the order, fills the card and sets the card's height to the bottom of its foot.
    void setContent(const Ref<TLOrderListItem>& order);
    // The card has nothing that takes a background colour.
    void setBackgroundViewColor(const Ref<UIColor>&) { }

    Ref<TLOrderListItem> order;
    Ref<UIImageView> backImageView;
    Ref<UILabel> titleLabel;
    Ref<UILabel> nameLabel;
    Ref<UILabel> timeLabel;
    Ref<UILabel> addressLabel;
    Ref<UILabel> numberLabel;
    Ref<UILabel> duiHuanMa;
    Ref<UIView> footView;
    Ref<UILabel> partnerNameLabel;

private:
    void createView();

    // The row images that hold the labels of the same names.
    Ref<UIImageView> _nameRow;
    Ref<UIImageView> _timeRow;
    Ref<UIImageView> _addressRow;
    Ref<UIImageView> _numberRow;
    Ref<UIImageView> _codeRow;
};
