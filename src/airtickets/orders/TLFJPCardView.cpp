/*
 * Draws one flight as a ticket card and turns raw reply values into its Chinese texts.
 * initWithFrame must run first, since it creates the labels that setTicket writes into without
 * testing them. setTicket then pushes one ticket through the formatters for duration, stopover,
 * cabin and aircraft size. Those formatters are pure functions of their arguments, except
 * getJingTingStr, which also shows or hides the stopover label. The "去程" tag is set once at
 * creation and is not touched by setTicket, so an owner that wants "返程" or no tag changes it
 * itself.
 */
#include "src/airtickets/orders/TLFJPCardView.h"

#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFJPCardView)

namespace {

Ref<UILabel> cardLabel(
    const CGRect& frame, double size, const char* colour, NSTextAlignment alignment, bool isBold = false)
{
    return TLBLabel::getWithFrame(frame, "", TLBExtension::tlColorWithHexString(colour),
        isBold ? UIFont::boldSystemFontOfSize(size) : UIFont::systemFontOfSize(size), alignment);
}

Ref<UIImageView> cardImage(const CGRect& frame, const char* name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(name));
    return view;
}

// The leading integer of a piece ("12" of "12", 0 of "" or "x"), as the platform's integer reading of a text.
int leadingInteger(const std::string& piece) { return saturatingCast<int>(std::strtol(piece.c_str(), nullptr, 10)); }

// Cuts the seconds from a time, so "08:35:00" is shown as "08:35".
std::string firstFive(const std::string& time) { return Text::substringToIndex(time, 5); }

}

// All positions derive from the frame passed here and are computed once, so a later change of size
// does not lay the card out again. Across, the card is divided into 22 parts: 7 for the departure,
// 8 for the middle and 7 for the arrival. With a width of 300 the side blocks are about 95.5 wide
// and the right one starts at about 204.5.
void TLFJPCardView::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    // The cap sizes keep the left 13 points and the top 87 points undistorted while the rest of
    // the background stretches to the card's size. Without the image the card simply has no
    // background.
    if (auto background = UIImage::imageNamed("flight-ticket"))
        setImage(background->stretchableImageWithLeftCapWidth(13, 87));
    // Image views ignore touches by default in UIKit, and that would also cut off their subviews.
    userInteractionEnabled = true;
    goOrBackLab = cardLabel(CGRectMake(0, 0, 59, 33), 14, "C70000", NSTextAlignment::Center);
    goOrBackLab->setText("去程");
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(58, 8, 1, 17));
    bar->setBackgroundColor(TLBExtension::tlColorWithHexString("C70000"));
    goOrBackLab->addSubview(bar);
    addSubview(goOrBackLab);
    airlineCompanyLab = cardLabel(CGRectMake(60, 0, w - 120, 33), 15, "C70000", NSTextAlignment::Center);
    addSubview(airlineCompanyLab);
    double blockWidth = w * 7 / 22;
    // Side 0 is the departure and side 1 the arrival. Departure texts align right and arrival
    // texts align left, so both lean towards the plane in the middle.
    for (int side = 0; side < 2; ++side) {
        auto block = std::make_shared<UIView>();
        block->initWithFrame(CGRectMake(side == 0 ? 0 : w * 15 / 22, (h - 70) / 2, blockWidth, 70));
        auto alignment = side == 0 ? NSTextAlignment::Right : NSTextAlignment::Left;
        auto airport = cardLabel(CGRectMake(0, 0, blockWidth, 18), 12, "666666", alignment);
        auto time = cardLabel(CGRectMake(0, 13, blockWidth, 50), 27, "333333", alignment, true);
        auto date = cardLabel(CGRectMake(0, 58, blockWidth, 18), 14, "666666", alignment);
        // Both branches of each conditional below are members of the same type, so the result can
        // be assigned to and the label lands in the field of its side.
        for (const auto& label : { airport, time, date })
            block->addSubview(label);
        (side == 0 ? qiFeiAirportLab : diDaAirportLab) = airport;
        (side == 0 ? qiFeiTimeLab : diDaTimeLab) = time;
        (side == 0 ? qiFeiDateLab : diDaDateLab) = date;
        addSubview(block);
    }
    plane = cardImage(CGRectMake(w / 2 - 10.5, (h - 21) / 2, 21, 21), "plane");
    addSubview(plane);
    jingTing
        = cardLabel(CGRectMake(w * 7 / 22, (h - 21) / 2 - 30, w * 8 / 22, 18), 11, "999999", NSTextAlignment::Center);
    // Stays hidden until getJingTingStr finds a named stopover.
    jingTing->setHidden(true);
    addSubview(jingTing);
    durationLab
        = cardLabel(CGRectMake(w * 7 / 22, (h + 21) / 2 + 10, w * 8 / 22, 18), 11, "999999", NSTextAlignment::Center);
    addSubview(durationLab);
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, h - 38, w, 37));
    strip->setBackgroundColor(UIColor::clearColor());
    line = cardImage(CGRectMake(8, 0, w - 16, 1), "dancheng_ticketline");
    strip->addSubview(line);
    double third = w * 0.333;
    cangWeiLab = cardLabel(CGRectMake(0, 1, third, 37), 14, "999999", NSTextAlignment::Center);
    jiXingLab = cardLabel(CGRectMake(third, 1, third, 37), 14, "999999", NSTextAlignment::Center);
    haveFoodLab = cardLabel(CGRectMake(w * 0.667, 1, third, 37), 14, "999999", NSTextAlignment::Center);
    // Only the first two labels carry a divider, at their right edge, which leaves none after the
    // meal label.
    for (const auto& label : { cangWeiLab, jiXingLab })
        label->addSubview(cardImage(CGRectMake(third - 0.5, 12, 0.5, 13), "line_shu"));
    for (const auto& label : { cangWeiLab, jiXingLab, haveFoodLab })
        strip->addSubview(label);
    addSubview(strip);
}

