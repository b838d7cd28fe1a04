/*
 * Builds one row that can show either of two layouts and switches between them by movieType.
 * initWithStyle creates the views of both layouts once, with createDoubleView adding those of the
 * coming-soon one. The owner sets delegate, indexPath and the type, then calls setContent, which
 * hands the film to fillHotRow or fillWillRow; each shows its own views and hides the other's, so
 * a reused row keeps nothing of its former layout. Taps go back to the owner with the row number.
 */
#include "src/cinema/films/TLMovieCell.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLModel.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLMovieCell, TULO_PROPERTY(movieType))

namespace {

double cellScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<TLBImageView> iconView(const CGRect& frame, const char* image)
{
    return TLBImageView::getWithFrame(frame, UIImage::imageNamed(image));
}

// Keeps one decimal even for whole grades: 8 becomes "8.0分". snprintf cuts off whatever wouldn't
// fit the buffer, so the text stays terminated.
std::string gradeText(double grade)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f分", grade);
    return text;
}

}

void TLMovieCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = cellScreenWidth();
    selectionStyle = UITableViewCellSelectionStyle::Gray;

    movieHeadIV
        = TLBImageView::getWithFrame(CGRectMake(13, 13, 64, 85), UIImage::imageNamed("moren-RectangleImage.png"));
    movieHeadIV->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    movieHeadIV->setClipsToBounds(true);
    contentView()->addSubview(movieHeadIV);
    auto badge = std::make_shared<UIImageView>();
    badge->initWithFrame(CGRectMake(-2, -2, 33, 33));
    badge->setImage(UIImage::imageNamed("movie_imax"));
    // imaxBadge finds the view by this tag, so the tag has to be unique among the poster's
    // subviews.
    badge->tag = imaxBadgeTag;
    movieHeadIV->addSubview(badge);

    mTitleLabel = TLBLabel::getWithFrame(
        CGRectMake(89, 21, width - 151, 20), "", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 17));
    contentView()->addSubview(mTitleLabel);
    contentLabel = TLBLabel::getWithFrame(CGRectMake(89, 46, width - 102, 20), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 14));
    contentView()->addSubview(contentLabel);

    gradeLable = std::make_shared<TLMultipleTextLabel>();
    gradeLable->initWithFrame(CGRectMake(width - 62, 20, 50, 21));
    gradeLable->setBackgroundColor(UIColor::clearColor());
    gradeLable->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(gradeLable);

    fullKingIV = iconView(CGRectMake(89, 75, 16, 16), "movieZuo1");
    couponIV = iconView(CGRectMake(110, 75, 16, 16), "movieQuan1");
    movie3D = iconView(CGRectMake(131, 75, 22, 16), "movie_3d");
    imaxIV = iconView(CGRectMake(158, 75, 32, 16), "movieImax1");
    for (auto& icon : { fullKingIV, couponIV, movie3D, imaxIV })
        contentView()->addSubview(icon);

    butBuy = TLBButton::getTypeB10WithFrame(
        CGRectMake(width - 71, 75, 56, 25), TLBControlAction { self<TLMovieCell>(), &TLMovieCell::buyClick }, "购票");
    contentView()->addSubview(butBuy);

    // These belong to the now-showing layout and stay hidden until setMovieType or setContent asks
    // for them. The coming-soon views, created just after this, start visible.
    for (auto& view : std::initializer_list<Ref<UIView>> { gradeLable, fullKingIV, couponIV, movie3D, imaxIV, butBuy })
        view->setHidden(true);

    createDoubleView();

    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 43, width, 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    // The flexible top margin lets the line follow the bottom edge as the row grows: from y 43 in
    // a content view 44 high to 104 in one 105 high.
    line->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleRightMargin);
    contentView()->addSubview(line);
}

