#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;

// The empty-state row above the recommendations: the owner's picture (80 × 80) with its tip below, centred in
// the height intCellHeight. Main thread.
class TLFRecommendEmpty : public TLBTableViewCell {
    TULO_OBJECT(TLFRecommendEmpty, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFRecommendEmpty";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Centres picture and tip in that many points. The tip is as high as one line of the 14-point font.
    void setIntCellHeight(long height);
    long intCellHeight() const { return _intCellHeight; }
    // A picture of the bundle; none for "".
    void setStrEmptyImagePath(const std::string& name);
    const std::string& strEmptyImagePath() const { return _strEmptyImagePath; }
    void setStrEmptyTip(const std::string& tip);
    const std::string& strEmptyTip() const { return _strEmptyTip; }

    Ref<TLBLabel> labNoOrder;
    Ref<TLBImageView> imgvIcon;

private:
    long _intCellHeight { 0 };
    std::string _strEmptyImagePath;
    std::string _strEmptyTip;
};
