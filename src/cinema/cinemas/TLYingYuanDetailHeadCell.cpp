/*
 * Shows a cinema's name and address with a map and a phone icon, and reports which icon was
 * tapped. createHeaderView builds the views once, and setcontent fills in the texts and fits the
 * heights to the address. Both icons share one handler, gestureTap, which passes the tapped view's
 * tag to the delegate.
 */
#include "src/cinema/cinemas/TLYingYuanDetailHeadCell.h"

#include "src/cinema/api/TLYingYuanDetailModel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLYingYuanDetailHeadCell)

void TLYingYuanDetailHeadCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    createHeaderView();
}

void TLYingYuanDetailHeadCell::createHeaderView()
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    headerView = TLBImageView::getWithFrame(CGRectMake(0, 0, width, 134));
    headerView->setBackgroundColor(UIColor::clearColor());
    // Image views take no touches by default, and a view that takes none also keeps them from its
    // subviews, so the icons need this as well as their own flag.
    headerView->userInteractionEnabled = true;
    yingYuanNameLabel = TLBLabel::getWithFrame(CGRectMake(15, 89, width - 110, 20), "", UIColor::whiteColor(),
        UIFont::systemFontOfSize(17), NSTextAlignment::Left);
    yingYuanNameLabel->numberOfLines = 1;
    headerView->addSubview(yingYuanNameLabel);
    yingYuanAddressLabel = TLBLabel::getWithFrame(CGRectMake(15, 114, width - 30, 20), "", UIColor::whiteColor(),
        UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    yingYuanAddressLabel->numberOfLines = 0;
    headerView->addSubview(yingYuanAddressLabel);
    struct Icon {
        double x;
        const char* image;
        std::uint64_t tag;
    };
    // On a 320-point screen the icons cover 230 to 262 and 278 to 310.
    for (auto [x, image, tag] :
        { Icon { width - 90, "movie_map.png", mapTag }, Icon { width - 42, "movie_phone.png", phoneTag } }) {
        auto icon = TLBImageView::getWithFrame(CGRectMake(x, 79, 32, 31), UIImage::imageNamed(image));
        icon->tag = static_cast<long long>(tag);
        icon->userInteractionEnabled = true;
        createGestureWithView(icon);
        headerView->addSubview(icon);
    }
    contentView()->addSubview(headerView);
}

void TLYingYuanDetailHeadCell::createGestureWithView(const Ref<UIView>& view)
{
    // A recognizer belongs to one view at a time, so each icon gets its own.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLYingYuanDetailHeadCell>(), &TLYingYuanDetailHeadCell::gestureTap);
    view->addGestureRecognizer(tap);
}

double TLYingYuanDetailHeadCell::addressHeight(const std::string& address)
{
    // The font must match the address label's. 290 is that label's width on a 320-point screen.
    return TextMetrics::sizeWithFont(
        address, UIFont::systemFontOfSize(14), CGSizeMake(290, 100000), NSLineBreakMode::ByWordWrapping)
        .height;
}

void TLYingYuanDetailHeadCell::setcontent(const Ref<TLYingYuanDetailItem>& cinema)
{
    // Until there is a cinema the labels keep their present texts.
    if (!cinema)
        return;
    yingYuanNameLabel->setText(cinema->cinemaName);
    yingYuanAddressLabel->setText(cinema->cinemaAddress);
    // The page derives its row height from the same function, so both follow one measurement.
    double height = addressHeight(cinema->cinemaAddress);
    auto header = headerView->frame();
    // An address 17 points high gives a header of 194, with the label covering 114 to 131.
    header.size.height = height + 113 + 64;
    headerView->setFrame(header);
    auto address = yingYuanAddressLabel->frame();
    address.size.height = height;
    yingYuanAddressLabel->setFrame(address);
}

void TLYingYuanDetailHeadCell::gestureTap(UIGestureRecognizer& recognizer)
{
    auto tapped = recognizer.view();
    // Locking the weak delegate keeps it alive during the call, even if the tap closes its page.
    auto owner = delegate.lock();
    if (!tapped || !owner)
        return;
    owner->gestureTapStyle(static_cast<std::uint64_t>(tapped->tag));
}
