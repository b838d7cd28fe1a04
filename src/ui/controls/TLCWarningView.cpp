/*
 * Builds and lays out a placeholder of icon, heading, message and buttons over a host view. The
 * setters create their subviews inside viewMain with provisional positions and ask for a layout;
 * layoutSubviews then stacks them by their real heights and centres the whole. initWithFrame has
 * to run first, since the setters use viewMain and modelWarningSize unchecked. The static show
 * functions make a view, fill it and add it to the host, whose subview list then keeps it alive. A
 * button tap comes back through btnOptionClick to the stored block.
 */
#include "src/ui/controls/TLCWarningView.h"

#include "src/network/RequestFailure.h"

#include "src/ui/base/TLMWarningViewSize.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCWarnVButton)
TULO_REGISTER_CLASS(TLCWarningView)

namespace {

constexpr unsigned long compactType = 1;

std::string warningText(const char* key)
{
    return NSBundle::mainBundle()->localizedStringForKey(key, "", "WarningView");
}

// A missing view ends at 0, so whatever is stacked under it starts from the top.
double bottomOf(const Ref<UIView>& view) { return view ? CGRectGetMaxY(view->frame()) : 0; }

}

Ref<TLCWarnVButton> TLCWarnVButton::getWarningButtonWithFrame(
    const CGRect& frame, const std::string& title, long index, const TLBControlAction& action)
{
    auto button = getTypeB41WithFrame(frame, action, title);
    button->intIndex = index;
    return button;
}

TLCWarningView::TLCWarningView() = default;

TLCWarningView::~TLCWarningView() = default;

void TLCWarningView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // The size model has to exist before a heading is set, because the label's font size is read
    // from it.
    initVaraibles();
    viewMain = std::make_shared<UIView>();
    viewMain->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    viewMain->setBackgroundColor(UIColor::clearColor());
    addSubview(viewMain);
    setBackgroundColor(ControlStyle::listBackground());
}

void TLCWarningView::initWarningViewWithIcon(const Ref<UIImage>& icon, const std::optional<std::string>& title,
    const std::optional<std::string>& message, const Ref<UIView>& host, ButtonEvent block)
{
    initWithFrame(host ? host->bounds() : CGRectZero);
    viewSuper = host;
    if (title)
        setStrMainHeading(*title);
    showIconAndMessage(icon, message);
    blockWarningBtnEvent = std::move(block);
}

void TLCWarningView::showIconAndMessage(const Ref<UIImage>& icon, const std::optional<std::string>& message)
{
    auto shownIcon = icon;
    auto shownMessage = message;
    auto failure = RequestFailure::beingReported();
    bool isAnswer = failure.isRefused() || failure.kind == RequestFailure::Kind::Unreadable;
    // Only the no-network picture is swapped; with another icon the caller's icon and words stay,
    // even while a failure is being reported.
    if (icon && icon->name() == noNetworkImageName && isAnswer) {
        auto shown = failurePicture(failure, {});
        shownIcon = UIImage::imageNamed(shown.imageName);
        shownMessage = shown.message;
    }
    // A missing icon or message leaves the present one alone, so a view made earlier can be
    // updated in part.
    if (shownIcon)
        setImgIcon(shownIcon);
    if (shownMessage)
        setStrSubHeading(*shownMessage);
}

TLCWarningView::FailurePicture TLCWarningView::failurePicture(
    const RequestFailure& failure, const std::string& noNetworkMessage)
{
    switch (failure.kind) {
    case RequestFailure::Kind::Refused:
        return { "warning_noResult", failure.message() };
    case RequestFailure::Kind::Unreadable:
        return { "icon_jaizaishibai", failure.message() };
    // Kind None lands here too, so without a reported failure the caller's words appear under the
    // no-network picture.
    case RequestFailure::Kind::None:
    case RequestFailure::Kind::Network:
        break;
    }
    return { noNetworkImageName, noNetworkMessage };
}

