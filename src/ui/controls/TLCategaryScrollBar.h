#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCategaryBar.h"

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Told when a page of a category scroll bar becomes current.
class TLCategaryScrollBarDelegate {
public:
    virtual ~TLCategaryScrollBarDelegate() = default;
    virtual void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index) { }
};

// A tab container: a category bar over the top 45 points and a horizontally paging area with one page per title
// below it. The pages are child screens or plain views. Tapping a title pages the area there; swiping the area
// moves the bar's selection along. A page's view joins the area when its page is first reached; while child
// screens are used, the delegate follows the settled page's screen and hears when a page settles (not on the
// first settle on a child screen's page unless isReponseDelegate). Page and title indexes outside the pages and
// titles are ignored. Main thread only.
class TLCategaryScrollBar : public UIView, public UIScrollViewDelegate, public TLCategaryBarDelegate {
    TULO_OBJECT(TLCategaryScrollBar, UIView)
public:
    TLCategaryScrollBar();
    ~TLCategaryScrollBar() override;

    // Under the navigation area: (0, 64, screen width, screen height − 64).
    static Ref<TLCategaryScrollBar> categaryScrollBar();
    void initWithFrame(const CGRect& frame) override;

    void categaryBarTitle(const std::vector<std::string>& titles, bool isEqualBtn);
    // Makes the bar once; a later call keeps the first bar.
    void categaryBar(bool isEqualBtn);
    // The owner makes the screens its child view controllers.
    void setMaryVC(const std::vector<Ref<UIViewController>>& controllers);
    void setMaryVC(const std::vector<Ref<UIViewController>>& controllers, long firstShowIndex);
    void setMaryView(const std::vector<Ref<UIView>>& views);
    void automaticScroll(long index);
    void automaticScroll(long index, bool isAnimation);
    // Ignored for an empty title.
    void setCategaryTitle(const std::string& title, long index);
    void categaryBarShow(bool show);
    void scrollBarScroll(bool canScroll);
    void createVC(long index);
    void createView(long index);
    void setDelegate(const WeakRef<TLCategaryScrollBarDelegate>& delegate) { this->delegate = delegate; }
    void setIsReponseDelegate(bool isReponse) { isReponseDelegate = isReponse; }
    void setFltControllerH(double height) { fltControllerH = height; }

    std::vector<Ref<UIViewController>> maryVC;
    std::vector<Ref<UIView>> maryView;
    double fltControllerH { 0 };
    WeakRef<TLCategaryScrollBarDelegate> delegate;
    bool isReponseDelegate { false };
    // The title strip and the paging area, kept alive as subviews.
    Ref<TLCategaryBar> categaryBar() const { return _categaryBar.lock(); }
    Ref<UIScrollView> scrv() const { return _scrv.lock(); }
    double fltControllerW { 0 };
    bool isShowCategaryBar { true };
    bool isCanScroll { false };
    std::vector<std::string> maryTitle;
    long intIndex { 0 };

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index) override;

private:
    // With fewer than two entries the paging area takes the bar's place.
    void applyFewerThanTwoRule(size_t count);
    long pageCount() const;
    void pageDidSettle(UIScrollView& scrollView);
    // Puts the page's view into the paging area if it is not there yet.
    void addPageView(const Ref<UIView>& view, long index);
    void delegateFromController(const Ref<UIViewController>& controller);

    WeakRef<TLCategaryBar> _categaryBar;
    WeakRef<UIScrollView> _scrv;
};
