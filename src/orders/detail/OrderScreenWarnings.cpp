/*
 * Shows and hides the warnings that cover an order screen when loading fails. Each function posts
 * its work to the main queue, so the change comes after the call returns, and a show followed by a
 * hide runs in that order. The posted work holds the screen weakly and does nothing once it is
 * gone.
 */
#include "src/orders/detail/OrderScreenWarnings.h"

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"

namespace OrderScreenWarnings {

namespace {

    // The screen is locked again at the tap, since it may have gone since the warning was shown.
    // An empty reload makes the button do nothing, and the button's number is not used.
    SBViewController::WarningButtonBlock retry(const WeakRef<SBViewController>& weakScreen, const Reload& reload)
    {
        return [weakScreen, reload](long) {
            if (auto again = weakScreen.lock(); again && reload)
                reload(*again);
        };
    }

    // The table may not have been made yet, and the other views may be gone; both are skipped.
    void setShown(SBViewController& screen, const std::vector<WeakRef<UIView>>& others, bool shown)
    {
        if (screen.sbTableView)
            screen.sbTableView->setHidden(!shown);
        for (auto& other : others)
            if (auto view = other.lock())
                view->setHidden(!shown);
    }

}

void showNoNetwork(SBViewController& screen, Reload reload, std::vector<WeakRef<UIView>> alsoHidden)
{
    WeakRef<SBViewController> weakScreen = screen.self<SBViewController>();
    DispatchQueue::main()->async([weakScreen, reload = std::move(reload), alsoHidden = std::move(alsoHidden)] {
        auto strongScreen = weakScreen.lock();
        if (!strongScreen)
            return;
        setShown(*strongScreen, alsoHidden, false);
        strongScreen->showNoNetOnSelfWithRrefresh(retry(weakScreen, reload));
    });
}

// Pass the same views as were hidden, since nothing here remembers them.
void hideNoNetwork(SBViewController& screen, std::vector<WeakRef<UIView>> alsoShown)
{
    WeakRef<SBViewController> weakScreen = screen.self<SBViewController>();
    DispatchQueue::main()->async([weakScreen, alsoShown = std::move(alsoShown)] {
        auto strongScreen = weakScreen.lock();
        if (!strongScreen)
            return;
        setShown(*strongScreen, alsoShown, true);
        strongScreen->hiddenWarningView();
    });
}

// Unlike the network warning, this one leaves the table and other views as they are.
void showLoadFailed(SBViewController& screen, Reload reload)
{
    WeakRef<SBViewController> weakScreen = screen.self<SBViewController>();
    DispatchQueue::main()->async([weakScreen, reload = std::move(reload)] {
        if (auto strongScreen = weakScreen.lock())
            strongScreen->showLoadDataFailedOnSelfAndReload(retry(weakScreen, reload));
    });
}

}
