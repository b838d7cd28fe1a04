/*
 * Shows the pictures of one customer review as full-screen pages, with a panel below for grade,
 * attributes, text and a page counter. The controller copies the picture list out of the model
 * into maryData, which feeds the collection view, and hands the model to the panel. Scrolling
 * comes back through scrollViewDidScroll to setPage, which moves the counter. The model has to be
 * set before the page, because the counter takes its total from the model held by the panel. A tap
 * on the page or on the close button pops the controller.
 */
#include "src/product/TLFPTGDPJImgBrowserVC.h"

#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLMPTGDOrderShow.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBCollectionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDPJImgBrowserCell)
TULO_REGISTER_CLASS(TLFPTGDPJImgBrowserBottomView)
TULO_REGISTER_CLASS(TLFPTGDPJImgBrowserVC, TULO_PROPERTY(modelOrderShow), TULO_PROPERTY(page))

namespace {

// Used for both registering and dequeuing the cell; the two have to agree.
constexpr const char* browserCellIdentifier = "TLFPTGDPJImgBrowserCell";
constexpr double browserPanelHeight = 100; // Points.

}

void TLFPTGDPJImgBrowserCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::blackColor());
    imgMain = TLBImageView::getWithFrame(bounds());
    // Lets touches reach whatever sits inside the picture view, such as a view added by setModel.
    imgMain->userInteractionEnabled = true;
    imgMain->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgMain->setIsShowLoading(true);
    imgMain->setIsShowPlaceholderImg(false);
    imgMain->setPlaceholderImage(nullptr);
    imgMain->setErrorImage(UIImage::imageNamed("common_logo_320_hui"));
    contentView()->addSubview(imgMain);
}

void TLFPTGDPJImgBrowserCell::cleanMainCellSubViews()
{
    // Cells are reused: a load still running for the previous page could otherwise put its picture
    // on this one.
    imgMain->cancelCurrentImageLoad();
    imgMain->clearImage();
    // Walks a copy, because removing a subview changes the list being read. The picture view's own
    // button is spared; views added by setModel go.
    for (auto& subview : std::vector<Ref<UIView>>(imgMain->subviews())) {
        if (subview != imgMain->btn())
            subview->removeFromSuperview();
    }
}

// Accepts a ready view, an image, a JSON object holding a picture, or a JSON string. The cell is
// emptied first, so an entry of another kind leaves a black page and not the previous picture.
void TLFPTGDPJImgBrowserCell::setModel(const Value& entry)
{
    cleanMainCellSubViews();
    if (auto view = entry.objectAs<UIView>()) {
        // The view may still hang in another cell that showed it earlier, so it is taken out of
        // there first.
        view->removeFromSuperview();
        imgMain->addSubview(view);
        return;
    }
    if (entry.objectAs<UIImage>()) {
        setImageWithData(entry, nullptr);
        return;
    }
    if (const auto* json = entry.json()) {
        // The object is reduced to its address and then treated like a plain string entry.
        if (json->is_object())
            setImageWithData(Value(TLMPTGDPicture::pictureUrl(*json)), nullptr);
        else if (json->is_string())
            setImageWithData(entry, nullptr);
    }
}

void TLFPTGDPJImgBrowserCell::setImageWithData(const Value& entry, const Ref<UIImage>& placeholder)
{
    if (auto image = entry.objectAs<UIImage>()) {
        imgMain->setImage(image);
        return;
    }
    const auto* json = entry.json();
    if (!json || !json->is_string())
        return;
    auto text = json->get<std::string>();
    // A test for the beginning of the text, so https addresses match too. Other text is taken as
    // the name of a bundled image.
    if (text.rfind("http", 0) == 0) {
        imgMain->setImageURL(text);
        return;
    }
    // Empty text skips the lookup and gets the placeholder, as does a name that finds no image.
    // setModel passes null for it, so the page then stays without a picture.
    auto named = text.empty() ? nullptr : UIImage::imageNamed(text);
    imgMain->setImage(named ? named : placeholder);
}

