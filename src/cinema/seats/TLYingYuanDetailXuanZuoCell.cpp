/*
 * Stacks the film strip, a bar with the chosen film and the date tabs into one table row, and
 * passes the user's choices on to the page. The strip reports an index to
 * imageViewDidSelectItemAtIndex, which keeps the film in selectItem, fills the bar and tells the
 * delegate. The page answers through setpaiQiViewArray, which uncovers the row and sets its
 * height. A tap on the bar reports the same selectItem again, so it does nothing before a first
 * choice.
 */
#include "src/cinema/seats/TLYingYuanDetailXuanZuoCell.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/cinemas/TLDateScllorVIew.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLYingYuanDetailXuanZuoCell, TULO_PROPERTY(cinameId), TULO_PROPERTY(cityRegionID))

namespace {

Ref<UILabel> stripRowLabel(const CGRect& frame, const std::string& text, double fontSize)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(UIColor::colorWithWhite(0.2, 1));
    return label;
}

}

void TLYingYuanDetailXuanZuoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier,
    const std::string& cinema, const std::string& city, const Ref<TLMovieDetailItem>& film)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    cinameId = cinema;
    cityRegionID = city;
    filmDetail = film;
    double width = UIScreen::mainScreen()->bounds().size.width;
    containerView = std::make_shared<UIView>();
    // The parts sit at fixed heights: the strip from 35 to 140, the film bar from 145 to 190 and
    // the date tabs from 190 to 235. setpaiQiViewArray relies on the bar ending at 190.
    containerView->initWithFrame(CGRectMake(0, 0, width, 235));
    containerView->setHidden(true);
    contentView()->addSubview(containerView);

    auto seatMark = std::make_shared<UIImageView>();
    seatMark->initWithFrame(CGRectMake(12, 11, 16, 16));
    seatMark->setImage(UIImage::imageNamed("movieZuo1"));
    containerView->addSubview(seatMark);
    containerView->addSubview(stripRowLabel(CGRectMake(35, 11, 100, 16), "选座", 14));

    imageShow = std::make_shared<TLXuanZuoImageShowView>();
    // Set before initWithFrame, because that call already sends the film request, and its first
    // reply chooses row 0 and reports it here. The report writes to filmTitleLabel and gradeLabel,
    // made further down, so it has to come after this method has ended.
    imageShow->delegate = std::static_pointer_cast<TLXuanZuoImageShowViewDelegate>(self<TLYingYuanDetailXuanZuoCell>());
    imageShow->initWithFrame(CGRectMake(10, 35, width - 20, 105), cinameId, cityRegionID, filmDetail);
    containerView->addSubview(imageShow);

    auto filmBar = std::make_shared<UIView>();
    // The tap recognizer sits on the whole bar, so the name, the grade and the caption all open
    // the detail.
    filmBar->initWithFrame(CGRectMake(0, 145, width, 45));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLYingYuanDetailXuanZuoCell>(), &TLYingYuanDetailXuanZuoCell::gestureTap);
    filmBar->addGestureRecognizer(tap);
    filmTitleLabel = stripRowLabel(CGRectMake(12, 15, 150, 18), "", 17);
    filmBar->addSubview(filmTitleLabel);
    gradeLabel = std::make_shared<TLMultipleTextLabel>();
    gradeLabel->initWithFrame(CGRectMake(12, 15, 50, 18));
    filmBar->addSubview(gradeLabel);
    filmBar->addSubview(stripRowLabel(CGRectMake(width - 90, 15, 60, 18), "影片详情", 14));
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 25, 16, 15, 15));
    arrow->setImage(UIImage::imageNamed("icon_charge_jiantou_small"));
    filmBar->addSubview(arrow);
    auto hairline = std::make_shared<UIView>();
    // Half a point high at 44.5, so it closes the bar exactly at its lower edge of 45.
    hairline->initWithFrame(CGRectMake(0, 44.5, width, 0.5));
    hairline->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    filmBar->addSubview(hairline);
    containerView->addSubview(filmBar);
    // The start film's grade is known before the strip answers. Its name is filled in only with
    // the first choice, which also moves the grade to its place behind the name.
    if (filmDetail)
        showGrade(filmDetail->filmGrade, UIColor::colorWithRed(0.78, 0, 0, 1));

    dateScllor = std::make_shared<TLDateScllorVIew>();
    dateScllor->initWithFrame(CGRectMake(0, 190, width, 45));
    containerView->addSubview(dateScllor);
}

