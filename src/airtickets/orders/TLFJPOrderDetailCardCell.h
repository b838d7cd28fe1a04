#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIScrollView.h"

#include <vector>

class TLCarouselPageControl;
class TLFJPCardView;
class TLFJPOrderDetailTicketModel;

// The flights of an order or a booking as cards: one card for one flight, two pageable cards ("去程", "返程") with
// a page indicator for two. Paging tells the owning screen the card shown through its "setCardIndex:".
class TLFJPOrderDetailCardCell : public SBTableViewCell, public UIScrollViewDelegate {
    TULO_OBJECT(TLFJPOrderDetailCardCell, SBTableViewCell)
public:
    static constexpr long firstCardTag = 1411261740;
    static constexpr long secondCardTag = 1411261741;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // One or two tickets are shown; any other count, or the same array again, changes nothing.
    void setTickets(const std::vector<Ref<TLFJPOrderDetailTicketModel>>& tickets);
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::vector<Ref<TLFJPOrderDetailTicketModel>> tickets;
    // 1 while the first card is current, 2 while the second is.
    long crrentTicketPage { 1 };
    Ref<TLFJPCardView> singleCard;
    Ref<UIScrollView> doubleCard;
    Ref<TLCarouselPageControl> page;
};