void TLFPTGDPJImgBrowserBottomView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    double width = frame.size.width;
    viewStar = std::make_shared<TLStarView>();
    viewStar->initWithFrame(
        CGRectMake(10, 8, 50, 10), CGSizeMake(10, 10), "x1", "x3", 5, 5, [](long long, TLStarView&) {});
    viewStar->userInteractionEnabled = false;
    addSubview(viewStar);
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    // One line's height is measured from sample text, since the label is still empty at this
    // point.
    double attrHeight = TextMetrics::sizeWithFont("测试", UIFont::systemFontOfSize(11)).height;
    labAttr = TLBLabel::getWithFrame(CGRectMake(10, CGRectGetMaxY(viewStar->frame()) + 8, width - 70, attrHeight), "",
        grey, UIFont::systemFontOfSize(11));
    addSubview(labAttr);
    double textTop = CGRectGetMaxY(labAttr->frame());
    textAppraise = TLBTextView::getWithFrame(
        CGRectMake(10, textTop, width - 20, frame.size.height - textTop - 10), WeakRef<UITextViewDelegate>(), "");
    // Not editable, but still a scrolling view, so a review longer than the panel can be read to
    // its end.
    textAppraise->setEditable(false);
    textAppraise->setBackgroundColor(UIColor::clearColor());
    textAppraise->setFont(UIFont::systemFontOfSize(12));
    textAppraise->setTextColor(UIColor::whiteColor());
    textAppraise->showsVerticalScrollIndicator = true;
    addSubview(textAppraise);
    double counterHeight = TextMetrics::sizeWithFont("测试", UIFont::systemFontOfSize(14)).height;
    labPageControl = TLBLabel::getWithFrame(CGRectMake(width - 120, 10, 100, counterHeight), "", grey,
        UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    addSubview(labPageControl);
}

// A null model empties the attributes, the stars and the text. The counter is left alone until
// updatePage is called.
void TLFPTGDPJImgBrowserBottomView::setModelOrderShow(const Ref<TLMPTGDOrderShow>& model)
{
    modelOrderShow = model;
    labAttr->setText(model ? model->goodsAttr : std::string());
    viewStar->resetSelectIndex(model ? JsonDescription::intValue(Json(model->appraiseGrade)) : 0);
    textAppraise->setText(model ? model->summary : std::string());
}

void TLFPTGDPJImgBrowserBottomView::updatePage(long long page)
{
    // Without a model, or with pictures that are not an array, the total is 0 and page 0 reads
    // "1/0".
    auto count
        = modelOrderShow && modelOrderShow->showPicturesArray.is_array() ? modelOrderShow->showPicturesArray.size() : 0;
    // Pages count from 0 inside and from 1 on screen: page 2 of 5 pictures reads "3/5".
    labPageControl->setText(std::to_string(page + 1) + "/" + std::to_string(count));
}

Ref<UICollectionView> TLFPTGDPJImgBrowserVC::clcImageBrowser()
{
    if (_clcImageBrowser)
        return _clcImageBrowser;
    auto screen = CGSizeMake(ControlStyle::screenWidth(), ControlStyle::screenHeight());
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // Items as wide as the list, with no spacing, make one page exactly one screen width. Paging,
    // the opening offset and the position worked out in scrollViewDidScroll depend on that.
    layout->setItemSize(screen);
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    // The controller is passed in as the list's handler, so its item count, cell and scroll
    // methods below serve this list.
    _clcImageBrowser = TLBCollectionView::getWithFrame(CGRectMake(0, 0, screen.width, screen.height),
        std::static_pointer_cast<NSObject>(self<TLFPTGDPJImgBrowserVC>()), layout);
    _clcImageBrowser->pagingEnabled = true;
    _clcImageBrowser->showsHorizontalScrollIndicator = false;
    _clcImageBrowser->showsVerticalScrollIndicator = false;
    _clcImageBrowser->setBackgroundColor(UIColor::blackColor());
    _clcImageBrowser->registerClass<TLFPTGDPJImgBrowserCell>(browserCellIdentifier);
    return _clcImageBrowser;
}

Ref<TLFPTGDPJImgBrowserBottomView> TLFPTGDPJImgBrowserVC::viewBottom()
{
    if (!_viewBottom) {
        double width = ControlStyle::screenWidth();
        _viewBottom = TLBView::getWithFrame<TLFPTGDPJImgBrowserBottomView>(
            CGRectMake(0, ControlStyle::screenHeight() - browserPanelHeight, width, browserPanelHeight));
    }
    return _viewBottom;
}