// Rounds to one decimal, so a grade of 9 reads "9.0分". The whole text is set first and its two
// parts are restyled afterwards: the number at size 15 and "分" at size 10, both in the given red.
void TLYingYuanDetailXuanZuoCell::showGrade(double grade, const Ref<UIColor>& red)
{
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", grade);
    gradeLabel->setText(std::string(number) + "分", UIFont::systemFontOfSize(14), UIColor::colorWithWhite(0.2, 1));
    gradeLabel->setKeyWordTextArray({ number }, UIFont::systemFontOfSize(15), red);
    gradeLabel->setKeyWordTextArray({ "分" }, UIFont::systemFontOfSize(10), red);
}

void TLYingYuanDetailXuanZuoCell::setpaiQiViewArray(const std::optional<std::vector<std::string>>& dateNames)
{
    containerView->setHidden(false);
    bool hasDates = dateNames && !dateNames->empty();
    auto frame = containerView->frame();
    frame.size.height = hasDates ? 235 : 190;
    containerView->setFrame(frame);
    // Clipping is what hides the date tabs when the height is 190, as they start exactly there and
    // are not hidden themselves.
    containerView->setClipsToBounds(true);
    // Missing dates are passed on as an empty list, so that tabs of the film chosen before do not
    // stay.
    dateScllor->setTitleArrayContent(dateNames.value_or(std::vector<std::string> {}));
}

void TLYingYuanDetailXuanZuoCell::reflash() { imageShow->reflash(); }

void TLYingYuanDetailXuanZuoCell::imageViewDidSelectItemAtIndex(TLXuanZuoImageShowView& strip, long index)
{
    // The index is checked against the strip's own items before use; an index outside them leaves
    // the last choice and its labels as they are.
    if (index < 0 || static_cast<size_t>(index) >= strip.items.size())
        return;
    // The listener called at the end may rebuild the page and release this row, so the row holds
    // itself until then.
    auto protectedSelf = self<TLYingYuanDetailXuanZuoCell>();
    selectItem = strip.items[static_cast<size_t>(index)];
    filmTitleLabel->setText(selectItem->filmName);
    double width = TextMetrics::sizeWithFont(selectItem->filmName, filmTitleLabel->font()).width;
    auto info = TLBaseAppInfo::shared();
    // Without app info the device counts as a phone. There a name 210 points wide is cut to 150,
    // which puts the grade at 12 + 150 + 5 = 167; a name of 80 points puts it at 97.
    if (!(info && info->isPad))
        width = std::min(width, 150.0);
    auto title = filmTitleLabel->frame();
    filmTitleLabel->setFrame(CGRectMake(title.origin.x, title.origin.y, width, 18));
    auto grade = gradeLabel->frame();
    // Placed from the title's new frame, so the title has to be resized first.
    gradeLabel->setFrame(CGRectMake(CGRectGetMaxX(filmTitleLabel->frame()) + 5, grade.origin.y, 50, 18));
    showGrade(selectItem->filmGrade, ControlStyle::rgbColor(239, 48, 48));
    if (auto listener = delegate.lock())
        listener->didSelectItem(selectItem);
}

void TLYingYuanDetailXuanZuoCell::gestureTap(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLYingYuanDetailXuanZuoCell>();
    if (auto listener = delegate.lock(); listener && selectItem)
        listener->yingPiaoDetail(selectItem);
}