void TLFJPCardView::setTicket(const Ref<TLFJPOrderDetailTicketModel>& newTicket)
{
    // Compares pointers, not contents: a ticket whose fields were changed in place is not drawn
    // again. Passing nullptr in between clears the remembered ticket, after which the same one is
    // filled in anew.
    if (newTicket == ticket)
        return;
    ticket = newTicket;
    // With nullptr the labels keep the texts of the previous ticket.
    if (!ticket)
        return;
    auto facts = ticket->cku ? ticket->cku : std::make_shared<TLFJPOrderDetailCku>();
    airlineCompanyLab->setText(facts->hkgsm + facts->hbh);
    qiFeiAirportLab->setText(facts->qfjcm + facts->qfhzl);
    diDaAirportLab->setText(facts->ddjcm + facts->ddhzl);
    qiFeiTimeLab->setText(firstFive(facts->qfsj));
    diDaTimeLab->setText(firstFive(facts->ddsj));
    qiFeiDateLab->setText(ticket->cfrq);
    diDaDateLab->setText(ticket->ddrq);
    durationLab->setText(getFormatDayHourMinute(Json(facts->xcls)));
    jingTing->setText(getJingTingStr(ticket->jt));
    cangWeiLab->setText(getCangWeiType(ticket->c, ticket->zc));
    jiXingLab->setText(getJiXingType(ticket->jxdx, ticket->jxdm));
    haveFoodLab->setText(ticket->cs ? "有餐" : "无餐");
}

// Finds the first "d", "h" and "m" and reads the number in front of each. For "2h35m" the letters
// sit at 1 and 4, so the pieces are "2" and "35" and the result is "约 2小时35分". For "1d3h" the
// minutes piece is empty and counts as 0, giving "约 1天3小时0分". A value that is not a JSON string
// gives an empty text.
std::string TLFJPCardView::getFormatDayHourMinute(const Json& duration)
{
    if (!duration.is_string())
        return {};
    const auto text = duration.get<std::string>();
    auto day = text.find('d');
    auto hour = text.find('h');
    auto minute = text.find('m');
    // The number in front of a letter, back to the previous letter found (or the start); a missing "m" reads to
    // the end, so an odd text still shows its numbers.
    auto piece = [&text](size_t from, size_t to) {
        if (from == std::string::npos || from > text.size())
            from = 0;
        return leadingInteger(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
    };
    auto after = [](size_t letter) { return letter == std::string::npos ? size_t(0) : letter + 1; };
    auto minutesAfter = [&](size_t from) { return piece(from, minute); };
    // Three ints of up to 11 characters plus the longest fixed text in UTF-8 need 49 bytes and a
    // terminator, so nothing is cut off.
    char buffer[96];
    if (day == std::string::npos && hour == std::string::npos) {
        std::snprintf(buffer, sizeof buffer, "约 %d分钟", minutesAfter(0));
    } else if (day == std::string::npos) {
        int hours = piece(0, hour);
        int minutes = minutesAfter(after(hour));
        // Zero hours are dropped: "0h45m" becomes "约 45分钟".
        if (hours != 0)
            std::snprintf(buffer, sizeof buffer, "约 %d小时%d分", hours, minutes);
        else
            std::snprintf(buffer, sizeof buffer, "约 %d分钟", minutes);
    } else {
        int days = piece(0, day);
        // Days without an hour part still print "0小时", so "1d20m" becomes "约 1天0小时20分".
        if (hour == std::string::npos) {
            int minutes = minutesAfter(after(day));
            if (days != 0)
                std::snprintf(buffer, sizeof buffer, "约 %d天0小时%d分", days, minutes);
            else
                std::snprintf(buffer, sizeof buffer, "约 %d分钟", minutes);
        } else {
            int hours = piece(after(day), hour);
            int minutes = minutesAfter(after(hour));
            // Zero days are dropped but the hours stay, even when they are zero too: "0d3h10m"
            // becomes "约 3小时10分".
            if (days != 0)
                std::snprintf(buffer, sizeof buffer, "约 %d天%d小时%d分", days, hours, minutes);
            else
                std::snprintf(buffer, sizeof buffer, "约 %d小时%d分", hours, minutes);
        }
    }
    return buffer;
}

std::string TLFJPCardView::getJingTingStr(const std::vector<Ref<TLFJPOrderDetailJT>>& stops)
{
    std::string text;
    // Looks at the first stopover only. A new ticket model already holds one blank stopover, so a
    // non-empty list proves nothing and the airport name has to be tested as well.
    if (!stops.empty() && stops[0] && !stops[0]->jcm.empty())
        text = "经停 • " + stops[0]->jcm;
    jingTing->setHidden(text.empty());
    return text;
}

// Cabin "Y" with sub-cabin "B" gives "经济舱B". For an unknown cabin code the sub-cabin is dropped
// too and the label stays blank.
std::string TLFJPCardView::getCangWeiType(const std::string& cabin, const std::string& subCabin)
{
    if (cabin == "Y")
        return "经济舱" + subCabin;
    if (cabin == "F")
        return "头等舱" + subCabin;
    if (cabin == "C")
        return "商务舱" + subCabin;
    return {};
}

// Size "M" with code "738" gives "738(中型机)". An unknown size hides the aircraft code as well.
std::string TLFJPCardView::getJiXingType(const std::string& size, const std::string& code)
{
    if (size == "S")
        return code + "(小型机)";
    if (size == "M")
        return code + "(中型机)";
    if (size == "L")
        return code + "(大型机)";
    return {};
}