void TLFPTGDPJImgBrowserVC::setModelOrderShow(const Ref<TLMPTGDOrderShow>& model)
{
    modelOrderShow = model;
    // Anything but an array becomes an empty list, so the size and index reads further down have
    // an array to work on. It is set before reloadData, which makes the list ask for the new
    // count.
    maryData = model && model->showPicturesArray.is_array() ? model->showPicturesArray : Json::array();
    viewBottom()->setModelOrderShow(model);
    clcImageBrowser()->reloadData();
}

// Changes the stored page and the counter but does not scroll; viewDidLoad turns the page into an
// offset once.
void TLFPTGDPJImgBrowserVC::setPage(long long value)
{
    page = value;
    viewBottom()->updatePage(value);
}

void TLFPTGDPJImgBrowserVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Openers may have set the model and page by key, which stores them without showing them.
    setModelOrderShow(modelOrderShow);
    setPage(page);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPTGDPJImgBrowserVC>(), &TLFPTGDPJImgBrowserVC::tapClick);
    view()->addGestureRecognizer(tap);
    // The order of adding is the stacking order: the list at the bottom, the panel over it and the
    // close button on top, where it can be seen and hit.
    auto list = clcImageBrowser();
    view()->addSubview(list);
    view()->addSubview(viewBottom());
    // A tap anywhere leaves, which nothing on the black page tells: its 关闭 does.
    auto close = TLBButton::getWithFrame(
        CGRectMake(10, 20, 60, 44), TLBControlAction { self<TLFPTGDPJImgBrowserVC>(), &TLFPTGDPJImgBrowserVC::closeClick });
    close->setTitle("关闭", UIControlState::Normal);
    close->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    close->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    view()->addSubview(close);
    // The list needs its content laid out before it can be moved to a later page. Page 2 on a
    // 320-point screen means an offset of 640.
    list->layoutIfNeeded();
    list->setContentOffset(CGPointMake(static_cast<double>(page) * ControlStyle::screenWidth(), 0));
}

void TLFPTGDPJImgBrowserVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Done on each appearance and not once at load, so it also applies when the page comes back
    // from under another one.
    TLBUITools::showBottomView(false);
}

void TLFPTGDPJImgBrowserVC::tapClick(UIGestureRecognizer&)
{
    // Holds the controller until the method ends, since popping may drop the navigation stack's
    // reference to it.
    auto protectedSelf = self<TLFPTGDPJImgBrowserVC>();
    // Once: the tap that pressed 关闭 reaches the page's tap too, and must not take the page under it away.
    if (auto navigation = navigationController(); navigation && navigation->topViewController() == protectedSelf)
        navigation->popViewControllerAnimated(true);
}

void TLFPTGDPJImgBrowserVC::closeClick(UIControl&)
{
    auto protectedSelf = self<TLFPTGDPJImgBrowserVC>();
    // The same check as in tapClick, so whichever of the two runs second finds another controller
    // on top and pops nothing.
    if (auto navigation = navigationController(); navigation && navigation->topViewController() == protectedSelf)
        navigation->popViewControllerAnimated(true);
}

long TLFPTGDPJImgBrowserVC::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(maryData.size());
}

Ref<UICollectionViewCell> TLFPTGDPJImgBrowserVC::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDPJImgBrowserCell>(
        view.dequeueReusableCellWithReuseIdentifier(browserCellIdentifier, indexPath));
    auto index = static_cast<size_t>(indexPath.item());
    // The index is checked against the current list. The entries come from JSON, so here setModel
    // gets an object or a string and not a ready view or image.
    if (cell && index < maryData.size())
        cell->setModel(Value(maryData[index]));
    return cell;
}

void TLFPTGDPJImgBrowserVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = ControlStyle::screenWidth();
    // An empty list keeps the page it was given, and a width of 0 would make the division below
    // meaningless.
    if (maryData.empty() || width <= 0)
        return;
    double position = scrollView.contentOffset().x / width;
    // Only a list at rest on a page moves the counter.
    if (position == std::floor(position) && position >= 0)
        setPage(static_cast<long long>(position));
}