void TLCWarningView::initWarningViewWithCustomView(
    const Ref<UIView>& customView, const Ref<UIView>& host, ButtonEvent block)
{
    initWithFrame(host ? host->bounds() : CGRectZero);
    viewSuper = host;
    // Added beside viewMain rather than in it, so layoutSubviews neither moves nor sizes it and it
    // keeps its own frame.
    if (customView)
        addSubview(customView);
    blockWarningBtnEvent = std::move(block);
}

// The host must not be null; the callers test it first. The host owns the view from here on, while
// viewSuper points back weakly.
void TLCWarningView::addToHost(const Ref<UIView>& host)
{
    viewSuper = host;
    host->addSubview(self<UIView>());
}

void TLCWarningView::removeAllWarningViews(const Ref<UIView>& view)
{
    // Copied: removing changes the subviews.
    auto subviews = view->subviews();
    for (auto& subview : subviews) {
        // Only direct subviews of this type go; the host's own content stays.
        if (std::dynamic_pointer_cast<TLCWarningView>(subview))
            subview->removeFromSuperview();
    }
}

void TLCWarningView::showNoNetView(bool show, const std::optional<std::string>&,
    const std::optional<std::string>& message, const Ref<UIView>& view, ButtonEvent block)
{
    if (!view)
        return;
    // Showing twice stacks two warnings; one call with show false clears both.
    if (!show) {
        removeAllWarningViews(view);
        return;
    }
    auto warning = std::make_shared<TLCWarningView>();
    warning->initWithFrame(view->bounds());
    warning->viewSuper = view;
    auto shown = failurePicture(
        RequestFailure::beingReported(), message.value_or(warningText("WarningNoNet.Message")));
    warning->setImgIcon(UIImage::imageNamed(shown.imageName));
    warning->setStrSubHeading(shown.message);
    warning->setAryBtns({ "重新加载" });
    warning->blockWarningBtnEvent = std::move(block);
    warning->addToHost(view);
}

void TLCWarningView::showNoResultView(
    bool show, const Ref<UIImage>& icon, const std::optional<std::string>& message, const Ref<UIView>& view)
{
    if (!view)
        return;
    if (!show) {
        removeAllWarningViews(view);
        return;
    }
    auto warning = std::make_shared<TLCWarningView>();
    warning->initWithFrame(view->bounds());
    warning->viewSuper = view;
    warning->setImgIcon(icon ? icon : UIImage::imageNamed("warning_noResult"));
    warning->setStrSubHeading(message.value_or(warningText("WarningEmpty.Message")));
    warning->addToHost(view);
}

void TLCWarningView::showNoResultView(bool show, const Ref<UIView>& customView, const Ref<UIView>& view)
{
    if (!view)
        return;
    if (!show) {
        removeAllWarningViews(view);
        return;
    }
    auto warning = std::make_shared<TLCWarningView>();
    warning->initWarningViewWithCustomView(customView, view, nullptr);
    warning->addToHost(view);
}

// Takes away this view alone, despite the name; other warnings in the same host stay.
void TLCWarningView::hiddenAllWarningView() { removeFromSuperview(); }

void TLCWarningView::initVaraibles()
{
    // An existing model is reused and overwritten, so values set on it by hand last only until the
    // next type change or initWithFrame.
    if (!modelWarningSize)
        modelWarningSize = std::make_shared<TLMWarningViewSize>();
    auto& size = *modelWarningSize;
    bool isCompact = _warningViewType == compactType;
    size.intHdTopMargin = 10;
    size.intSubHdTopMarginToHd = 10;
    size.intSubHdTopMarginToImgv = isCompact ? 10 : 40;
    size.intBtnTopMargin = isCompact ? 20 : 15;
    size.intBtnW = isCompact ? 108 : 90;
    size.intBtnH = isCompact ? 35 : 40;
    size.intHdFont = isCompact ? 15 : 17;
    size.intSubHdFont = isCompact ? 13 : 14;
}

