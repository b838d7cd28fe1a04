/*
 * Runs the compose screen for a broadcast: it lays out the text, tool strip and picture preview,
 * takes text, a picture and a location from the user, and hands them to the engine as a text or
 * picture post. Meanwhile it pages friend and topic lists from the engine into property-list
 * caches, which the "@" and "#" pickers are filled from. Replies come back by selector name
 * through the class registration. initWithEngine must run before the view loads, since it sets the
 * engine, the parameters and the queue the cache merges run on. caretLocation, kept in UTF-16
 * units, is shared by the typing, picker and insertion code.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBRebroadcastMsgViewController.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBFriendViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBTopicViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UIImageRotate.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UINoteView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/WordsLeftView.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"
#include "src/network/Reachability.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace {

// Unpacks the first argument as JSON and passes it to one of the three reply handlers. A call
// without arguments becomes a null reply, which broadcastRecords rejects, so the handler returns
// without touching its cache.
Value forwardBroadcastReply(TCWBRebroadcastMsgViewController& self, const Values& arguments,
    void (TCWBRebroadcastMsgViewController::*method)(const Json&))
{
    (self.*method)(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
    return Value();
}

// The reply's records when it is a success: "ret" 0 and a dictionary "data".
Json broadcastRecords(const Json& reply)
{
    // The object test comes first because value() on JSON that is not an object throws. Failure is
    // reported as null JSON, and the handlers test is_null(); an empty "data" dictionary still
    // counts as a success.
    if (!reply.is_object() || JsonDescription::intValue(reply.value("ret", Json())) != 0)
        return Json();
    const auto data = reply.value("data", Json());
    return data.is_object() ? data : Json();
}

// The keyboard height the first layout assumes, and the fixed height of the panel beneath the tool
// strip. keyboardDidChange moves the views from this starting point.
constexpr double keyboardHeight = 216; // Points.

}

// The selector strings here have to match those passed to the engine in viewDidLoad and in the
// paging requests, because replies are routed by name. A failed list request is deliberately a
// no-op: the cache files keep what earlier replies stored.
TULO_REGISTER_CLASS(TCWBRebroadcastMsgViewController,
    TULO_METHOD("initWithEngine:parameter:",
        [](TCWBRebroadcastMsgViewController& self, const Values& arguments) -> Value {
            // Each argument is checked for presence, so a shorter call yields a null engine, an
            // empty parameter object, no holder or no picture instead of reading past the end.
            self.initWithEngine(arguments.size() > 0 ? arguments[0].objectAs<TCWBEngine>() : nullptr,
                arguments.size() > 1 ? arguments[1].jsonOr(Json::object()) : Json::object(),
                arguments.size() > 2 ? arguments[2].object() : nullptr,
                arguments.size() > 3 ? arguments[3].objectAs<UIImage>() : nullptr);
            return Value();
        }),
    TULO_METHOD("mutualFriendsArrived:",
        [](TCWBRebroadcastMsgViewController& self, const Values& arguments) {
            return forwardBroadcastReply(self, arguments, &TCWBRebroadcastMsgViewController::mutualFriendsArrived);
        }),
    TULO_METHOD("intimateFriendsArrived:",
        [](TCWBRebroadcastMsgViewController& self, const Values& arguments) {
            return forwardBroadcastReply(self, arguments, &TCWBRebroadcastMsgViewController::intimateFriendsArrived);
        }),
    TULO_METHOD("topicsArrived:",
        [](TCWBRebroadcastMsgViewController& self, const Values& arguments) {
            return forwardBroadcastReply(self, arguments, &TCWBRebroadcastMsgViewController::topicsArrived);
        }),
    TULO_METHOD("cacheRequestFailed:", [](TCWBRebroadcastMsgViewController&, const Values&) { return Value(); }))

double TCWBRebroadcastMsgViewController::rememberedKeyboardHeight = keyboardHeight;

TCWBRebroadcastMsgViewController::~TCWBRebroadcastMsgViewController()
{
    // Takes the raw pointer because no owning reference to this object can be made once its
    // destructor runs.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The height is static and outlives the screen, so it goes back to the value that a fresh
    // layout is built on.
    rememberedKeyboardHeight = keyboardHeight;
    // Null when the view was never loaded. Otherwise the text view may be held elsewhere for
    // longer than this screen, so its delegate is cleared.
    if (textView)
        textView->setDelegate({});
}

void TCWBRebroadcastMsgViewController::initWithEngine(const Ref<TCWBEngine>& owner, const Json& parameter,
    const Ref<NSObject>& holder, const Ref<UIImage>& image)
{
    engine = owner;
    // Anything but an object is replaced by an empty one, since parameterText calls value(), which
    // throws on other JSON types.
    parameters = parameter.is_object() ? parameter : Json::object();
    // The delegate arrives wrapped in a DelegateObject and is stored so that sendClicked has to
    // lock it: the screen does not keep its caller alive. A holder of another type leaves
    // requestDelegate unchanged.
    if (const auto delegateObject = std::dynamic_pointer_cast<DelegateObject>(holder))
        requestDelegate = delegateObject->delegate;
    attachedImage = image;
    // mergeIntoCache uses this queue without a null check, so it must exist before the first list
    // reply arrives.
    _cacheQueue = DispatchQueue::serial("TCWBRebroadcastMsgViewController.caches");
}

// Reads an optional string parameter. A missing key and a value of another type both give an empty
// string, which sendClicked takes to mean that there is no post-start callback.
std::string TCWBRebroadcastMsgViewController::parameterText(const char* key) const
{
    const auto value = parameters.value(key, Json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Builds the views from top to bottom, then attaches a supplied picture, starts listening for the
// keyboard and requests the three lists. The order matters: attachImage and updateWordsLeft use
// the text view, send button, counter, thumbnail and preview, so all of these must exist first.
void TCWBRebroadcastMsgViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    const auto width = UIScreen::mainScreen()->bounds().size.width;
    const auto height = UIScreen::mainScreen()->bounds().size.height;

    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { { 0, 0 }, { width, 44 } });
    bar->setImage(UIImage::imageNamed("composeupbg.png"));
    bar->userInteractionEnabled = true;
    view()->addSubview(bar);
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRect { { 60, 0 }, { width - 120, 44 } });
    title->setText(TCWBComposeText::language("Rebroadcast"));
    title->setTextColor(UIColor::whiteColor());
    title->setFont(UIFont::systemFontOfSize(17));
    title->setTextAlignment(NSTextAlignment::Center);
    bar->addSubview(title);
    auto cancel = UIButton::buttonWithType(UIButtonType::Custom);
    cancel->setFrame(CGRect { { 5, 7 }, { 50, 30 } });
    cancel->setTitle(TCWBComposeText::language("Cancel"), UIControlState::Normal);
    // The closure holds the screen weakly. The screen owns its view, the view owns the button and
    // the button owns the closure, so a strong reference would form a cycle.
    cancel->addTarget(self<TCWBRebroadcastMsgViewController>(),
        [weakSelf = weakSelf<TCWBRebroadcastMsgViewController>()](UIControl&) {
            if (const auto self = weakSelf.lock())
                self->cancelClicked();
        },
        UIControlEvents::TouchUpInside);
    bar->addSubview(cancel);
    sendButton = UIButton::buttonWithType(UIButtonType::Custom);
    sendButton->setFrame(CGRect { { width - 55, 7 }, { 50, 30 } });
    sendButton->setTitle(TCWBComposeText::language("Send"), UIControlState::Normal);
    sendButton->setBackgroundImage(UIImage::imageNamed("composesentbtn.png"), UIControlState::Normal);
    sendButton->setBackgroundImage(UIImage::imageNamed("composesentbtnhover.png"), UIControlState::Highlighted);
    sendButton->addTarget(self<TCWBRebroadcastMsgViewController>(),
        [weakSelf = weakSelf<TCWBRebroadcastMsgViewController>()](UIControl&) {
            if (const auto self = weakSelf.lock())
                self->sendClicked();
        },
        UIControlEvents::TouchUpInside);
    bar->addSubview(sendButton);

    // The strip sits directly on the assumed keyboard. On a screen 480 points high, stripTop is
    // 480 - 216 - 40 = 224, the text view gets 224 - 44 = 180 points, and the panel starts at 264.
    const double stripTop = height - keyboardHeight - 40;
    textView = std::make_shared<UITextView>();
    textView->initWithFrame(CGRect { { 0, 44 }, { width, stripTop - 44 } });
    textView->setFont(UIFont::systemFontOfSize(18));
    textView->setText(parameterText("content"));
    textView->setDelegate(weakSelf<TCWBRebroadcastMsgViewController>());
    // The caret starts behind the prepared text. It is counted in UTF-16 units, as NSRange is, so
    // a character outside the basic plane, such as an emoji, counts as two.
    caretLocation = Text::utf16Length(textView->text());
    textView->setSelectedRange(NSRange { caretLocation, 0 });
    view()->addSubview(textView);

    // The frames above and below are laid out for this height, so the next keyboard change has to
    // be measured from it and not from a height left by another screen.
    rememberedKeyboardHeight = keyboardHeight;
    auto strip = std::make_shared<UIImageView>();
    toolStrip = strip;
    strip->initWithFrame(CGRect { { 0, stripTop }, { width, 40 } });
    strip->setImage(UIImage::imageNamed("composeiconbg.png"));
    strip->userInteractionEnabled = true;
    view()->addSubview(strip);
    wordsLeftView = std::make_shared<WordsLeftView>();
    wordsLeftView->initWithFrame(CGRect { { width - 100, 11 }, { 100, 17 } });
    strip->addSubview(wordsLeftView);
    // Buttons whose action takes the UIControl. The position is relative to the strip: 22-point
    // buttons at y 9 are centred in its 40 points.
    auto addTool = [&](const char* label, double x, void (TCWBRebroadcastMsgViewController::*action)(UIControl&)) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { { x, 9 }, { 22, 22 } });
        button->setTitle(label, UIControlState::Normal);
        button->addTarget(self<TCWBRebroadcastMsgViewController>(), action, UIControlEvents::TouchUpInside);
        strip->addSubview(button);
    };
    addTool("@", 10, &TCWBRebroadcastMsgViewController::openFriends);
    addTool("#", 52, &TCWBRebroadcastMsgViewController::openTopics);
    // Like addTool, but for icon buttons whose action takes no argument, so a closure adapts the
    // call. It returns the button because the location button is hidden and given other images
    // later.
    auto addPictureTool = [&](double x, const char* image, const char* label,
                              void (TCWBRebroadcastMsgViewController::*action)()) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { { x, 9 }, { 22, 22 } });
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        button->accessibilityLabel = label;
        button->addTarget(self<TCWBRebroadcastMsgViewController>(),
            [weakSelf = weakSelf<TCWBRebroadcastMsgViewController>(), action](UIControl&) {
                if (const auto self = weakSelf.lock())
                    ((*self).*action)();
            },
            UIControlEvents::TouchUpInside);
        strip->addSubview(button);
        return button;
    };
    addPictureTool(94, "composecamera.png", "拍照", &TCWBRebroadcastMsgViewController::cameraClicked);
    locationButton = addPictureTool(178, "composedingwei.png", "定位", &TCWBRebroadcastMsgViewController::locationClicked);
    locationIndicator = std::make_shared<UIActivityIndicatorView>();
    locationIndicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    // The spinner shares the button's centre, so it appears in the same place while
    // locationClicked hides the button.
    locationIndicator->setCenter(locationButton->center());
    strip->addSubview(locationIndicator);
    locationManager = std::make_shared<CLLocationManager>();
    locationManager->desiredAccuracy = kCLLocationAccuracyBest;
    locationManager->distanceFilter = 1000;
    locationManager->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(self<TCWBRebroadcastMsgViewController>());

    auto panel = std::make_shared<UIView>();
    // The panel fills the bottom 216 points, where the keyboard also comes up. The preview in it
    // can therefore be seen only once the keyboard is gone, which AttachedPictureViewClicked takes
    // care of.
    panel->initWithFrame(CGRect { { 0, height - keyboardHeight }, { width, keyboardHeight } });
    panel->setBackgroundColor(UIColor::colorWithPatternImage(UIImage::imageNamed("composeEmotionBg")));
    view()->addSubview(panel);
    attachedView = std::make_shared<AttachedPictureView>();
    attachedView->initWithFrame(CGRect { { 136, 5 }, { 30, 30 } });
    attachedView->delegate = std::static_pointer_cast<AttachedPictureViewDelegate>(self<TCWBRebroadcastMsgViewController>());
    attachedView->setHidden(true);
    strip->addSubview(attachedView);
    previewView = std::make_shared<AttachedPictureCtrlView>();
    // Centred both ways: half the spare width at each side, and (216 - 180) / 2 = 18 points above
    // and below.
    previewView->initWithFrame(CGRect { { (width - 180) / 2, 18 }, { 180, 180 } });
    previewView->delegate
        = std::static_pointer_cast<AttachedPictureCtrlViewDelegate>(self<TCWBRebroadcastMsgViewController>());
    previewView->setHidden(true);
    panel->addSubview(previewView);
    noteView = std::make_shared<UINoteView>();
    noteView->initWithFrame(CGRect { { 0, 0 }, { width, height } });
    // Added last, so that the note is drawn above the bar, text, strip and panel.
    view()->addSubview(noteView);

    if (attachedImage)
        attachImage(attachedImage);
    // attachImage has already done this when there is a picture; this call sets the counter and
    // the send button for a screen opened without one.
    updateWordsLeft();
    const auto weakSelf = this->weakSelf<TCWBRebroadcastMsgViewController>();
    NSNotificationCenter::defaultCenter().addObserver(self(), UIKeyboardWillChangeFrameNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (const auto self = weakSelf.lock())
                self->keyboardDidChange(notification.userInfo);
        });

    if (engine) {
        const auto screen = self<TCWBRebroadcastMsgViewController>();
        // Starts the paging. Mutual friends come 10 at a time from offset 0 and topics 15 at a
        // time from page 1, and their handlers ask for what follows. The 20 intimate friends are
        // asked for once.
        engine->getFriendMutualListWithFormat(
            "json", engine->name, "", 10, 0, 0, Json(), screen, "mutualFriendsArrived:", "cacheRequestFailed:");
        engine->getFriendIntimateListWithFormat(
            "json", 20, Json(), screen, "intimateFriendsArrived:", "cacheRequestFailed:");
        engine->gethtRecentUsedWithFormat("json", 15, 1, 0, Json(), screen, "topicsArrived:", "cacheRequestFailed:");
    }
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        const auto weakSelf = this->weakSelf<TCWBRebroadcastMsgViewController>();
        // The note waits 1.5 seconds. The weak reference lets the screen be closed in the
        // meantime, in which case nothing is shown.
        DispatchQueue::main()->after(1.5, [weakSelf] {
            if (const auto self = weakSelf.lock()) {
                self->noteView->setNoteText(RequestFailure::networkMessage);
                self->noteView->showNoteView();
            }
        });
    }
}

void TCWBRebroadcastMsgViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs on each return from a picker too, so the keyboard comes back without a tap.
    if (textView)
        textView->becomeFirstResponder();
}

void TCWBRebroadcastMsgViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // Being covered by a picker or another presented screen is not leaving: the keyboard observer,
    // list requests and location updates must go on. Only when nothing is presented are they ended
    // below.
    if (presentedViewController())
        return;
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (engine)
        engine->cancelSpecifiedDelegateAllRequest(self());
    if (locationManager)
        locationManager->stopUpdatingLocation();
}

// Moves the bottom of the text view and the tool strip with the keyboard. Only the difference from
// the last height is applied, so rememberedKeyboardHeight must match the current frames: from 216
// to 252 the change is 36, which makes the text view 36 points shorter and lifts the strip by 36.
void TCWBRebroadcastMsgViewController::keyboardDidChange(const Json& userInfo)
{
    const auto frame = Keyboard::frameFromUserInfo(userInfo, UIKeyboardFrameEndUserInfoKey);
    const double screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // The overlap with the screen's bottom edge, not the keyboard's own height: a keyboard moved
    // off screen has its origin at the screen height and gives 0.
    const double height = std::max(0.0, screenHeight - frame.origin.y);
    // A hidden keyboard leaves the layout alone, so the strip stays in place above the panel while
    // the preview is shown. An unchanged height needs no animation.
    if (height <= 0 || height == rememberedKeyboardHeight)
        return;
    const double change = height - rememberedKeyboardHeight;
    rememberedKeyboardHeight = height;
    const auto weakSelf = this->weakSelf<TCWBRebroadcastMsgViewController>();
    UIView::animateWithDuration(0.3, [weakSelf, change] {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        auto text = self->textView->frame();
        text.size.height -= change;
        self->textView->setFrame(text);
        auto strip = self->toolStrip->frame();
        strip.origin.y -= change;
        self->toolStrip->setFrame(strip);
    });
}

void TCWBRebroadcastMsgViewController::cameraClicked()
{
    // Without a camera there is nothing to choose between, so the photo library opens at once and
    // no sheet appears.
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera))
        return openPicker(UIImagePickerControllerSourceType::PhotoLibrary);
    // The sheet is kept in a member because actionSheetClickedButtonAtIndex tells the two sheets
    // apart by address.
    pictureSheet = std::make_shared<UIActionSheet>();
    pictureSheet->initWithTitle(
        "", weakSelf<TCWBRebroadcastMsgViewController>(), std::string("取消"), std::nullopt, { "拍照", "打开相册" });
    pictureSheet->showInView(view());
}

void TCWBRebroadcastMsgViewController::openPicker(UIImagePickerControllerSourceType source)
{
    // Records the insertion point before the picker covers the text view.
    caretLocation = textView->selectedRange().location;
    auto picker = std::make_shared<UIImagePickerController>();
    picker->sourceType = source;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<TCWBRebroadcastMsgViewController>());
    presentViewController(picker, true);
}

void TCWBRebroadcastMsgViewController::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    // Keeps the screen alive until the method ends, even if dismissing the picker releases other
    // references to it.
    const auto protectedSelf = self<TCWBRebroadcastMsgViewController>();
    const auto found = info.find(UIImagePickerControllerOriginalImage);
    // A missing original image, or an entry that is no UIImage, gives null. The picker is then
    // dismissed and the earlier attachment stays.
    auto image = found == info.end() ? nullptr : found->second.objectAs<UIImage>();
    picker.dismissViewControllerAnimated(true);
    if (image)
        attachImage(UIImageRotate::rotateImage(image, UIImageOrientation::Up));
}

void TCWBRebroadcastMsgViewController::imagePickerControllerDidCancel(UIImagePickerController& picker)
{
    picker.dismissViewControllerAnimated(true);
}

// Works as a switch. With a fix, a tap drops it and stops. If an attempt is running without a fix,
// a tap stops it and falls through to start a new one. Otherwise it just starts.
void TCWBRebroadcastMsgViewController::locationClicked()
{
    if (location || _isLocating) {
        locationManager->stopUpdatingLocation();
        _isLocating = false;
        // Must be read before the reset below, which would make it false in every case.
        const bool hadFix = location.has_value();
        location.reset();
        locationButton->setImage(UIImage::imageNamed("composedingwei.png"), UIControlState::Normal);
        if (hadFix)
            return;
    }
    _isLocating = true;
    locationButton->setHidden(true);
    locationIndicator->startAnimating();
    locationManager->startUpdatingLocation();
    const auto weakSelf = this->weakSelf<TCWBRebroadcastMsgViewController>();
    // The spinner runs for three seconds whether or not a fix came. Updates continue afterwards,
    // so a later fix is still stored, but the highlighted icon is set only if one is there at this
    // moment.
    DispatchQueue::main()->after(3, [weakSelf] {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        self->locationIndicator->stopAnimating();
        self->locationButton->setHidden(false);
        if (self->location)
            self->locationButton->setImage(UIImage::imageNamed("composedingweihover.png"), UIControlState::Normal);
    });
}

void TCWBRebroadcastMsgViewController::locationManagerDidUpdateLocations(
    CLLocationManager&, const std::vector<CLLocation>& locations)
{
    // The platform reports no accuracy with a fix: the newest stands.
    if (_isLocating && !locations.empty())
        location = std::make_pair(locations.back().coordinate.longitude, locations.back().coordinate.latitude);
}

// Has to follow each change of the text or the picture. With a maximum of 140, a text counted as
// 120 words shows 20 left. A picture alone is enough to enable sending, because sendClicked
// supplies a text for it.
void TCWBRebroadcastMsgViewController::updateWordsLeft()
{
    const auto text = textView->text();
    wordsLeftView->setWordsNum(TCWBComposeText::maximumWords - TCWBComposeText::wordCount(text));
    sendButton->setEnabled(!text.empty() || attachedImage);
}

void TCWBRebroadcastMsgViewController::textViewDidChange(UITextView& view)
{
    const auto text = view.text();
    const auto limited = TCWBComposeText::typingLimited(text);
    // The text is written back only when it was cut, so ordinary typing does not disturb the
    // selection. The caret is read afterwards, so it refers to the text that remains.
    if (limited != text)
        view.setText(limited);
    caretLocation = view.selectedRange().location;
    updateWordsLeft();
}

void TCWBRebroadcastMsgViewController::textViewDidEndEditing(UITextView& view)
{
    // Keeps the last caret position for insertTextAtCurrentIndex, which may run while a picker is
    // in front and the text view is not being edited.
    caretLocation = view.selectedRange().location;
}

// Inserts at the remembered caret and puts the caret behind the addition. With "hi" and the caret
// at 1, inserting "@bob " gives "h@bob i" and the caret moves to 1 + 5 = 6. The work is done in
// UTF-16 because caretLocation is no byte offset into the UTF-8 string.
void TCWBRebroadcastMsgViewController::insertTextAtCurrentIndex(const std::string& inserted)
{
    auto units = Text::toUtf16(textView->text());
    // The text may have become shorter since the caret was stored; a position beyond the end
    // becomes an append.
    const auto at = std::min(caretLocation, units.size());
    const auto addition = Text::toUtf16(inserted);
    units.insert(at, addition);
    textView->setText(Text::fromUtf16(units));
    caretLocation = at + addition.size();
    textView->setSelectedRange(NSRange { caretLocation, 0 });
    updateWordsLeft();
}

// The one place that sets or clears the picture once the views exist, keeping thumbnail, preview
// and send button in step. Null removes it and hides the thumbnail; whether the preview is visible
// is left to the caller.
void TCWBRebroadcastMsgViewController::attachImage(const Ref<UIImage>& image)
{
    attachedImage = image;
    attachedView->setAttachedImage(image);
    attachedView->setHidden(!image);
    previewView->attachImage(image);
    updateWordsLeft();
}

void TCWBRebroadcastMsgViewController::AttachedPictureViewClicked()
{
    // The preview and the keyboard share the bottom of the screen, so showing one puts the other
    // away.
    const bool showsPreview = previewView->isHidden();
    previewView->setHidden(!showsPreview);
    if (showsPreview)
        textView->resignFirstResponder();
    else
        textView->becomeFirstResponder();
}

void TCWBRebroadcastMsgViewController::picCtrlViewDelBtnClicked()
{
    attachImage(nullptr);
    // Needed as well, since attachImage empties the preview but does not hide it.
    previewView->setHidden(true);
    textView->becomeFirstResponder();
}

// Returns the picture and its JPEG data, scaled down once if the data exceeds the limit. No
// picture gives an empty pair.
std::pair<Ref<UIImage>, std::string> TCWBRebroadcastMsgViewController::pictureForPosting(const Ref<UIImage>& image)
{
    if (!image)
        return {};
    auto data = UIImageJPEGRepresentation(*image, 1.0);
    // Whole kilobytes, rounded down, so data less than one kilobyte over the limit still counts as
    // being at the limit.
    const long long kilobytes = static_cast<long long>(data.size()) / 1024;
    if (kilobytes <= largestPictureKilobytes)
        return { image, data };
    // Data size is taken to grow with the number of pixels, the product of both sides, hence the
    // square root. Data four times the limit gives a scale of 0.5: half the width, half the
    // height, a quarter of the pixels.
    const double scale = std::sqrt(static_cast<double>(largestPictureKilobytes) / static_cast<double>(kilobytes));
    const auto pixels = ImagePixels::pixelsOf(*image);
    // At least one pixel, since truncation could turn the short side of a very narrow picture into
    // 0.
    const int width = std::max(1, static_cast<int>(pixels.width() * scale));
    const int height = std::max(1, static_cast<int>(pixels.height() * scale));
    auto smaller = UIImage::imageWithBitmap(
        std::make_shared<const Bitmap>(ImagePixels::resampled(pixels, width, height)), image->scale());
    return { smaller, UIImageJPEGRepresentation(*smaller, 1.0) };
}

// Checks the length, dismisses the screen, tells the delegate that posting starts, and then posts.
// The engine gets the caller's delegate and callback names, not this screen, so the outcome is
// reported to the caller after the screen has gone.
void TCWBRebroadcastMsgViewController::sendClicked()
{
    const auto protectedSelf = self<TCWBRebroadcastMsgViewController>();
    // Prevents a second tap from posting twice. When the text is too long, the button is enabled
    // again once the sheet is answered.
    sendButton->setEnabled(false);
    const auto text = textView->text();
    if (TCWBComposeText::wordCount(text) > TCWBComposeText::maximumWords) {
        tooLongSheet = std::make_shared<UIActionSheet>();
        tooLongSheet->initWithTitle("抱歉, 每条广播字数上限为140字!",
            weakSelf<TCWBRebroadcastMsgViewController>(), std::string("取消"), std::string("清除超出文字"), {});
        tooLongSheet->showInView(view());
        return;
    }
    std::string longitude, latitude;
    // A fix counts as absent when both degrees truncate to 0: 0.5 and -0.9 are left out, while 0.5
    // and 12.3 are sent. Without a usable fix both strings stay empty.
    if (location && (static_cast<long long>(location->first) != 0 || static_cast<long long>(location->second) != 0)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%f", location->first);
        longitude = buffer;
        std::snprintf(buffer, sizeof buffer, "%f", location->second);
        latitude = buffer;
    }
    // Null if the caller's object has gone. The callback is then skipped, but the post is still
    // made.
    const auto delegate = requestDelegate.lock();
    const Json reserved { { "appfrom", "ios-sdk-2.0-publish" } };
    const auto success = parameterText("successCallback");
    const auto failure = parameterText("failureCallback");
    dismissViewControllerAnimated(true);
    if (delegate) {
        const auto postStart = parameterText("postStartCallback");
        if (!postStart.empty() && delegate->respondsToSelector(postStart))
            delegate->performSelector(postStart, { Value() });
    }
    if (!engine)
        return;
    if (attachedImage) {
        const auto [picture, data] = pictureForPosting(attachedImage);
        engine->postPictureTweetWithFormat("json", text.empty() ? "#分享图片#" : text, engine->ip_iphone, data, "0",
            longitude, latitude, reserved, delegate, success, failure);
    } else {
        engine->postTextTweetWithFormat("json", text, engine->ip_iphone, longitude, latitude, reserved, delegate,
            success, failure);
    }
}

void TCWBRebroadcastMsgViewController::cancelClicked() { dismissViewControllerAnimated(true); }

void TCWBRebroadcastMsgViewController::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    if (&sheet == pictureSheet.get()) {
        // Compared by title, so the order of the buttons does not matter; the titles must stay
        // equal to those given in cameraClicked. Cancelling matches neither and does nothing.
        const auto choice = sheet.buttonTitleAtIndex(buttonIndex);
        if (choice == "拍照")
            openPicker(UIImagePickerControllerSourceType::Camera);
        else if (choice == "打开相册")
            openPicker(UIImagePickerControllerSourceType::PhotoLibrary);
        return;
    }
    // Reached for the too-long sheet. Either answer ends the block set in sendClicked; only the
    // destructive button goes on to cut the text.
    sendButton->setEnabled(true);
    if (buttonIndex != sheet.destructiveButtonIndex)
        return;
    textView->setText(TCWBComposeText::longestBeginningOfWords(textView->text(), TCWBComposeText::maximumWords));
    // The old caret may lie beyond the shortened text, so it moves to the new end.
    caretLocation = Text::utf16Length(textView->text());
    textView->setSelectedRange(NSRange { caretLocation, 0 });
    updateWordsLeft();
}

// Fills the picker from the cache files as they are at the tap. A missing path or unreadable file
// becomes an empty list, so the picker opens even before any reply was stored. It holds this
// screen weakly and inserts the chosen name through it.
void TCWBRebroadcastMsgViewController::openFriends(UIControl&)
{
    if (!engine)
        return;
    auto picker = std::make_shared<TCWBFriendViewController>();
    picker->setUserName(engine->name);
    picker->setRebroadcatstMsgViewController(self<TCWBRebroadcastMsgViewController>());
    const auto mutual = FileStreame::getMutualFriendPath(engine->name);
    const auto intimate = FileStreame::getIntimateFriendPath(engine->name);
    picker->setFriend(mutual ? PropertyList::readFile(*mutual).value_or(Json::array()) : Json::array(),
        intimate ? PropertyList::readFile(*intimate).value_or(Json::array()) : Json::array());
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(picker);
    presentViewController(navigation, true);
}

void TCWBRebroadcastMsgViewController::openTopics(UIControl&)
{
    if (!engine)
        return;
    auto picker = std::make_shared<TCWBTopicViewController>();
    // Topics are cached as plain strings, as topicsArrived stores them, not as records like the
    // friends.
    const auto topics = FileStreame::getTopicPath(engine->name);
    picker->setTopic(topics ? PropertyList::readFile(*topics).value_or(Json::array()) : Json::array());
    picker->setRebroadcatstMsgViewController(self<TCWBRebroadcastMsgViewController>());
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(picker);
    presentViewController(navigation, true);
}

// Appends the records not yet in the file, comparing them by uniqueKey, or as a whole if the key
// is empty. A cached [A, B] merged with a page [B, C] becomes [A, B, C]. The entry already cached
// wins, so a newer record with the same key does not replace it.
void TCWBRebroadcastMsgViewController::mergeIntoCache(
    const std::optional<std::string>& path, Json records, const char* uniqueKey)
{
    if (!path || !records.is_array())
        return;
    // One queue per screen: a page merged later always sees the pages merged before it.
    _cacheQueue->async([file = *path, records = std::move(records), key = std::string(uniqueKey)] {
        auto cached = PropertyList::readFile(file).value_or(Json::array());
        if (!cached.is_array())
            cached = Json::array();
        for (const auto& record : records) {
            const auto identity = key.empty() ? record : record.value(key, Json());
            bool isCached = false;
            // The search covers records appended earlier in this loop, so duplicates within one
            // page are dropped too.
            for (const auto& kept : cached)
                isCached = isCached || (key.empty() ? kept : kept.value(key, Json())) == identity;
            if (!isCached)
                cached.push_back(record);
        }
        PropertyList::writeFile(file, cached);
    });
}

void TCWBRebroadcastMsgViewController::mutualFriendsArrived(const Json& reply)
{
    const auto data = broadcastRecords(reply);
    if (data.is_null() || !engine)
        return;
    auto records = data.value("info", Json::array());
    if (!records.is_array())
        return;
    for (auto& record : records) {
        // Stores the picture address under "head", replacing a value already there; without a
        // "headurl" it becomes an empty string.
        if (record.is_object())
            record["head"] = record.value("headurl", Json(""));
    }
    // Advances by the number of records received, not by the 10 asked for, so a short page does
    // not make the next request skip anyone.
    _mutualStart += static_cast<long long>(records.size());
    mergeIntoCache(FileStreame::getMutualFriendPath(engine->name), records, "name");
    // Here 0 means that more pages follow. A missing field counts as 1 and ends the paging.
    if (JsonDescription::intValue(data.value("hasnext", Json(1))) == 0) {
        engine->getFriendMutualListWithFormat("json", engine->name, "", 10, _mutualStart, 0, Json(), self(),
            "mutualFriendsArrived:", "cacheRequestFailed:");
    }
}

void TCWBRebroadcastMsgViewController::intimateFriendsArrived(const Json& reply)
{
    const auto data = broadcastRecords(reply);
    if (data.is_null() || !engine)
        return;
    auto records = data.value("info", Json::array());
    for (auto& record : records) {
        // Unlike the mutual friends, a "head" already in the record is kept.
        if (record.is_object() && !record.contains("head"))
            record["head"] = record.value("headurl", Json(""));
    }
    mergeIntoCache(FileStreame::getIntimateFriendPath(engine->name), records, "name");
}

void TCWBRebroadcastMsgViewController::topicsArrived(const Json& reply)
{
    const auto data = broadcastRecords(reply);
    if (data.is_null() || !engine)
        return;
    // Only string texts are taken, so the cache stays a list of strings and can be compared whole
    // with the empty key.
    Json texts = Json::array();
    for (const auto& record : data.value("info", Json::array())) {
        if (record.is_object() && record.value("text", Json()).is_string())
            texts.push_back(record["text"]);
    }
    mergeIntoCache(FileStreame::getTopicPath(engine->name), texts, "");
    // A full page of 15 suggests that another follows; 14 or fewer, or a missing count, ends the
    // paging.
    if (JsonDescription::intValue(data.value("succnum", Json(0))) == 15) {
        engine->gethtRecentUsedWithFormat(
            "json", 15, ++_topicPage, 0, Json(), self(), "topicsArrived:", "cacheRequestFailed:");
    }
}
