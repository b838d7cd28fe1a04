/*
 * Lays out one page of the flight form from labels, underline images and clear tap areas, and
 * turns touches into numbers for the owning view controller. The tags tie it together: an area's
 * tag picks the labels to tint, the underline to swap and the number to send. The setters write
 * texts that the owner hands in, and a new day text is followed by a fresh placing of the day row.
 * Swapping the cities is an animation that ends by exchanging the two label members, so the left
 * one stays the departure for later calls.
 */
#include "src/airtickets/search/TLFJPMainPageView.h"

#include "src/airtickets/search/CalendarDayModel.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLFJPMainPageView)

namespace {

Ref<UIColor> pageDark() { return UIColor::colorWithWhite(0.2, 1); }
Ref<UIColor> pagePressed() { return UIColor::colorWithWhite(0.4, 1); }
Ref<UIColor> pageGrey() { return UIColor::colorWithWhite(0.6, 1); }

Ref<UILabel> pageLabel(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& colour,
    NSTextAlignment alignment = NSTextAlignment::Left)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    return label;
}

Ref<UIImage> underlineImage(bool pressed)
{
    auto image = UIImage::imageNamed(pressed ? "TLFJP_tianxiesanjiao_s" : "TLFJP_tianxiesanjiao");
    return image ? image->stretchableImageWithLeftCapWidth(15, 4) : nullptr;
}

// Points of a one-line text in the day font, rounded up.
double dateWidth(const std::string& text)
{
    return std::ceil(TextMetrics::widthOfText(text, *UIFont::boldSystemFontOfSize(28)));
}

std::string monthAndDay(const CalendarDayModel& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02lu/%02lu", day.month, day.day);
    return text;
}

std::string pageText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

}

void TLFJPMainPageView::initWithFrame(const CGRect& frame, long pageType)
{
    UIView::initWithFrame(frame);
    // Set before the views are made, because createView reads it to decide on the return labels
    // and the tag of the day area.
    type = pageType;
    createView();
}

