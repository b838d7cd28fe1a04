/*
 * Lays out one table row in code and fills it from a film item. initWithStyle builds each view
 * once and adds it to the content view; setContent then only changes texts, images and the mark's
 * visibility, so a dequeued row can be filled again with another film. It relies on the views
 * existing, so initWithStyle has to run first. The two static helpers make the plain labels and
 * images that the layout needs.
 */
#include "src/cinema/films/TLLikeMovieCell.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLLikeMovieCell)

Ref<UILabel> TLLikeMovieCell::creatLableWithFrame(const CGRect& frame, double fontSize, const std::string& title)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setText(title);
    return label;
}

Ref<UIImageView> TLLikeMovieCell::createImageViewWithFrame(const CGRect& frame, const std::string& image)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(image + ".png"));
    return view;
}

void TLLikeMovieCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::Gray;
    double width = UIScreen::mainScreen()->bounds().size.width;
    movieHeadIV
        = TLBImageView::getWithFrame(CGRectMake(12, 8, 65, 85), UIImage::imageNamed("moren-RectangleImage.png"));
    movieHeadIV->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    movieHeadIV->setClipsToBounds(true);
    contentView()->addSubview(movieHeadIV);
    auto mark = createImageViewWithFrame(CGRectMake(-2, -2, 33, 33), "movie_imax");
    // The mark has no field of its own: setContent finds it again through this tag among the
    // poster's subviews. It starts hidden because no film is known yet.
    mark->tag = imaxMarkTag;
    mark->setHidden(true);
    movieHeadIV->addSubview(mark);

    mTitleLabel = creatLableWithFrame(CGRectMake(85, 15, width - 97, 20), 17, "");
    mTitleLabel->setTextColor(UIColor::blackColor());
    contentView()->addSubview(mTitleLabel);
    contentLabel = creatLableWithFrame(CGRectMake(85, 35, width - 97, 20), 14, "");
    contentLabel->setTextColor(UIColor::lightGrayColor());
    contentView()->addSubview(contentLabel);
    willShowDateLabel = creatLableWithFrame(CGRectMake(85, 60, width - 97, 12), 14, "");
    willShowDateLabel->setTextColor(UIColor::grayColor());
    contentView()->addSubview(willShowDateLabel);

    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 43, width, 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    // The flexible top margin keeps the line at its distance from the bottom edge: laid out at y
    // 43 in a content view 44 high, it moves to 104 when the row becomes 105 high.
    line->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    contentView()->addSubview(line);
}

void TLLikeMovieCell::setContent(const Ref<TLHomeMovieListItem>& film)
{
    if (!film)
        return;
    movieHeadIV->setPlaceholderImage(UIImage::imageNamed("moren-RectangleImage"));
    movieHeadIV->setImageURL(film->filmSmallPhoto);
    // Set for both outcomes, since a reused row may still show the mark of the film before it.
    if (auto mark = movieHeadIV->viewWithTag(imaxMarkTag))
        mark->setHidden(!MovieCodes::contains(film->filmDimensional, "4"));
    mTitleLabel->setText(film->filmName);
    contentLabel->setText(film->filmReview);
    // A date that getTimeType can't convert is shown as the server sent it.
    auto date = Date::getTimeType(film->filmShowDate, "yyyy.MM.dd").value_or(film->filmShowDate);
    willShowDateLabel->setText(date + " 上映");
}
