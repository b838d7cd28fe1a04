/*
 * Lays out one cinema row in two stages. initWithStyle creates the labels, marks and bottom line
 * once, many of them at provisional frames; setcontent then fills in a cinema and computes the
 * frames that depend on it. The address's height decides where the marks stand, and the distance's
 * width decides how much room the name gets.
 */
#include "src/cinema/cinemas/TLYingYuanCell.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYingYuanCell)

namespace {

double rowScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The 60 and the given x hold only until setcontent, which places the marks below the measured
// address.
Ref<TLBImageView> markView(double x, double width, const char* image)
{
    return TLBImageView::getWithFrame(CGRectMake(x, 60, width, 16), UIImage::imageNamed(image));
}

}

void TLYingYuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::Gray;
    double width = rowScreenWidth();
    mTitleLabel = TLBLabel::getWithFrame(CGRectMake(13, 12, width - 135, 20), "", UIColor::blackColor(),
        UIFont::systemFontOfSize(17), NSTextAlignment::Left);
    contentView()->addSubview(mTitleLabel);
    contentLabel = TLBLabel::getWithFrame(CGRectMake(13, 35, width - 26, 20), "", ControlStyle::rgbColor(153, 153, 153),
        UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    contentLabel->numberOfLines = 0;
    contentView()->addSubview(contentLabel);
    fullKingIV = markView(13, 16, "movieZuo1");
    couponIV = markView(34, 16, "movieQuan1");
    movie3D = markView(55, 22, "movie_3d");
    imaxIV = markView(82, 32, "movieImax1");
    for (auto& mark : { fullKingIV, couponIV, movie3D, imaxIV })
        contentView()->addSubview(mark);
    distanceLabel = std::make_shared<TLMultipleTextLabel>();
    distanceLabel->initWithFrame(CGRectMake(CGRectGetMaxX(mTitleLabel->frame()), 12, 100, 25));
    distanceLabel->setTextAlignment(NSTextAlignment::Right);
    distanceLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(distanceLabel);
    imageLine = std::make_shared<UIImageView>();
    imageLine->initWithFrame(CGRectMake(0, 43, width, 1));
    imageLine->setImage(UIImage::imageNamed("movie_tableViewImageLine.png"));
    // The flexible top margin keeps the line at the bottom edge when the row grows.
    imageLine->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    contentView()->addSubview(imageLine);
}

void TLYingYuanCell::setcontent(const Ref<TLYingYuanListItem>& cinema)
{
    // Without a cinema the row keeps what it showed before.
    if (!cinema)
        return;
    double width = rowScreenWidth();
    mTitleLabel->setText(cinema->cinemaName);
    contentLabel->setText(cinema->cinemaAddress);

    auto red = ControlStyle::rgbColor(239, 48, 48);
    // Only the exact text "0" counts as no distance; "0.0" would show as "0.0km".
    bool isZero = cinema->cinemaCoordDistance == "0";
    distanceLabel->setText(
        isZero ? std::string() : cinema->cinemaCoordDistance + "km", UIFont::systemFontOfSize(18), red);
    if (!isZero)
        distanceLabel->setKeyWordTextArray({ "km" }, UIFont::systemFontOfSize(10), red);

    // The width stays and the height limit of 100000 is in effect none, so the whole address is
    // measured. The font and line break mode come from the label itself, so the result matches
    // what it draws.
    auto address = contentLabel->frame();
    address.size.height = TextMetrics::sizeWithFont(cinema->cinemaAddress, contentLabel->font(),
        CGSizeMake(address.size.width, 100000), contentLabel->lineBreakMode())
                              .height;
    contentLabel->setFrame(address);

    double top = CGRectGetMaxY(address) + 8;
    struct Mark {
        Ref<TLBImageView> view;
        bool present;
        CGSize size;
    };
    // The order here is the order on screen, since each mark is placed from the one before it.
    Mark marks[] = { { fullKingIV, MovieCodes::contains(cinema->cinemaType, "1"), { 16, 16 } },
        { couponIV, MovieCodes::contains(cinema->cinemaType, "2"), { 16, 16 } },
        { movie3D, MovieCodes::contains(cinema->cinemaDimensional, "3"), { 22, 16 } },
        { imaxIV, MovieCodes::contains(cinema->cinemaDimensional, "4"), { 32, 16 } } };
    double x = 13;
    for (size_t index = 0; index < std::size(marks); ++index) {
        // An absent mark gets zero width and adds no gap. With the second mark absent, the first
        // covers 13 to 29, the second stands at 34 with no width, the third also starts at 34 and
        // ends at 56, and the fourth starts at 61.
        if (index > 0)
            x = CGRectGetMaxX(marks[index - 1].view->frame()) + (marks[index - 1].present ? 5 : 0);
        auto size = marks[index].present ? marks[index].size : CGSizeMake(0, 0);
        marks[index].view->setFrame(CGRectMake(x, top, size.width, size.height));
    }

    // The number and the unit are drawn in different font sizes, so they are measured apart and
    // added.
    double distanceWidth = TextMetrics::sizeWithFont(cinema->cinemaCoordDistance, UIFont::systemFontOfSize(18),
        CGSizeMake(100000, 25), NSLineBreakMode::ByWordWrapping)
                               .width;
    double unitWidth = TextMetrics::sizeWithFont(
        "km", UIFont::systemFontOfSize(10), CGSizeMake(10000, 12), NSLineBreakMode::ByWordWrapping)
                           .width;
    auto distance = distanceLabel->frame();
    distance.size.width = distanceWidth + unitWidth;
    distance.origin.x = width - 8 - distance.size.width;
    distanceLabel->setFrame(distance);

    auto name = mTitleLabel->frame();
    // The name starts at 13, so this width makes it end where the distance begins. On a 320-point
    // screen a 42-point distance starts at 270 and the name is 257 wide; with the distance hidden
    // it is 294, leaving 13 at both sides.
    name.size.width = distanceLabel->isHidden() ? width - 26 : distance.origin.x - 13;
    mTitleLabel->setFrame(name);
}
