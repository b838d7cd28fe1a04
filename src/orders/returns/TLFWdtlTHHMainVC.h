#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

// "退款/售后": the after-sales entry. Three child lists page under a title bar ("申请售后", "进度查询",
// "退款记录"); each loads when its page is first shown and reloads page 1 whenever it is shown again. The
// right button opens the after-sales help page. Opened with only prop27 set; always starts on the first page.
// Main thread.
class TLFWdtlTHHMainVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFWdtlTHHMainVC, SBViewController)
public:
    static constexpr const char* helpPath = "/show_help-3.html";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    void btnClickRight(UIControl& sender);
    // The host itself does nothing when a page settles: the lists hear it themselves.
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) override { }

    // Pushes, animated, on this screen's navigation controller: the lists open their screens here.
    void pushScreen(const Ref<UIViewController>& screen);
    // The help page's address on the store's mobile web site.
    static std::string helpURL();

    Ref<TLCategaryScrollBar> categaryBar;
    std::vector<std::string> aryCategoryBarTitle;
    std::vector<Ref<UIViewController>> maryListVC;
};