void TLCWarningView::setWarningViewType(unsigned long type)
{
    _warningViewType = type;
    initVaraibles();
    // Button sizes are fixed into the frames when the row is made, so a new preset needs a new
    // row. The margins are read at each layout and need only the layout request below.
    if (!_aryBtns.empty() && viewBtns && viewBtns->superview()) {
        viewBtns->removeFromSuperview();
        // This passes a reference to the very list that setAryBtns assigns to, which works because
        // the list is not cleared there first.
        setAryBtns(_aryBtns);
    }
    if (labMainHeading) {
        labMainHeading->setFont(UIFont::systemFontOfSize(static_cast<double>(modelWarningSize->intHdFont)));
        fitLabel(*labMainHeading);
    }
    if (labSubHeading) {
        labSubHeading->setFont(UIFont::systemFontOfSize(static_cast<double>(modelWarningSize->intSubHdFont)));
        fitLabel(*labSubHeading);
    }
    setNeedsLayout();
}

void TLCWarningView::fitLabel(UILabel& label)
{
    label.sizeToFit();
    auto frame = label.frame();
    // sizeToFit changes the width to suit the text as well; the full width is put back so that
    // centred text stays in the middle. The height it found is what layoutSubviews stacks by.
    frame.size.width = viewMain->frame().size.width;
    label.setFrame(frame);
}

void TLCWarningView::setImgIcon(const Ref<UIImage>& image)
{
    _imgIcon = image;
    if (!imgvIcon) {
        imgvIcon = std::make_shared<UIImageView>();
        imgvIcon->initWithFrame(CGRectZero);
        viewMain->addSubview(imgvIcon);
    }
    // Without an image the icon view stays but measures zero. An image 100 points wide in a
    // content view of 320 starts at x = 110.
    CGSize size = image ? image->size() : CGSizeZero;
    imgvIcon->setFrame(CGRectMake((viewMain->frame().size.width - size.width) * 0.5, 0, size.width, size.height));
    imgvIcon->setImage(image);
    setNeedsLayout();
}

void TLCWarningView::setStrMainHeading(const std::string& text)
{
    _strMainHeading = text;
    if (!labMainHeading) {
        // Only a starting position; layoutSubviews sets the final one.
        double y = imgvIcon ? imgvIcon->frame().origin.y + 10 : 10;
        labMainHeading
            = TLBLabel::getWithFrame(CGRectMake(0, y, viewMain->frame().size.width, 18), "", ControlStyle::darkGrey(),
                UIFont::systemFontOfSize(static_cast<double>(modelWarningSize->intHdFont)), NSTextAlignment::Center);
        labMainHeading->numberOfLines = 0;
        viewMain->addSubview(labMainHeading);
    }
    labMainHeading->setText(text);
    fitLabel(*labMainHeading);
    setNeedsLayout();
}

void TLCWarningView::setStrSubHeading(const std::string& text)
{
    // An empty text still counts as set, so the message keeps its margin in the stack.
    _strSubHeading = text;
    if (!labSubHeading) {
        double y = labMainHeading ? labMainHeading->frame().origin.y + 40 : 40;
        // Often the one thing the screen says (您还没有收货地址): a grey that reads on the light grey ground.
        labSubHeading = TLBLabel::getWithFrame(CGRectMake(0, y, viewMain->frame().size.width, 15), "",
            ControlStyle::midGrey(),
            UIFont::systemFontOfSize(static_cast<double>(modelWarningSize->intSubHdFont)), NSTextAlignment::Center);
        labSubHeading->numberOfLines = 0;
        viewMain->addSubview(labSubHeading);
    }
    labSubHeading->setText(text);
    fitLabel(*labSubHeading);
    setNeedsLayout();
}

