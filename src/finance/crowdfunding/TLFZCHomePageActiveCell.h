#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"

#include <string>
#include <vector>

class TLBImageView;
class TLFZCHomePageAdDetailModel;
class TLFZCHomePageAdItemModel;
class UIGestureRecognizer;

// The crowdfunding activity block: a tall picture on the left ("030"), two on the right ("040" above, "050"
// below). The crowdfunding home shows its activity row (setContent); the finance centre's featured page hands its
// own positions (setAryZCAd), which a tap searches first. A tap reports the first item of its position and is
// tracked as "广告N". Main thread.
class TLFZCHomePageActiveCell : public TLFZCHomePageBaseCell {
    TULO_OBJECT(TLFZCHomePageActiveCell, TLFZCHomePageBaseCell)
public:
    void initSubviews() override;
    void setContent(const Ref<NSObject>& model) override;
    void setAryZCAd(const std::vector<Ref<TLFZCHomePageAdItemModel>>& positions);
    void setContentWithAry(const std::vector<Ref<TLFZCHomePageAdItemModel>>& positions);
    // The first item of the first position with the code: in aryZCAd when it has positions, then in the model's.
    Ref<TLFZCHomePageAdDetailModel> getDetailModelByLocation(const std::string& location) const;
    void tapClick(UIGestureRecognizer& recognizer);

    Ref<TLFZCHomePageAdItemModel> model;
    std::vector<Ref<TLFZCHomePageAdItemModel>> aryZCAd;
    Ref<TLBImageView> imgvLeft;
    Ref<TLBImageView> imgvRightTop;
    Ref<TLBImageView> imgvRightBottom;
};