void TLFJPMainPageView::createView()
{
    // Positions come from the screen's width, not from the frame given to the page. With 320
    // points the city labels are (320 - 95) / 2 = 112.5 wide and the right one starts at 182.5.
    double width = ControlStyle::screenWidth();
    auto self = this->self<TLFJPMainPageView>();
    auto addUnderline = [&](const CGRect& frame, long long tag) {
        auto line = std::make_shared<UIImageView>();
        line->initWithFrame(frame);
        line->setImage(underlineImage(false));
        line->tag = tag;
        addSubview(line);
    };
    // The area hears the press, the finger leaving or the touch being cancelled, and a release
    // inside, so the highlight set by the first is taken back by the others.
    auto addArea = [&](const CGRect& frame, long long tag) {
        auto area = std::make_shared<UIControl>();
        area->initWithFrame(frame);
        area->tag = tag;
        area->addTarget(self, &TLFJPMainPageView::ctrolEventTouchDown, UIControlEvents::TouchDown);
        area->addTarget(self, &TLFJPMainPageView::ctrolEventTouchDragExit,
            UIControlEvents::TouchDragExit | UIControlEvents::TouchCancel);
        area->addTarget(self, &TLFJPMainPageView::ctrolClick, UIControlEvents::TouchUpInside);
        addSubview(area);
    };

    // The city row.
    auto departure = pageLabel(CGRectMake(25, 16, 100, 15), UIFont::systemFontOfSize(12), pageGrey());
    departure->setText("出发地");
    addSubview(departure);
    auto arrival = pageLabel(
        CGRectMake(width - 125, 16, 100, 15), UIFont::systemFontOfSize(12), pageGrey(), NSTextAlignment::Right);
    arrival->setText("到达地");
    addSubview(arrival);
    double cityWidth = (width - 95) / 2;
    labStartCity = pageLabel(CGRectMake(25, 33, cityWidth, 25), UIFont::systemFontOfSize(24), pageDark());
    addSubview(labStartCity);
    labEndCity = pageLabel(CGRectMake(width - 25 - cityWidth, 33, cityWidth, 25), UIFont::systemFontOfSize(24),
        pageDark(), NSTextAlignment::Right);
    addSubview(labEndCity);
    double lineWidth = (width - 75) / 2;
    // Tag less 101 keeps line and area apart for viewWithTag: the departure line is 1412041021
    // while its area is 1412041122.
    addUnderline(CGRectMake(15, 61, lineWidth, 9), startCityTag - underlineOffset);
    addUnderline(CGRectMake(width - 15 - lineWidth, 61, lineWidth, 9), endCityTag - underlineOffset);

    // The day row.
    labStartDate = pageLabel(CGRectMake(25, 92, dateWidth("99/99"), 25), UIFont::boldSystemFontOfSize(28), pageDark());
    addSubview(labStartDate);
    double weekWidth = std::ceil(TextMetrics::widthOfText("周五", *UIFont::systemFontOfSize(12)));
    labStartWeek = pageLabel(CGRectMake(CGRectGetMaxX(labStartDate->frame()) + 8, 102, weekWidth, 15),
        UIFont::systemFontOfSize(12), pageGrey());
    addSubview(labStartWeek);
    if (type == 1) {
        labStartWeek->setText("去程");
        double endDateWidth = dateWidth("99/99");
        labEndWeek = pageLabel(
            CGRectMake(width - 25 - weekWidth, 102, weekWidth, 15), UIFont::systemFontOfSize(12), pageGrey());
        labEndWeek->setText("返程");
        labEndDate = pageLabel(CGRectMake(width - 25 - weekWidth - 8 - endDateWidth, 92, endDateWidth, 25),
            UIFont::boldSystemFontOfSize(28), pageDark());
        addSubview(labEndDate);
        addSubview(labEndWeek);
    }
    addUnderline(CGRectMake(15, 121, width - 50, 9), oneDayTag - underlineOffset);

    // The cabin row.
    labCangWei = pageLabel(CGRectMake(25, 152, width - 50, 25), UIFont::systemFontOfSize(24), pageDark());
    labCangWei->setText("不限舱位");
    addSubview(labCangWei);
    addUnderline(CGRectMake(15, 181, width - 50, 9), cangWeiTag - underlineOffset);

    addArea(CGRectMake(15, 0, cityWidth, 70), startCityTag);
    addArea(CGRectMake(width - 15 - cityWidth, 0, cityWidth, 70), endCityTag);
    // The same strip gets its tag from the page type, and that tag decides whether a tap is sent
    // as "3" or "4".
    addArea(CGRectMake(15, 70, width - 50, 60), type == 1 ? twoDaysTag : oneDayTag);
    addArea(CGRectMake(15, 130, width - 50, 60), cangWeiTag);

    // Over the tap areas, so that the swap button takes its own touches.
    btnChangeCity = std::make_shared<UIButton>();
    // 33 + 12.5 is the middle of the 25-point city labels, and 15.5 is half the button, so both
    // share one centre line.
    btnChangeCity->initWithFrame(CGRectMake((width - 31) / 2, 33 + 12.5 - 15.5, 31, 31));
    btnChangeCity->setImage(UIImage::imageNamed("JP_hdpi_change"), UIControlState::Normal);
    btnChangeCity->tag = 0;
    btnChangeCity->addTarget(self, &TLFJPMainPageView::changeCitybtnClick, UIControlEvents::TouchUpInside);
    addSubview(btnChangeCity);
}

void TLFJPMainPageView::setCityShow(const Json& goCity, const Json& backCity)
{
    labStartCity->setText(pageText(goCity));
    labEndCity->setText(pageText(backCity));
}

// A return page shows the fixed words for the two legs beside its dates, a one-way page shows the
// weekday of its day. A null day clears the text. The row is placed last because its widths follow
// the new texts.
void TLFJPMainPageView::setDateShow(const Ref<CalendarDayModel>& goModel, const Ref<CalendarDayModel>& backModel)
{
    if (type == 1) {
        labStartDate->setText(goModel ? monthAndDay(*goModel) : std::string());
        labEndDate->setText(backModel ? monthAndDay(*backModel) : std::string());
        labStartWeek->setText("去程");
        labEndWeek->setText("返程");
    } else {
        labStartDate->setText(goModel ? monthAndDay(*goModel) : std::string());
        labStartWeek->setText(goModel ? goModel->getWeek() : std::string());
    }
    placeDates();
}

// Keeps the week captions 8 points from their dates whatever the date's width. On the return page
// the second pair is measured from the right: with 320 points, a caption of 24 and a date of 70
// the date starts at 320 - 25 - 24 - 8 - 70 = 193 and the caption at 271, ending 25 short of the
// edge.
void TLFJPMainPageView::placeDates()
{
    double width = ControlStyle::screenWidth();
    auto start = labStartDate->frame();
    start.size.width = dateWidth(labStartDate->text());
    labStartDate->setFrame(start);
    auto week = labStartWeek->frame();
    week.origin.x = CGRectGetMaxX(start) + 8;
    labStartWeek->setFrame(week);
    if (type != 1)
        return;
    auto end = labEndDate->frame();
    end.size.width = dateWidth(labEndDate->text());
    end.origin.x = width - 25 - labStartWeek->frame().size.width - 8 - end.size.width;
    labEndDate->setFrame(end);
    auto endWeek = labEndWeek->frame();
    endWeek.origin.x = CGRectGetMaxX(end) + 8;
    labEndWeek->setFrame(endWeek);
}