void TLCWarningView::setAryBtns(const std::vector<std::string>& titles)
{
    _aryBtns = titles;
    // A row that is replaced leaves the view, so that its buttons can no longer be seen or tapped.
    if (viewBtns)
        viewBtns->removeFromSuperview();
    viewBtns = std::make_shared<UIView>();
    viewBtns->initWithFrame(CGRectZero);
    auto width = static_cast<double>(modelWarningSize->intBtnW);
    auto height = static_cast<double>(modelWarningSize->intBtnH);
    double right = 0;
    size_t count = std::min<size_t>(titles.size(), 2);
    for (size_t index = 0; index < count; ++index) {
        auto frame = CGRectMake(static_cast<double>(index) * (width + 10), 0, width, height);
        auto button = TLCWarnVButton::getWarningButtonWithFrame(frame, titles[index], static_cast<long>(index),
            { self<TLCWarningView>(), &TLCWarningView::btnOptionClick });
        viewBtns->addSubview(button);
        right = CGRectGetMaxX(frame);
    }
    // With the default width of 90 the two buttons start at 0 and 100 and right is 190, so in 320
    // points of content the row starts at x = 65. Layout later changes only its y.
    viewBtns->setFrame(CGRectMake((viewMain->frame().size.width - right) * 0.5, 0, right, height));
    viewMain->addSubview(viewBtns);
    setNeedsLayout();
}

void TLCWarningView::btnOptionClick(TLCWarnVButton& button)
{
    // The view may lose its last owner when it leaves its superview; the block runs after that.
    auto protectedSelf = self<TLCWarningView>();
    // Copied so that a block which assigns a new blockWarningBtnEvent does not destroy the
    // function it is running in.
    auto block = blockWarningBtnEvent;
    long index = button.intIndex;
    // Leaving first means that a block which shows a new warning in the same host does not lay it
    // over this one.
    if (superview())
        removeFromSuperview();
    if (block)
        block(index);
}

void TLCWarningView::layoutSubviews()
{
    UIView::layoutSubviews();
    auto& size = *modelWarningSize;
    double mainWidth = viewMain->frame().size.width;
    // In the default preset an icon 80 points high puts a 20 point heading at 90, an 18 point
    // message at 120 and 40 point buttons at 153, so the content is 193 high.
    double bottom = bottomOf(imgvIcon);
    if (_strMainHeading && labMainHeading) {
        // Tests the image, not its view: a heading without a picture starts at 0 with no top
        // margin.
        double y = _imgIcon ? bottomOf(imgvIcon) + static_cast<double>(size.intHdTopMargin) : 0;
        labMainHeading->setFrame(CGRectMake(0, y, mainWidth, labMainHeading->frame().size.height));
        bottom = bottomOf(labMainHeading);
    }
    if (_strSubHeading && labSubHeading) {
        double y = 0;
        // Without a heading the message takes its own margin to the icon: under an 80 point icon
        // it starts at 120 in the default preset and at 90 in the compact one.
        if (labMainHeading)
            y = bottomOf(labMainHeading) + static_cast<double>(size.intSubHdTopMarginToHd);
        else if (imgvIcon)
            y = bottomOf(imgvIcon) + static_cast<double>(size.intSubHdTopMarginToImgv);
        auto frame = labSubHeading->frame();
        labSubHeading->setFrame(CGRectMake(frame.origin.x, y, mainWidth, frame.size.height));
        bottom = bottomOf(labSubHeading);
    }
    if (viewBtns) {
        // Each branch is converted because the conditional operator needs one common type for the
        // label and image views.
        Ref<UIView> above = labSubHeading ? Ref<UIView>(labSubHeading)
            : labMainHeading              ? Ref<UIView>(labMainHeading)
                                          : Ref<UIView>(imgvIcon);
        double y = above ? bottomOf(above) + static_cast<double>(size.intBtnTopMargin) : 0;
        auto frame = viewBtns->frame();
        viewBtns->setFrame(CGRectMake(frame.origin.x, y, frame.size.width, frame.size.height));
        bottom = bottomOf(viewBtns);
    }
    // The height is set before the centre; changing it afterwards through the frame would keep the
    // top edge and move the content off the middle.
    auto mainFrame = viewMain->frame();
    viewMain->setFrame(CGRectMake(mainFrame.origin.x, mainFrame.origin.y, mainFrame.size.width, bottom));
    // In the middle of the place the warning takes, which a screen may set below its own bars (a list's place under
    // its filters): the middle of the whole host would lay the words below the screen.
    viewMain->setCenter(CGPointMake(bounds().size.width * 0.5, bounds().size.height * 0.5));
}
