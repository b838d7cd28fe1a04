/*
 * Shows one or two flights in a table row and reports which card is in view. initWithStyle builds
 * both layouts up front, a single card and a paged pair with its indicator, and setTickets fills
 * one and hides the other. Scrolling the pair drives the indicator, the cell's own page number and
 * the owning screen, all from the horizontal offset.
 */
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"

#include "src/airtickets/orders/TLFJPCardView.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderDetailCardCell)

void TLFJPOrderDetailCardCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = ControlStyle::screenWidth();
    contentView()->setBackgroundColor(TLBExtension::tlColorWithHexString("0xEB4646"));
    singleCard = std::make_shared<TLFJPCardView>();
    // The height grows with the screen width: 178 points at 320 wide, about 208.6 at 375.
    singleCard->initWithFrame(CGRectMake(10, 14, width - 20, width / 320 * 178));
    contentView()->addSubview(singleCard);
    doubleCard = std::make_shared<UIScrollView>();
    doubleCard->initWithFrame(CGRectMake(10, 14, width - 20, width / 320 * 173));
    doubleCard->pagingEnabled = true;
    doubleCard->showsHorizontalScrollIndicator = false;
    // Lets the neighbouring card show in the margin beside the scroll view instead of being cut at
    // its edge.
    doubleCard->setClipsToBounds(false);
    // Two cards plus the gap of 10 between them. On a 320-point screen that is 285 * 2 + 10 = 580
    // in a view 300 wide, so the offset ends at 280. The zero height rules out vertical scrolling.
    doubleCard->setContentSize(CGSizeMake((width - 35) * 2 + 10, 0));
    doubleCard->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLFJPOrderDetailCardCell>()));
    for (int index = 0; index < 2; ++index) {
        auto card = std::make_shared<TLFJPCardView>();
        card->initWithFrame(CGRectMake(index * (width - 35 + 10), 0, width - 35, doubleCard->frame().size.height));
        // The cell keeps no field for these two cards; setTickets finds them again through the
        // tags.
        card->tag = index == 0 ? firstCardTag : secondCardTag;
        doubleCard->addSubview(card);
    }
    doubleCard->setHidden(true);
    contentView()->addSubview(doubleCard);
    page = std::make_shared<TLCarouselPageControl>();
    page->initWithFrame(CGRectMake(0, 197, width, 10));
    page->pageStyle = 0;
    page->setActiveColor(UIColor::whiteColor());
    page->setInactiveColor(UIColor::colorWithWhite(1, 0.3));
    page->numberOfPages = 2;
    page->setCurrentPage(0);
    page->setHidden(true);
    contentView()->addSubview(page);
}

void TLFJPOrderDetailCardCell::setTickets(const std::vector<Ref<TLFJPOrderDetailTicketModel>>& newTickets)
{
    // Compares the elements as pointers, so the same ticket objects in a new vector also count as
    // unchanged.
    if (newTickets == tickets)
        return;
    tickets = newTickets;
    // Any count other than one or two is remembered in `tickets` but leaves the views as they
    // were.
    if (tickets.size() == 1) {
        doubleCard->setHidden(true);
        page->setHidden(true);
        singleCard->setHidden(false);
        singleCard->setTicket(tickets[0]);
        // A lone flight has no outbound or return leg to name.
        singleCard->goOrBackLab->setHidden(true);
    } else if (tickets.size() == 2) {
        doubleCard->setHidden(false);
        page->setHidden(false);
        singleCard->setHidden(true);
        for (size_t index = 0; index < 2; ++index) {
            auto card = std::dynamic_pointer_cast<TLFJPCardView>(
                doubleCard->viewWithTag(index == 0 ? firstCardTag : secondCardTag));
            if (!card)
                continue;
            card->setTicket(tickets[index]);
            card->goOrBackLab->setText(index == 0 ? "去程" : "返程");
        }
    }
}

// Runs for each scroll movement, not once per page, so the screen's "setCardIndex:" may receive
// the same index many times in a row and has to tolerate that.
void TLFJPOrderDetailCardCell::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != doubleCard.get())
        return;
    // Holds the cell until this method returns, even if the screen's handler lets go of it.
    auto protectedSelf = self<TLFJPOrderDetailCardCell>();
    // 143 points on a 320-point screen: past it the second card fills most of the view.
    bool isSecond = scrollView.contentOffset().x > 45760 / ControlStyle::screenWidth();
    page->setCurrentPage(isSecond ? 1 : 0);
    // Counts from 1, whereas the indicator and the screen get an index from 0.
    crrentTicketPage = isSecond ? 2 : 1;
    auto screen = ViewController::viewController(*this);
    // A cell outside a view controller, or on a screen without this selector, just skips the
    // report.
    if (screen && screen->respondsToSelector("setCardIndex:"))
        screen->performSelector("setCardIndex:", { Value(Json(isSecond ? 1 : 0)) });
}