void TLMovieCell::createDoubleView()
{
    double width = cellScreenWidth();
    willShowDateLabel = TLBLabel::getWithFrame(
        CGRectMake(89, 78, 100, 12), "", ControlStyle::rgbColor(102, 102, 102), UIFont::fontWithName("Arial", 11));
    contentView()->addSubview(willShowDateLabel);

    // The heart's two images hang on the selected state, so filling the row and reading the wish
    // back in isWantClick both go through isSelected.
    isWantToSeeIV = std::make_shared<UIButton>();
    isWantToSeeIV->initWithFrame(CGRectMake(width - 79, 77, 17, 15));
    isWantToSeeIV->setImage(UIImage::imageNamed("movie_grayheart"), UIControlState::Normal);
    isWantToSeeIV->setImage(UIImage::imageNamed("movie_redheart"), UIControlState::Selected);
    isWantToSeeIV->addTarget(self<TLMovieCell>(), &TLMovieCell::isWantClick, UIControlEvents::TouchUpInside);
    contentView()->addSubview(isWantToSeeIV);

    peopleNumLabel = std::make_shared<TLMultipleTextLabel>();
    // Provisional place beside the heart; fillWillRow sets both frames again once the width of the
    // text is known.
    peopleNumLabel->initWithFrame(CGRectMake(CGRectGetMaxX(isWantToSeeIV->frame()) + 5, 78, 75, 15));
    peopleNumLabel->setFont(UIFont::systemFontOfSize(11));
    contentView()->addSubview(peopleNumLabel);
}

// Switches the visible group before a film is known. movie3D isn't touched here: fillHotRow shows
// it and fillWillRow hides it.
void TLMovieCell::setMovieType(std::int32_t type)
{
    movieType = type;
    bool isHot = type == 1;
    for (auto& view : std::initializer_list<Ref<UIView>> { gradeLable, fullKingIV, couponIV, imaxIV, butBuy })
        view->setHidden(!isHot);
    for (auto& view : std::initializer_list<Ref<UIView>> { willShowDateLabel, isWantToSeeIV, peopleNumLabel })
        view->setHidden(isHot);
}

Ref<UIView> TLMovieCell::imaxBadge() const { return movieHeadIV->viewWithTag(imaxBadgeTag); }

void TLMovieCell::setContent(const Ref<TLHomeMovieListItem>& film)
{
    if (!film)
        return;
    // The type must be set before the content, as it picks the layout here. Any value but 1, the
    // initial 0 included, gives the coming-soon row.
    if (movieType == 1)
        fillHotRow(*film);
    else
        fillWillRow(*film);
}

// Shared by both layouts, which differ in how much room the title gets. On a screen 320 wide, the
// now-showing title is 169 wide and ends at 258, where the grade begins; the coming-soon title is
// 219 wide and ends at 308.
void TLMovieCell::showPosterAndTexts(const TLHomeMovieListItem& film, double titleWidth)
{
    movieHeadIV->setPlaceholderImage(UIImage::imageNamed("moren-RectangleImage"));
    movieHeadIV->setImageURL(film.filmSmallPhoto);
    mTitleLabel->setText(film.filmName);
    contentLabel->setText(film.filmReview);
    mTitleLabel->setFrame(CGRectMake(89, 21, titleWidth, 20));
}

void TLMovieCell::fillHotRow(const TLHomeMovieListItem& film)
{
    for (auto& view : std::initializer_list<Ref<UIView>> { willShowDateLabel, isWantToSeeIV, peopleNumLabel })
        view->setHidden(true);
    for (auto& view : std::initializer_list<Ref<UIView>> { gradeLable, fullKingIV, couponIV, movie3D, imaxIV, butBuy })
        view->setHidden(false);
    showPosterAndTexts(film, cellScreenWidth() - 151);

    auto red = ControlStyle::rgbColor(239, 48, 48);
    gradeLable->setText(gradeText(film.filmGrade), UIFont::systemFontOfSize(18), red);
    // The unit is set in size 10 beside the number in size 18, both in the same red.
    gradeLable->setKeyWordTextArray({ "分" }, UIFont::systemFontOfSize(10), red);

    auto review = contentLabel->frame();
    // The icons move up when there is no review line. With the label at y 46 and 20 high, they sit
    // at 51 without a review and at 76 with one.
    double top = TLModel::isempty(film.filmReview) ? review.origin.y + 5 : CGRectGetMaxY(review) + 10;
    struct Icon {
        Ref<TLBImageView> view;
        bool present;
        CGSize size;
    };
    Icon icons[] = { { fullKingIV, MovieCodes::contains(film.filmType, "1"), { 16, 16 } },
        { couponIV, MovieCodes::contains(film.filmType, "2"), { 16, 16 } },
        { movie3D, MovieCodes::contains(film.filmDimensional, "3"), { 22, 16 } },
        { imaxIV, MovieCodes::contains(film.filmDimensional, "4"), { 32, 16 } } };
    double x = 89;
    bool previousPresent = false;
    // Packs the icons to the left. An absent one gets zero size at its place, and the gap of 5 is
    // added only after a present one. With the first and third present, the first spans 89 to 105,
    // the second is empty at 110, the third spans 110 to 132 and the fourth starts at 137.
    for (size_t index = 0; index < std::size(icons); ++index) {
        auto& icon = icons[index];
        if (index > 0)
            x = CGRectGetMaxX(icons[index - 1].view->frame()) + (previousPresent ? 5 : 0);
        auto size = icon.present ? icon.size : CGSizeMake(0, 0);
        icon.view->setFrame(CGRectMake(x, top, size.width, size.height));
        previousPresent = icon.present;
    }
    // Read from the frame just set: 32 wide when the film has the format, 0 when it doesn't. So
    // this has to follow the loop.
    imaxBadge()->setHidden(!(imaxIV->frame().size.width > 0));
}

