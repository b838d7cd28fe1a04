#pragma once

#include "src/chat/screens/TLCZXKFBroseImageView.h"
#include "src/ui/base/SBViewController.h"

#include <vector>

class TLFZXKFPictureFootBar;
class TLFZXKFXiangCeImageModel;
class UIControl;

// The full-screen preview of the picker's pictures: pages through them, ticks or unticks the one shown (at most 9
// ticked; the items are the grid's own, so the grid sees the change) and hands the ticked ones to the picker's
// album list, which saves them and closes the picker. Main thread.
class TLFZXKFBroseImgvVC final : public SBViewController, public TLFBroseImageViewDelegate {
    TULO_OBJECT(TLFZXKFBroseImgvVC, SBViewController)
public:
    static constexpr long maximumTicked = 9;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightButtonClick(UIControl& sender);
    void btnSendClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    long numberOfBroseImageView(TLCZXKFBroseImageView& browser) override;
    std::optional<Ref<ALAsset>> imageAlsetUrl(TLCZXKFBroseImageView& browser, long index) override;
    void currentImageShow(long index) override;

    std::vector<Ref<TLFZXKFXiangCeImageModel>> maryImgvUrl;
    long intStarIndex { 0 };
    Ref<TLCZXKFBroseImageView> viewBrose;
    Ref<TLFZXKFPictureFootBar> viewFoot;
    long intSelectCount { 0 };

private:
    void setTitleForIndex(long index);
    void setTickPicture(long index);
};
