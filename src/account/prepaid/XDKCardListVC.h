#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <functional>
#include <string>
#include <vector>

class TLMXDKItemModel;
class TLRXDKAvaliableReq;

// What the card centre's two lists share: the grouped table of cards with both pull views, the paging of the
// card list request (ten cards a page), the empty view leading to the binding screen, and the handling of a
// page's reply and failure. The usable and the used-up or expired lists decide when to ask for which page.
class XDKCardListVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(XDKCardListVC, SBViewController)
public:
    static constexpr long long pageSize = 10;

    ~XDKCardListVC() override;

    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    // The empty view, built once and reused; it hides the table.
    void showEmptyView();
    // Opens the binding screen, which calls the list's refresh callback once a card is bound.
    void btnClickSend(UIControl& sender);
    void openBinding();

    // The card array; dropped (emptied) to start again from the first page.
    std::vector<Ref<TLMXDKItemModel>>& cards() { return _cards; }
    Ref<TLRXDKAvaliableReq> reqList;
    Ref<UIView> viewEmpty;
    // The page last asked for.
    long long intPageIndex { 1 };
    // The table's vertical offset at the last pull, in whole points.
    long long oldOffsetY { 0 };
    bool isFail { false };

protected:
    // "1" for usable cards, "2" for used-up or expired ones.
    virtual std::string isUse() const = 0;
    virtual std::string emptyText() const = 0;
    virtual std::function<void()> refreshCallback() const = 0;
    // The list's reply and failure handlers (the request is the one that finished).
    virtual void pageArrived(TLRXDKAvaliableReq& request) = 0;
    virtual void pageFailed(TLRXDKAvaliableReq& request) = 0;

    void makeTable();
    // Asks for the page; only a first page shows the indicator and the pipeline's failure toast.
    void sendPage(long long page);
    long long currentOffsetY() const;
    // The shared steps of a reply: the table shown and its loading ended, the cards kept or added, the warning
    // views gone after a failure, load-more by the page's size, the empty view or the table.
    void applyPage(TLRXDKAvaliableReq& request, bool isAppending);
    // The reply's "totalCount" as a whole number; 0 without one.
    static long long totalCountOf(const TLRXDKAvaliableReq& request);
    // The shared steps of a failure: with no cards, the no-network view whose retry asks again.
    void applyFailure(std::function<void()> retry);
    // A page is on its way: a pull-up now asks for nothing, or it would skip that page.
    bool isPageLoading() const { return _pageGuard.isHeld(); }

private:
    std::vector<Ref<TLMXDKItemModel>> _cards;
    // Held from each page's send until it ends.
    TLBTapGuard _pageGuard;
};
