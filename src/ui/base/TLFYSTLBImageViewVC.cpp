#include "src/ui/base/TLFYSTLBImageViewVC.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <functional>

TULO_REGISTER_CLASS(TLFYSTLBImageViewVC)

namespace {

constexpr long imageRowCount = 8;
constexpr double avatarSide = 58;

double imageColumnWidth() { return (UIScreen::mainScreen()->bounds().size.width - 25) / 4; }

double imageColumnX(int column) { return 5 + column * (imageColumnWidth() + 5); }

Ref<UIColor> specimenPink() { return UIColor::colorWithRed(0.96, 0.6, 0.78, 1); }

Ref<TLBLabel> caption(const CGRect& frame, const std::string& text, double fontSize)
{
    auto label = TLBLabel::getWithFrame(frame, text, UIColor::blackColor(), UIFont::systemFontOfSize(fontSize));
    label->numberOfLines = 0;
    return label;
}

using ImageFactory = std::function<Ref<TLBImageView>(const CGRect&)>;

// Column by column: nothing but the default picture, the error picture, the sample, the sample scaled to fill.
void addSourceColumns(UIView& contentView, const ImageFactory& factory, const std::function<CGRect(int)>& frameOf,
    const std::function<CGRect(int)>& captionFrameOf, const std::string& captionText, double captionFont)
{
    for (int column = 0; column < 4; ++column) {
        auto imageView = factory(frameOf(column));
        switch (column) {
        case 0:
            imageView->setImageURL(TLFYSTLBImageViewVC::notPictureURL());
            break;
        case 1:
            imageView->setErrorImage(
                UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("close_gray", "png")));
            imageView->setImageURL(TLFYSTLBImageViewVC::failingPictureURL());
            break;
        default:
            imageView->setImageURL(TLFYSTLBImageViewVC::samplePictureURL());
            break;
        }
        contentView.addSubview(imageView);
        auto label = column == 3 ? caption(imageView->frame(), "UIViewContentModeScaleToFill", captionFont)
                                 : caption(captionFrameOf(column), captionText, captionFont);
        contentView.addSubview(label);
    }
}

}

std::string TLFYSTLBImageViewVC::notPictureURL() { return TLComUtilReqURL::getDefaultUrl() + "/specimen/page.html"; }

std::string TLFYSTLBImageViewVC::failingPictureURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/specimen/missing.png";
}

std::string TLFYSTLBImageViewVC::samplePictureURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/specimen/product.jpg";
}

void TLFYSTLBImageViewVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSTLBImageViewVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSTLBImageViewVC::initVariable() { }

void TLFYSTLBImageViewVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSTLBImageViewVC::initNavView()
{
    createNavBarViewWithTitle("TLBImageView");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSTLBImageViewVC>(), &TLFYSTLBImageViewVC::btnClickBack });
}

void TLFYSTLBImageViewVC::initMainViews() { createOrUpdateDefaultTableView(); }

void TLFYSTLBImageViewVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFYSTLBImageViewVC::btnImageClick(UIControl&) { }

long TLFYSTLBImageViewVC::tableViewNumberOfRowsInSection(UITableView&, long) { return imageRowCount; }

std::optional<CGFloat> TLFYSTLBImageViewVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return 40;
    if (indexPath.row() == 7)
        return 68;
    return 110;
}

Ref<UITableViewCell> TLFYSTLBImageViewVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(specimenPink());
    cell->contentView()->setBackgroundColor(specimenPink());
    auto& contentView = *cell->contentView();
    double width = imageColumnWidth();
    long row = indexPath.row();

    if (row == 0) {
        static const char* headings[] = { "显示默认图片", "显示错误图片", "下载成功", "不同的contentMode" };
        for (int column = 0; column < 4; ++column) {
            auto label = caption(CGRectMake(imageColumnX(column), 0, width, 40), headings[column], 14);
            label->setBackgroundColor(UIColor::whiteColor());
            label->setTextAlignment(NSTextAlignment::Center);
            contentView.addSubview(label);
        }
    } else if (row >= 1 && row <= 3) {
        static const char* captions[] = { "TypeI00", "TypeI10", "TypeI20" };
        ImageFactory factory = [row](const CGRect& frame) {
            if (row == 1)
                return TLBImageView::getTypeI00WithFrame(frame);
            if (row == 2)
                return TLBImageView::getTypeI10WithFrame(frame);
            return TLBImageView::getTypeI20WithFrame(frame);
        };
        addSourceColumns(
            contentView, factory, [width](int column) { return CGRectMake(imageColumnX(column), 5, width, 100); },
            [width](int column) { return CGRectMake(imageColumnX(column), 75, width, 30); }, captions[row - 1], 14);
    } else if (row >= 4 && row <= 6) {
        static const UIViewContentMode modes[]
            = { UIViewContentMode::ScaleAspectFit, UIViewContentMode::ScaleAspectFill, UIViewContentMode::Center };
        static const char* captions[] = { "TypeI20 UIViewContentModeScaleAspectFit",
            "TypeI20 UIViewContentModeScaleAspectFill", "TypeI20 UIViewContentModeCenter" };
        auto frame = CGRectMake(imageColumnX(3), 5, width, 100);
        auto imageView = TLBImageView::getTypeI20WithFrame(frame);
        imageView->setCommonContentMode(modes[row - 4]);
        imageView->setImageURL(samplePictureURL());
        if (row == 6)
            imageView->addTarget({ self<TLFYSTLBImageViewVC>(), &TLFYSTLBImageViewVC::btnImageClick });
        contentView.addSubview(imageView);
        auto label = caption(frame, captions[row - 4], 14);
        if (row == 4)
            label->setBackgroundColor(UIColor::clearColor());
        contentView.addSubview(label);
    } else if (row == 7) {
        auto frameOf = [width](int column) {
            return CGRectMake(imageColumnX(column) + (width - avatarSide) / 2, 5, avatarSide, avatarSide);
        };
        addSourceColumns(
            contentView, [](const CGRect& frame) { return TLBImageView::getTypeI30WithFrame(frame); }, frameOf,
            [frameOf](int column) {
                auto frame = frameOf(column);
                return CGRectMake(frame.origin.x, 33, avatarSide, 30);
            },
            "TypeI30", 12);
    }
    return cell;
}
