#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

// The real-goods side of the order list: a category bar over four tab screens (all orders, waiting for payment,
// waiting for receipt, waiting for review). The tab screens are reached by class name and configured by property
// key and selector; a class the app lacks shows as an empty screen. Main thread.
class TLFOrderListRealGoodVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFOrderListRealGoodVC, SBViewController)
public:
    static constexpr long tabCount = 4;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Set by the host before loading, then by each tab screen as it becomes the visible one.
    void setRealGoodType(long long tab) { realGoodType = tab; }
    void setSuperVC(const Ref<UIViewController>& host) { superVC = host; }
    // Refreshes the current tab's screen when it answers "refreshOrderList"; nothing for a tab outside 0 to 3.
    void refreshOrderList();
    // A tab screen's fraud note was closed: every tab screen hides its note.
    void noteViewIsClosed();
    // The bar tells the tab screens themselves about page changes.
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) override { }

    bool isClosedNoteView { false };
    long long realGoodType { 0 };
    Ref<TLCategaryScrollBar> categaryBar;
    WeakRef<UIViewController> superVC;
    std::vector<std::string> aryCategoryBarTitle;
    std::vector<Ref<UIViewController>> maryListVC;
    Ref<UIViewController> allOrderVC;
    Ref<UIViewController> waitPayVC;
    Ref<UIViewController> waitReciptVC;
    Ref<UIViewController> appraiseListVC;

private:
    Ref<UIViewController> makeTab(long tab);
};
