#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLCMovieNotNetView;
class TLFMovieBaseReq;
class TLMovieEmptyView;
class UIControl;
class UILabel;

// What the no-network view asks of the screen that shows it.
class TLMovieNotNetViewDelegate {
public:
    virtual ~TLMovieNotNetViewDelegate() = default;
    virtual void homeNotNetViewRefresh(TLCMovieNotNetView& view) = 0;
};

// The cinema screens' no-network view: an icon, "网络被拐跑啦！" and a "重新加载" button that asks the delegate to
// load again.
class TLCMovieNotNetView : public UIView {
    TULO_OBJECT(TLCMovieNotNetView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The retry button's action.
    void refreshData(UIControl& sender);

    Ref<UIView> backV;
    Ref<UILabel> zhuTishiLable;
    WeakRef<TLMovieNotNetViewDelegate> delegate;
};

// The cinema screens' empty view: the no-result picture over a text, centred together in the frame.
class TLMovieEmptyView : public UIView {
    TULO_OBJECT(TLMovieEmptyView, UIView)
public:
    void initWithFrame(const CGRect& frame, const std::string& text);
    using UIView::initWithFrame;
    void showfromView(const Ref<UIView>& view);
};

// The base of every cinema screen: the no-network view of a first showing without network, the empty view, the
// retry hook, the flag of a screen opened from a store web page, the module's bottom bar by the depth of the
// stack, and a small file cache. Main thread.
class TLBaseMovieVC : public SBViewController, public TLMovieNotNetViewDelegate {
    TULO_OBJECT(TLBaseMovieVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // A new no-network view below the navigation bar (above the module's bottom bar on the tab roots).
    void showNoNetView();
    void hiddenNoNetView();
    bool hasNoNetView() const { return _noNetView != nullptr; }
    // The first call makes the view with this text and frame; later calls show it again as it was made.
    void showEmptyViewForText(const std::string& text, const CGRect& frame);
    void hiddenEmptyView();
    void homeNotNetViewRefresh(TLCMovieNotNetView& view) override;
    // Sends the screen's requests again; nothing here.
    virtual void noNetReflash() { }
    // From a failure handler of the page's own load: a page that got nothing gives way to the no-network view, whose
    // 重新加载 calls noNetReflash; a page shown stays and the failure is told over it. A refusal is told in the store's
    // words.
    void tellLoadFailure(TLFMovieBaseReq& request, bool isShowingContent);

    // True for nothing, null, "" and " ".
    static bool isempty(const Json& value);

    // The object kept under the name in "<Documents>/<name>.plist", written in one atomic step; false when it
    // cannot be written (the previous file stays).
    static bool saveDataInFileName(const std::string& name, const Json& data);
    // Nothing when the file is missing, unreadable or holds nothing under the name.
    static std::optional<Json> getDataInFileName(const std::string& name);

    bool reLoadButtonClicked { false };
    bool fromWap { false };

private:
    bool _isFirstAppearance { false };
    Ref<TLCMovieNotNetView> _noNetView;
    Ref<TLMovieEmptyView> _emptyView;
};
