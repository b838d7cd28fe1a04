#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLMWarningViewSize;
struct RequestFailure;

// A button of a warning view's row, knowing its index in the row.
class TLCWarnVButton : public TLBButton {
    TULO_OBJECT(TLCWarnVButton, TLBButton)
    TLB_BUTTON_FACTORIES(TLCWarnVButton)
public:
    // A B41 button sending the action on touch-up-inside.
    static Ref<TLCWarnVButton> getWarningButtonWithFrame(
        const CGRect& frame, const std::string& title, long index, const TLBControlAction& action);

    long intIndex { 0 };
};

// The placeholder that covers a screen or list with nothing to show: icon, heading, message and up to two
// buttons stacked in the middle of a light grey view, with the spacing and fonts of its preset (type 1 the
// compact one). A button tap takes the view out of its superview first, then tells the block the button's index.
class TLCWarningView : public UIView {
    TULO_OBJECT(TLCWarningView, UIView)
public:
    using ButtonEvent = std::function<void(long index)>;

    TLCWarningView();
    ~TLCWarningView() override;

    // Writes the default preset, makes the clear content view and the grey background.
    void initWithFrame(const CGRect& frame) override;
    // As large as the host's bounds, for the host; not added to it. The icon, heading and message are set when
    // given. The no-network picture with its words says that nothing came back: built while a request's failure
    // callback reports an answer that came, the view shows that answer instead (failurePicture).
    void initWarningViewWithIcon(const Ref<UIImage>& icon, const std::optional<std::string>& title,
        const std::optional<std::string>& message, const Ref<UIView>& host, ButtonEvent block);
    // Sets the icon and the message of a view made before, the no-network picture as initWarningViewWithIcon does.
    void showIconAndMessage(const Ref<UIImage>& icon, const std::optional<std::string>& message);
    // As initWarningViewWithIcon, holding the custom view as a direct subview.
    void initWarningViewWithCustomView(const Ref<UIView>& customView, const Ref<UIView>& host, ButtonEvent block);

    // YES adds a no-network warning view (with one button "重新加载") to the view, or the answer a failure
    // callback is reporting; NO removes every warning view from it. The title is not shown.
    static void showNoNetView(bool show, const std::optional<std::string>& title,
        const std::optional<std::string>& message, const Ref<UIView>& view, ButtonEvent block);
    // YES adds an empty-result warning view without buttons; NO removes every warning view from the view.
    static void showNoResultView(
        bool show, const Ref<UIImage>& icon, const std::optional<std::string>& message, const Ref<UIView>& view);
    static void showNoResultView(bool show, const Ref<UIView>& customView, const Ref<UIView>& view);
    void hiddenAllWarningView();

    // The picture and words a failure view shows: the no-network picture and its words only when nothing came;
    // for an answer that came the store's words over the no-result picture, or, for one that could not be used,
    // the load-failed picture and the unreadable message.
    struct FailurePicture {
        std::string imageName;
        std::string message;
    };
    static FailurePicture failurePicture(const RequestFailure& failure, const std::string& noNetworkMessage);
    static constexpr const char* noNetworkImageName = "icon_wuwangluo";

    // Writes the preset of the current type into the size model (made when missing).
    void initVaraibles();
    unsigned long warningViewType() const { return _warningViewType; }
    // Also rebuilds a shown button row and restyles the heading and message.
    void setWarningViewType(unsigned long type);

    const Ref<UIImage>& imgIcon() const { return _imgIcon; }
    void setImgIcon(const Ref<UIImage>& image);
    const std::optional<std::string>& strMainHeading() const { return _strMainHeading; }
    void setStrMainHeading(const std::string& text);
    const std::optional<std::string>& strSubHeading() const { return _strSubHeading; }
    void setStrSubHeading(const std::string& text);
    const std::vector<std::string>& aryBtns() const { return _aryBtns; }
    // Up to the first two titles become buttons, centred in a row.
    void setAryBtns(const std::vector<std::string>& titles);

    ButtonEvent blockWarningBtnEvent;
    // The host whose size centres the content; held weakly, as the host holds this view.
    WeakRef<UIView> viewSuper;
    Ref<UIView> viewMain;
    Ref<UIImageView> imgvIcon;
    Ref<TLBLabel> labMainHeading;
    Ref<TLBLabel> labSubHeading;
    Ref<UIView> viewBtns;
    Ref<TLMWarningViewSize> modelWarningSize;

    void btnOptionClick(TLCWarnVButton& button);
    void layoutSubviews() override;

private:
    static void removeAllWarningViews(const Ref<UIView>& view);
    void addToHost(const Ref<UIView>& host);
    // Sizes a label to its text, keeping the content view's width.
    void fitLabel(UILabel& label);

    unsigned long _warningViewType { 0 };
    Ref<UIImage> _imgIcon;
    std::optional<std::string> _strMainHeading;
    std::optional<std::string> _strSubHeading;
    std::vector<std::string> _aryBtns;
};