void TLFJPMainPageView::setCangWei(const std::string& text) { labCangWei->setText(text); }

void TLFJPMainPageView::changeCitybtnClick(UIControl&) { swapCities(true); }

void TLFJPMainPageView::changeCity() { swapCities(false); }

// Slides each label to the other's centre and alignment without touching the texts. From "A" left
// and "B" right the label "A" ends on the right, and the exchange of members afterwards makes it
// labEndCity, so the names match the places again.
void TLFJPMainPageView::swapCities(bool fromButton)
{
    auto startCentre = labStartCity->center();
    auto endCentre = labEndCity->center();
    auto startAlignment = labStartCity->textAlignment();
    auto endAlignment = labEndCity->textAlignment();
    // A second tap during the animation would start from members that are not exchanged yet.
    btnChangeCity->setEnabled(false);
    // Local copies let the animation hold the two labels without holding the page.
    auto start = labStartCity;
    auto end = labEndCity;
    UIView::animateWithDuration(
        swapSeconds,
        [=] {
            start->setCenter(endCentre);
            start->setTextAlignment(endAlignment);
            end->setCenter(startCentre);
            end->setTextAlignment(startAlignment);
        },
        [weakSelf = WeakRef<TLFJPMainPageView>(self<TLFJPMainPageView>()), fromButton](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->btnChangeCity->tag = strongSelf->btnChangeCity->tag == 0 ? 1 : 0;
            strongSelf->btnChangeCity->setEnabled(true);
            // Exchanged before the block runs, so texts that the owner sets from it land in the
            // labels on the proper side.
            std::swap(strongSelf->labStartCity, strongSelf->labEndCity);
            // A swap asked for by changeCity stays silent; otherwise two pages that follow each
            // other would call back and forth.
            if (fromButton && strongSelf->exchangeCityBlock)
                strongSelf->exchangeCityBlock();
        });
}

Ref<UIImageView> TLFJPMainPageView::underlineOfTag(long long controllTag) const
{
    // The return form's day area shares the one date underline.
    long long tag = (controllTag == twoDaysTag ? oneDayTag : controllTag) - underlineOffset;
    return std::dynamic_pointer_cast<UIImageView>(viewWithTag(tag));
}

void TLFJPMainPageView::changeLabelTextState(bool pressed, long long controllTag)
{
    auto text = pressed ? pagePressed() : pageDark();
    auto caption = pressed ? pagePressed() : pageGrey();
    switch (controllTag) {
    case startCityTag:
        labStartCity->setTextColor(text);
        break;
    case endCityTag:
        labEndCity->setTextColor(text);
        break;
    case oneDayTag:
    case twoDaysTag:
        labStartDate->setTextColor(text);
        labStartWeek->setTextColor(caption);
        // Null on a one-way page; the two end labels are created together, so one check covers
        // both.
        if (labEndDate) {
            labEndDate->setTextColor(text);
            labEndWeek->setTextColor(caption);
        }
        break;
    case cangWeiTag:
        labCangWei->setTextColor(text);
        break;
    default:
        return;
    }
    if (auto line = underlineOfTag(controllTag))
        line->setImage(underlineImage(pressed));
}

void TLFJPMainPageView::ctrolEventTouchDown(UIControl& sender) { changeLabelTextState(true, sender.tag); }

void TLFJPMainPageView::ctrolEventTouchDragExit(UIControl& sender) { changeLabelTextState(false, sender.tag); }

void TLFJPMainPageView::ctrolClick(UIControl& sender)
{
    // A release inside does not pass through the drag-exit handler, so the pressed look is taken
    // back here before the owner may open another screen.
    changeLabelTextState(false, sender.tag);
    const char* number = nullptr;
    switch (sender.tag) {
    case startCityTag:
        number = "1";
        break;
    case endCityTag:
        number = "2";
        break;
    case oneDayTag:
        number = "3";
        break;
    case twoDaysTag:
        number = "4";
        break;
    case cangWeiTag:
        number = "5";
        break;
    default:
        return;
    }
    // Held for the length of the call, since the owner's answer may release this page.
    auto protectedSelf = self<TLFJPMainPageView>();
    // The owner is looked up from the view and called by selector name, so the page needs no
    // knowledge of its class; an owner without the method is passed over.
    auto owner = ViewController::viewController(*this);
    if (owner && owner->respondsToSelector("subViewBtnClick:"))
        owner->performSelector("subViewBtnClick:", { Value(Json(number)) });
}
