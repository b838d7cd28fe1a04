#pragma once

#include "src/product/Forward.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

class TLMPTGDOrderShow;
class TLStarView;

// One page of the review picture browser: a picture filling it on black.
class TLFPTGDPJImgBrowserCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDPJImgBrowserCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    // A picture entry: a dictionary (its "pictureUrl"), an address or bundle image name, an image or a view.
    void setModel(const Value& entry);
    void cleanMainCellSubViews();
    // An address starting "http" loads; another text names a bundle image, or the placeholder shows.
    void setImageWithData(const Value& entry, const Ref<UIImage>& placeholder);

    Ref<TLBImageView> imgMain;
};

// The panel under the pictures: the review's stars, the bought item, the text and the page counter.
class TLFPTGDPJImgBrowserBottomView : public TLBView {
    TULO_OBJECT(TLFPTGDPJImgBrowserBottomView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setModelOrderShow(const Ref<TLMPTGDOrderShow>& model);
    // Shows "page + 1 / pictures" (the page 0-based).
    void updatePage(long long page);

    Ref<TLMPTGDOrderShow> modelOrderShow;
    Ref<TLStarView> viewStar;
    Ref<TLBLabel> labAttr;
    Ref<TLBTextView> textAppraise;
    Ref<TLBLabel> labPageControl;
};

// The pictures of one review full screen, swiped sideways, over a panel with the review; a tap closes it.
// Openers set modelOrderShow (by key too) and page before pushing it.
class TLFPTGDPJImgBrowserVC : public SBViewController,
                              public UICollectionViewDataSource,
                              public UICollectionViewDelegate {
    TULO_OBJECT(TLFPTGDPJImgBrowserVC, SBViewController)
public:
    // Takes the model's pictures and hands the model to the panel; may come before the view loads.
    void setModelOrderShow(const Ref<TLMPTGDOrderShow>& model);
    void setPage(long long page);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void tapClick(UIGestureRecognizer& sender);
    void closeClick(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // The paging picture list and the panel, made on first use.
    Ref<UICollectionView> clcImageBrowser();
    Ref<TLFPTGDPJImgBrowserBottomView> viewBottom();

    Ref<TLMPTGDOrderShow> modelOrderShow;
    long long page { 0 };
    Json maryData = Json::array();

private:
    Ref<UICollectionView> _clcImageBrowser;
    Ref<TLFPTGDPJImgBrowserBottomView> _viewBottom;
};