void TLMovieCell::fillWillRow(const TLHomeMovieListItem& film)
{
    for (auto& view : std::initializer_list<Ref<UIView>> { willShowDateLabel, isWantToSeeIV, peopleNumLabel })
        view->setHidden(false);
    for (auto& view : std::initializer_list<Ref<UIView>> { gradeLable, fullKingIV, couponIV, movie3D, imaxIV, butBuy })
        view->setHidden(true);
    // The icons aren't laid out in this layout, so the badge is decided from the film's codes
    // directly.
    imaxBadge()->setHidden(!MovieCodes::contains(film.filmDimensional, "4"));
    showPosterAndTexts(film, cellScreenWidth() - 101);

    // The suffix is part of the date format, so a date that can't be converted leaves the label
    // empty rather than showing the suffix alone.
    willShowDateLabel->setText(Date::getTimeType(film.filmShowDate, "yyyy.MM.dd上映").value_or(""));
    isWantToSeeIV->setSelected(film.hasColect);

    auto count = std::to_string(film.filmFavoriteCount);
    auto text = count + "人想看";
    auto font = UIFont::systemFontOfSize(11);
    // Measured in the same font the label is given below, since the frame is made exactly this
    // wide.
    double textWidth
        = TextMetrics::sizeWithFont(text, font, CGSizeMake(1000, 15), NSLineBreakMode::ByWordWrapping).width;
    double right = cellScreenWidth() - 13;
    // Laid out from the right edge inwards. On a screen 320 wide with text 60 wide, the label
    // spans 247 to 307 and the heart 225 to 242, which leaves 5 between them. A longer count
    // pushes the heart to the left.
    peopleNumLabel->setFrame(CGRectMake(right - textWidth, peopleNumLabel->frame().origin.y, textWidth, 15));
    peopleNumLabel->setText(text, font, ControlStyle::rgbColor(153, 153, 153));
    peopleNumLabel->setKeyWordTextArray({ count }, font, ControlStyle::rgbColor(239, 48, 48));
    isWantToSeeIV->setFrame(CGRectMake(peopleNumLabel->frame().origin.x - 22, 77, 17, 15));
}

void TLMovieCell::buyClick(UIControl&)
{
    // The owner's handler may reload the table and let go of this cell, so the cell is held until
    // the call returns.
    auto protectedSelf = self<TLMovieCell>();
    // The delegate is held weakly, so a tap after the owner is gone does nothing. The row comes
    // from indexPath, which the owner has to update each time it reuses the cell.
    if (auto owner = delegate.lock())
        owner->buyMovieWithIndex(static_cast<std::int32_t>(indexPath.row()));
}

void TLMovieCell::isWantClick(UIControl&)
{
    auto protectedSelf = self<TLMovieCell>();
    // Passes the state the user wants, the opposite of the one shown. The heart itself doesn't
    // change here; it follows hasColect when the row is next filled.
    if (auto owner = delegate.lock())
        owner->collectMovie(!isWantToSeeIV->isSelected(), static_cast<std::int32_t>(indexPath.row()));
}
