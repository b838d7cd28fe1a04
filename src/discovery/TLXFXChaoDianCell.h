#pragma once

#include "src/discovery/TLXFXBaseCell.h"

class TLBImageView;
class TLXFXChaoDianModel;

// The trend-shop block: the latest photo post as a card beside its picture. The link and any touch on the row
// open the trend-shop feed.
class TLXFXChaoDianCell : public TLXFXBaseCell {
    TULO_OBJECT(TLXFXChaoDianCell, TLXFXBaseCell)
public:
    // The referrer the feed is opened with.
    static constexpr const char* feedReferrer = "惊喜:新发现:频道列表";

    void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC) override;
    void setModel(const Ref<SBModel>& model) override;
    void ctrlClicked(UIControl& sender) override;
    // Pushes the trend-shop feed on the tab's navigation controller.
    static void openFeed(const Ref<SBViewController>& from);

    Ref<TLXFXChaoDianModel> modelChaoDian;
    Ref<TLBImageView> imageH;
    Ref<TLBImageView> imageV;
    Ref<UILabel> labName;
    Ref<UILabel> labTime;
    Ref<UILabel> labNeiRong;
    Ref<UILabel> labNumberOne;
    Ref<UILabel> labNumberTwo;
};
