#pragma once

#include "platform/ui/UITableViewCell.h"

class TLOrderListItem;
class TLWodeDianYingPiaoXinXiView;
class UIColor;

// A table row holding one ticket card of today. Main thread.
class TLTodayMyMovieCell : public UITableViewCell {
    TULO_OBJECT(TLTodayMyMovieCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the card; answers its height in points.
    double setContent(const Ref<TLOrderListItem>& order);
    void setBackgroundViewColor(const Ref<UIColor>& color);

    Ref<TLWodeDianYingPiaoXinXiView> movieDetailView;
};
