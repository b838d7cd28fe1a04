#pragma once

#include "src/product/TLFPTGDGoodsBigImageCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"

// The full-screen goods picture browser: pages of zoomable pictures on black with a "current/total" counter. A
// single tap on a picture pops it.
class TLFPTGDGoodsBigImageVC : public SBViewController,
                               public UICollectionViewDataSource,
                               public UICollectionViewDelegate,
                               public TLDPTGDGoodsBigImageCellDelegate {
    TULO_OBJECT(TLFPTGDGoodsBigImageVC, SBViewController)
public:
    // Keeps the URL texts and the page to start on; nothing is built until the view loads.
    void initWithImageUrlAry(const Json& images, long long index);

    void viewDidLoad() override;
    // Hides the tab bar.
    void viewDidAppear(bool animated) override;
    void initViews();

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void tapHiddenPhotoView() override;

    Json aryData_;
    long long intPage_ { 0 };
    Ref<UICollectionView> collectionView_;
    Ref<TLBLabel> labPage_;

private:
    size_t imageCount() const { return aryData_.is_array() ? aryData_.size() : 0; }
};
