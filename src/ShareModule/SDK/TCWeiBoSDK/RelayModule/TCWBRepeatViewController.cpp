/*
 * Lets the user edit a prefilled relay message next to a paged picture and video thumbnail, then
 * posts it through the engine. initWithEngine stores the parameters that the other methods read by
 * key, so it has to run before viewDidLoad, which lays out the views and starts the fetches. The
 * picture download leads to showPicturePage, while the video request answers by selector name to
 * videoInfoArrived or videoInfoFailed. sendClicked closes the screen and leaves the outcome of the
 * post to the caller's delegate and callback names.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRepeatViewController.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UINoteView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/WordsLeftView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/RequestFailure.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/WebImageDownloader.h"

#include <nlohmann/json.hpp>

// The two video selectors are looked up by these strings, so they have to stay the same as the
// names viewDidLoad hands to the engine.
TULO_REGISTER_CLASS(TCWBRepeatViewController,
    TULO_METHOD("initWithEngine:parameter:",
        [](TCWBRepeatViewController& self, const Values& arguments) -> Value {
            // Arguments left out become a null engine, an empty parameter object and a null
            // holder.
            self.initWithEngine(arguments.size() > 0 ? arguments[0].objectAs<TCWBEngine>() : nullptr,
                arguments.size() > 1 ? arguments[1].jsonOr(Json::object()) : Json::object(),
                arguments.size() > 2 ? arguments[2].object() : nullptr);
            return Value();
        }),
    TULO_METHOD("videoInfoArrived:",
        [](TCWBRepeatViewController& self, const Values& arguments) -> Value {
            // A call without an argument becomes a null reply, which videoInfoArrived reports as a
            // network problem and not as an unreadable answer.
            self.videoInfoArrived(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("videoInfoFailed:", [](TCWBRepeatViewController& self, const Values&) -> Value {
        self.videoInfoFailed();
        return Value();
    }))

TCWBRepeatViewController::~TCWBRepeatViewController()
{
    // Null when the screen goes away without its view ever having been loaded.
    if (repeatTextView)
        repeatTextView->setDelegate({});
}

void TCWBRepeatViewController::initWithEngine(
    const Ref<TCWBEngine>& owner, const Json& parameter, const Ref<NSObject>& holder)
{
    engine = owner;
    // Anything but an object is replaced, because parameterText calls value(), which throws on
    // other JSON types.
    parameters = parameter.is_object() ? parameter : Json::object();
    // A holder of another type leaves the delegate empty. The reference is weak, so this screen
    // doesn't keep the caller alive.
    if (const auto delegateObject = std::dynamic_pointer_cast<DelegateObject>(holder))
        requestDelegate = delegateObject->delegate;
}

// An absent key and a value that isn't a string both read as empty text: { "content": 5 } gives
// "".
std::string TCWBRepeatViewController::parameterText(const char* key) const
{
    const auto value = parameters.value(key, Json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

void TCWBRepeatViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    const auto screen = UIScreen::mainScreen()->bounds().size;
    view()->setBackgroundColor(TLBExtension::tlColorWithHexString("#C7CBCD"));
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { { 0, 0 }, { screen.width, 44 } });
    bar->setImage(UIImage::imageNamed("composeupbg.png"));
    // Image views ignore touches by default, and the two buttons inside the bar would ignore them
    // too.
    bar->userInteractionEnabled = true;
    view()->addSubview(bar);
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRect { { 60, 0 }, { screen.width - 120, 44 } });
    title->setText(TCWBComposeText::language("Relay"));
    title->setTextAlignment(NSTextAlignment::Center);
    bar->addSubview(title);
    auto cancel = UIButton::buttonWithType(UIButtonType::Custom);
    cancel->setFrame(CGRect { { 5, 7 }, { 50, 30 } });
    cancel->setTitle(TCWBComposeText::language("Cancel"), UIControlState::Normal);
    cancel->addTarget(self<TCWBRepeatViewController>(),
        [weakSelf = weakSelf<TCWBRepeatViewController>()](UIControl&) {
            if (const auto self = weakSelf.lock())
                self->dismissViewControllerAnimated(true);
        },
        UIControlEvents::TouchUpInside);
    bar->addSubview(cancel);
    sendButton = UIButton::buttonWithType(UIButtonType::Custom);
    sendButton->setFrame(CGRect { { screen.width - 55, 7 }, { 50, 30 } });
    sendButton->setTitle(TCWBComposeText::language("Relay"), UIControlState::Normal);
    // The screen owns the button and the button owns this closure, so a strong capture would keep
    // both alive for good.
    sendButton->addTarget(self<TCWBRepeatViewController>(),
        [weakSelf = weakSelf<TCWBRepeatViewController>()](UIControl&) {
            if (const auto self = weakSelf.lock())
                self->sendClicked();
        },
        UIControlEvents::TouchUpInside);
    bar->addSubview(sendButton);

    auto box = std::make_shared<UIView>();
    // The box ends at 54 + 140 = 194, ten points above the picture frame at 204; that one ends at
    // 330, just above the page control at 334. Changing one height means moving what lies below
    // it.
    box->initWithFrame(CGRect { { 10, 54 }, { screen.width - 20, 140 } });
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->cornerRadius = 8;
    view()->addSubview(box);
    repeatTextView = std::make_shared<UITextView>();
    repeatTextView->initWithFrame(CGRect { { 5, 5 }, { screen.width - 30, 110 } });
    repeatTextView->setFont(UIFont::systemFontOfSize(16));
    repeatTextView->setTextColor(TLBExtension::tlColorWithHexString("#373737"));
    repeatTextView->setText(parameterText("content"));
    repeatTextView->setDelegate(weakSelf<TCWBRepeatViewController>());
    box->addSubview(repeatTextView);
    wordsLeftView = std::make_shared<WordsLeftView>();
    wordsLeftView->initWithFrame(CGRect { { screen.width - 120, 118 }, { 100, 17 } });
    box->addSubview(wordsLeftView);
    // The prefilled content is counted here, since the counter is otherwise updated only when the
    // text changes.
    wordsLeftView->setWordsNum(TCWBComposeText::maximumWords - TCWBComposeText::wordCount(repeatTextView->text()));

    auto frame = std::make_shared<UIImageView>();
    frame->initWithFrame(CGRect { { (screen.width - 188) / 2, 204 }, { 188, 126 } });
    frame->setImage(UIImage::imageNamed("composepic_biankuang.png"));
    view()->addSubview(frame);
    pages = std::make_shared<UIScrollView>();
    // Leaves a border of 3 points inside the frame: 182 + 6 = 188 and 120 + 6 = 126. The width of
    // 182 is also the page width that showPicturePage and scrollViewDidScroll count with.
    pages->initWithFrame(CGRect { { 3, 3 }, { 182, 120 } });
    pages->pagingEnabled = true;
    pages->setContentSize(CGSize { 182, 120 });
    pages->setDelegate(weakSelf<TCWBRepeatViewController>());
    frame->userInteractionEnabled = true;
    frame->addSubview(pages);
    videoThumbnail = std::make_shared<UIImageView>();
    videoThumbnail->initWithFrame(CGRect { { 0, 0 }, { 182, 120 } });
    videoThumbnail->setImage(UIImage::imageNamed("composevideo_pic.png"));
    pages->addSubview(videoThumbnail);
    playMark = std::make_shared<UIImageView>();
    playMark->initWithImage(UIImage::imageNamed("repeatVideoStarticon.png"));
    playMark->setCenter(CGPoint { 91, 60 });
    // Stays hidden while the placeholder is up; videoInfoArrived shows it together with the real
    // thumbnail.
    playMark->setHidden(true);
    videoThumbnail->addSubview(playMark);
    pageControl = std::make_shared<UIPageControl>();
    pageControl->initWithFrame(CGRect { { (screen.width - 60) / 2, 334 }, { 60, 20 } });
    pageControl->setNumberOfPages(2);
    // Two pages exist only after showPicturePage has run, so until then there is nothing to
    // indicate.
    pageControl->setHidden(true);
    view()->addSubview(pageControl);
    const auto pictureAddress = parameterText("imageRefURL");
    // Without an address, or when the download yields no image, the screen keeps the video
    // thumbnail as its single page.
    if (!pictureAddress.empty()) {
        WebImageDownloader::shared().downloadImageWithURL(pictureAddress, ImageLoadOptionNone,
            ImageLoadLimits { .timeoutSeconds = 10, .maximumBytes = 2 * 1024 * 1024 },
            [weakSelf = weakSelf<TCWBRepeatViewController>()](const Ref<UIImage>& image, const std::optional<Error>&,
                ImageCacheType, bool, const std::string&) {
                const auto self = weakSelf.lock();
                if (self && image)
                    self->showPicturePage(image);
            });
    }
    // Added last so that it lies above the other views. It covers the whole screen but takes no
    // touches, so the controls below still work.
    noteView = std::make_shared<UINoteView>();
    noteView->initWithFrame(CGRect { { 0, 0 }, screen });
    view()->addSubview(noteView);

    if (engine) {
        // Sent even when "videoImageRefURL" is missing, then with an empty address. This screen is
        // the delegate here, which is what viewWillDisappear cancels by.
        engine->getViedoMsgWith("json", parameterText("videoImageRefURL"), self(), "videoInfoArrived:",
            "videoInfoFailed:");
    }
}

void TCWBRepeatViewController::viewWillDisappear(bool animated)
{
    UIViewController::viewWillDisappear(animated);
    // Concerns the video request made in this screen's name. The post from sendClicked names the
    // caller's delegate instead, because it has to go on after the screen is dismissed.
    if (engine)
        engine->cancelSpecifiedDelegateAllRequest(self());
}

void TCWBRepeatViewController::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    UIViewController::touchesEnded(touches, event);
    // A touch that reaches the screen itself puts the keyboard away.
    repeatTextView->resignFirstResponder();
}

void TCWBRepeatViewController::showNote(const std::string& text)
{
    const auto weakSelf = this->weakSelf<TCWBRepeatViewController>();
    // The note appears 1.5 seconds after the call and fades over three more, so it is gone after
    // about 4.5 seconds. The weak reference lets the screen close in the meantime.
    DispatchQueue::main()->after(1.5, [weakSelf, text] {
        if (const auto self = weakSelf.lock()) {
            self->noteView->setNoteText(text);
            self->noteView->showNoteView();
        }
    });
}

void TCWBRepeatViewController::videoInfoArrived(const Json& reply)
{
    // Each level is checked before value() is called, since that throws on anything but an object.
    // A null reply ends with the network message; { "data": { "minipic": "" } } ends with the
    // unreadable one.
    const auto data = reply.is_object() ? reply.value("data", Json()) : Json();
    const auto picture = data.is_object() ? data.value("minipic", Json()) : Json();
    if (!picture.is_string() || picture.get<std::string>().empty())
        return showNote(reply.is_null() ? RequestFailure::networkMessage : RequestFailure::unreadableMessage);
    const auto weakSelf = this->weakSelf<TCWBRepeatViewController>();
    WebImageDownloader::shared().downloadImageWithURL(picture.get<std::string>(), ImageLoadOptionNone,
        ImageLoadLimits { .timeoutSeconds = 10, .maximumBytes = 2 * 1024 * 1024 },
        [weakSelf](const Ref<UIImage>& image, const std::optional<Error>&, ImageCacheType, bool, const std::string&) {
            const auto self = weakSelf.lock();
            // A failed download shows no note and leaves the placeholder without its play mark.
            if (!self || !image)
                return;
            self->videoThumbnail->setImage(image);
            self->playMark->setHidden(false);
        });
}

void TCWBRepeatViewController::showPicturePage(const Ref<UIImage>& picture)
{
    auto first = std::make_shared<UIImageView>();
    first->initWithFrame(CGRect { { 0, 0 }, { 182, 120 } });
    first->setImage(picture);
    pages->addSubview(first);
    // Moves the video to the second page and widens the content to 2 × 182 = 364. The play mark is
    // a subview and moves along, and the thumbnail's image is set separately, so the picture and
    // the video may arrive in either order.
    videoThumbnail->setFrame(CGRect { { 182, 0 }, { 182, 120 } });
    pages->setContentSize(CGSize { 364, 120 });
    pageControl->setHidden(false);
    pageControl->setCurrentPage(0);
}

void TCWBRepeatViewController::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Only the pages count here, as this screen is the text view's delegate too. The page control
    // is made after the pages get their delegate, hence the null check.
    if (&scrollView != pages.get() || !pageControl)
        return;
    // Adding a half before the cut rounds to the nearest page: an offset of 90 gives 0.99 and page
    // 0, an offset of 91 gives 1.0 and page 1.
    pageControl->setCurrentPage(static_cast<long>(scrollView.contentOffset().x / 182 + 0.5));
}

void TCWBRepeatViewController::videoInfoFailed() { showNote("请求超时"); }

void TCWBRepeatViewController::textViewDidChange(UITextView& view)
{
    const auto text = view.text();
    const auto limited = TCWBComposeText::typingLimited(text);
    // Written back only when the limit changed something, because setting the text during ordinary
    // typing would disturb the caret. The count below reads the view again and so fits the text
    // that was kept.
    if (limited != text)
        view.setText(limited);
    wordsLeftView->setWordsNum(TCWBComposeText::maximumWords - TCWBComposeText::wordCount(view.text()));
}

// Judges an edit before it happens, by the number the counter shows. A replacement passes whatever
// its length; textViewDidChange then applies the limit.
std::optional<bool> TCWBRepeatViewController::textView(UITextView&, NSRange range, const std::string& text)
{
    // With no word left only deleting or replacing goes on.
    if (wordsLeftView->wordsNum() == 0 && range.length == 0 && !text.empty())
        return false;
    return true;
}

void TCWBRepeatViewController::sendClicked()
{
    // Dismissing may drop the last outside reference to this screen, and members are still read
    // afterwards.
    const auto protectedSelf = self<TCWBRepeatViewController>();
    // Never enabled again, so a second tap during the dismissal can't post twice.
    sendButton->setEnabled(false);
    const auto delegate = requestDelegate.lock();
    const auto text = repeatTextView->text();
    dismissViewControllerAnimated(true);
    if (delegate) {
        const auto postStart = parameterText("postStartCallback");
        // The start callback is optional: an empty name or a delegate that doesn't respond to it
        // is passed over. It runs before the request is handed to the engine.
        if (!postStart.empty() && delegate->respondsToSelector(postStart))
            delegate->performSelector(postStart, { Value() });
    }
    if (!engine)
        return;
    // An empty message goes out as "分享" ("share"). The post is made even if the caller's delegate
    // is gone, then with a null delegate.
    engine->repeatMsgWithFormat("json", text.empty() ? "分享" : text, engine->ip_iphone, "", "",
        parameterText("imageRefURL"), parameterText("videoImageRefURL"), "", "", "", "", "",
        Json { { "appfrom", "ios-sdk-2.0-publish" } }, delegate, parameterText("successCallback"),
        parameterText("failureCallback"));
}
