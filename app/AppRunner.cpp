#include "app/AppRunner.h"

#include "app/ContactVerb.h"
#include "app/RunnerSlowRoutes.h"
#include "app/PictureWords.h"
#include "app/RunnerSupport.h"
#include "app/ScreenInFront.h"
#include "app/ScreenListing.h"
#include "app/ShareKitVerb.h"
#include "app/ShownText.h"
#include "demo/store/DemoAlipayKeys.h"
#include "demo/store/DemoChatPeer.h"
#include "demo/store/DemoStore.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/kits/EaseMob.h"
#include "platform/kits/PushService.h"
#include "platform/kits/ZBarReaderView.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/CodePictures.h"
#include "platform/testing/ScreenLook.h"
#include "platform/testing/TestApp.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

// The application delegate of the runner: it owns the app's window, where toasts and hints meant for the whole
// app go.
class RunnerAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }

    Ref<UIWindow> appWindow;
};

using RunnerSupport::appFault;
using RunnerSupport::failure;
using RunnerSupport::parseNumber;
using RunnerSupport::trimmed;
using ShownText::fieldsWithPlaceholder;
using ShownText::findAllShowing;

namespace {

Ref<UIViewController> makeRootScreen()
{
    if (auto menu = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFYSMainVC")))
        return menu;
    return std::make_shared<SBViewController>();
}

}

std::string AppRunner::grantPermission(std::string_view name)
{
    auto& device = DeviceProfile::shared();
    std::pair<std::string_view, PermissionState*> permissions[] { { "camera", &device.cameraPermission },
        { "photos", &device.photosPermission }, { "location", &device.locationPermission },
        { "contacts", &device.contactsPermission }, { "microphone", &device.microphonePermission },
        { "notifications", &device.notificationPermission } };
    for (auto& [permission, state] : permissions) {
        if (permission == name) {
            *state = PermissionState::Authorized;
            return {};
        }
    }
    return "grant needs one of camera, photos, location, contacts, microphone, notifications";
}

AppRunner::AppRunner(
    std::ostream& out, AppRunnerRoot root, DemoStore* store, const std::function<void(AppRunner&)>& beforeLaunch)
    : _out(out)
    , _root(root)
    , _store(store)
    , _slowRoutes(std::make_shared<RunnerSlowRoutes>())
{
    // The launch sends at once: its replies come on the clock too.
    if (_store)
        paceNetwork();
    if (beforeLaunch)
        beforeLaunch(*this);
    makeShareKitsWaitForTheRunner();
    _placedCallCount = UIApplication::sharedApplication()->placedCalls().size();
    seedDeviceContacts();
    if (root == AppRunnerRoot::Shell) {
        // The person at the device allows notifications, and the push service hands out a device token.
        auto pushService = PushService::shared();
        pushService->setScriptedAllowedTypes(
            UIUserNotificationTypeBadge | UIUserNotificationTypeSound | UIUserNotificationTypeAlert);
        pushService->setScriptedDeviceToken(std::string("\x5d\x3a\x91\x0c\x7e\x42\xb8\x16", 8));
        // The bar of tabs at the foot of the screen is named as a person names it in what the runner says.
        UIDriver::knowKindAs("TPTuloTooBar", "the tab bar");
        // A picture that shows words is listed, named and tapped by them.
        UIDriver::readPicturesBy(PictureWords::wordsOf);
        auto launched = TestApp::launch("TLAppDelegate");
        if (!launched)
            report("the app did not launch: " + launched.error().message);
        _delegate = UIApplication::sharedApplication()->delegate();
    } else {
        auto window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        auto delegate = std::make_shared<RunnerAppDelegate>();
        delegate->appWindow = window;
        _delegate = delegate;
        UIApplication::sharedApplication()->setDelegate(_delegate);
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(makeRootScreen());
        _navigation = navigation;
        window->setRootViewController(_navigation);
        window->makeKeyAndVisible();
    }
    settle();
}

AppRunner::~AppRunner()
{
    if (_bookingLog && _store)
        _store->setBookingObserver(nullptr);
    if (PacedWork::isOn()) {
        PacedWork::stop();
        HTTPTransferEngine::shared().setPacedLatency({});
    }
    // The application keeps a visible window alive: the keyboard's bar goes with the runner.
    if (_keyboardBar) {
        auto hosted = _keyboardBar->subviews();
        for (auto& view : hosted)
            view->removeFromSuperview();
        _keyboardBar->setHidden(true);
    }
    auto application = UIApplication::sharedApplication();
    if (application->delegate() == _delegate)
        application->setDelegate(nullptr);
    if (_store)
        EaseMob::sharedInstance()->setPeer(nullptr);
}

std::unique_ptr<DemoStore> AppRunner::startDemoStore(std::string& problem)
{
    if (const char* host = std::getenv("TULO_MOBILE_HOST"); host && *host)
        return nullptr;
    // The store keeps its state beside the app's folders, so that the next start continues with both.
    auto options = DemoStore::optionsFromSettings();
    options.stateFile = Sandbox::root() + "/demo-store.sqlite3";
    auto store = std::make_unique<DemoStore>(std::move(options));
    if (!store->start()) {
        auto why = store->startProblem();
        problem = "the demo store could not start" + (why.empty() ? std::string() : ": " + why);
        return nullptr;
    }
    store->installInTransferEngine();
    // The demo store is the whole world of such a run: a host it does not serve (a picture host its replies name)
    // fails at once, as in the tests, instead of asking the machine's resolver on a thread made for each lookup.
    HTTPTransferEngine::shared().setRefusesNameLookupsForTesting(true);
    EaseMob::sharedInstance()->setPeer(std::make_shared<DemoChatPeer>(*store));
    // The demo's Alipay signs its results with the run's own key pair, so the app checks them with its public half.
    // The pair is made when a payment first needs it: making it costs far more than the rest of the start.
    TLBCommonCrypto::setKeyOfAliPayForRun([] { return DemoAlipayKeys::shared().publicKey(); });
    return store;
}

Ref<UIWindow> AppRunner::window() const { return _delegate ? _delegate->window() : nullptr; }

Ref<UIWindow> AppRunner::panelWindow() const
{
    auto key = UIApplication::sharedApplication()->keyWindow();
    if (!key || key == window() || key->isHidden())
        return nullptr;
    return key;
}

void AppRunner::layOutScreen()
{
    // Every window, as a picture of the screen lays them out: a picture then finds nothing left to lay out, so taking
    // one changes nothing. The clock's waits lay the screen out at every step, and mostly nothing asked for it since.
    for (auto& shown : UIApplication::sharedApplication()->windows()) {
        if (shown)
            layOutWindowOf(shown);
    }
}

Ref<UINavigationController> AppRunner::navigation() const
{
    auto navigation = _root == AppRunnerRoot::Shell ? TPTabBarManager::share()->curNavController() : _navigation;
    // A sheet presented over the screens (the login, and the registration it pushes) is in front with a navigation
    // of its own; a presented screen without one has no way back of the kind.
    for (auto front = navigation ? navigation->presentedViewController() : nullptr; front;
         front = front->presentedViewController())
        navigation = std::dynamic_pointer_cast<UINavigationController>(front);
    return navigation;
}

void AppRunner::printTexts(ListsPictures listsPictures)
{
    // Laid out after what is pending has run, so that a picture of the screen taken now lays out nothing more.
    layOutScreen();
    settle();
    layOutScreen();
    // Every list below reads the same still screen: each view's place in the window is worked out once for all.
    ScreenLook look;
    ScreenListing::printTexts(_out, listedScreen());
    if (_keyboardBar && !_keyboardBar->isHidden()) {
        for (auto& text : UIDriver::visibleTexts(_keyboardBar))
            _out << "[keyboard] " << text << '\n';
    }
    if (listsPictures == ListsPictures::Yes) {
        for (auto& [name, view] : listedPictures())
            _out << "[picture " << name << "]\n";
        for (auto& [label, view] : listedLabelledControls())
            _out << "[button " << label << "]\n";
        // A switch shows whether it is on by its place and colour alone.
        for (auto& [label, isOn] : ScreenListing::switches(listedScreen()))
            _out << "[switch " << (label.empty() ? "" : label + ": ") << (isOn ? "on" : "off") << "]\n";
        if (ScreenListing::backdrop(listedScreen()))
            _out << "[" << ScreenListing::backdropName << "]\n";
        // A labelled control speaks for the pictures in it, which are left out above: a chosen one is read out with
        // what it shows (a tick in its corner), which is what tells the person it is chosen.
        for (auto& [label, pictures] : selectedControls()) {
            _out << "[selected " << label;
            for (size_t index = 0; index < pictures.size(); ++index)
                _out << (index == 0 ? ": " : ", ") << pictures[index];
            _out << "]\n";
        }
    }
    if (auto alert = AlertPresenter::shared().topAlert()) {
        // An alert without a title shows its message alone.
        _out << "[alert] " << alert->alertTitle();
        if (!alert->alertMessage().empty())
            _out << (alert->alertTitle().empty() ? "" : ": ") << alert->alertMessage();
        // The field of an alert that asks for a text shows what it holds (what was filled in before, what was typed;
        // a secret as bullets), or its placeholder while empty.
        if (auto field = alert->alertTextField())
            _out << " [field " << field->displayedText() << "]";
        for (auto& button : alert->alertButtonTitles())
            _out << " [" << button << "]";
        _out << '\n';
    }
    // The edit menu a long press showed, with its items, which `menu` chooses.
    if (auto menu = UIMenuController::sharedMenuController(); menu->isMenuVisible()) {
        _out << "[menu]";
        for (auto& title : menu->visibleTitles())
            _out << " [" << title << "]";
        _out << '\n';
    }
    // The app lies in the background under the other app a hand-off opened.
    if (!_openApp.empty()) {
        _out << "[app] " << _openApp << " is open\n";
        for (const auto& line : waitingShareLines(_openApp))
            _out << line << '\n';
    }
    _out << "---" << std::endl;
}

// A code held in front of the camera: a QR code of the text, or the picture of the file the argument names; the
// camera reader on screen reads it.
std::string AppRunner::scan(std::string_view argument)
{
    Ref<ZBarReaderView> reader;
    for (auto& view : UIDriver::findAllByClass(window(), "ZBarReaderView")) {
        if (UIDriver::isVisible(view))
            reader = std::static_pointer_cast<ZBarReaderView>(view);
    }
    if (!reader)
        return "no code reader on screen";
    std::error_code error;
    auto picture = std::filesystem::is_regular_file(std::string(argument), error)
        ? UIImage::imageWithContentsOfFile(std::string(argument))
        : CodePictures::qrCode(argument);
    if (!picture)
        return "no picture of a code";
    if (!reader->isRunning())
        return "the camera is not reading";
    if (reader->handleFrame(picture).empty())
        return "no code read";
    settle();
    return {};
}

// Runs what is pending now (blocks posted to the main queue), without moving the clock: a screen still moving in or
// out ends when the clock passes its animation's end.
void AppRunner::settle()
{
    // What runs may change the screen past what a look's counters see.
    ScreenLook::forgetWhatWasSeen();
    NSRunLoop::mainRunLoop().runOnce();
    NSRunLoop::mainRunLoop().runOnce();
    placeKeyboardAccessory();
}

void AppRunner::placeKeyboardAccessory()
{
    // The keyboard's own views that take touches where the keyboard stands: the input's bar over the keys and a
    // keypad of the input's own in place of the keys (the system's keys are only drawn).
    auto& keyboard = Keyboard::shared();
    std::vector<Ref<UIView>> wanted;
    auto* textInput = keyboard.isVisible() ? dynamic_cast<TextInput*>(keyboard.input().get()) : nullptr;
    if (textInput && textInput->inputAccessoryView)
        wanted.push_back(textInput->inputAccessoryView);
    if (textInput && textInput->inputView)
        wanted.push_back(textInput->inputView);
    if (_keyboardBar && _keyboardBar->subviews() != wanted) {
        for (auto& hosted : _keyboardBar->subviews())
            hosted->removeFromSuperview();
        _keyboardBar->setHidden(true);
    }
    if (wanted.empty())
        return;
    // The bar lies on the keyboard's top edge, as wide as the screen, and the keypad fills the rest of the keyboard's
    // frame, which includes the bar's height.
    auto area = keyboard.frame();
    double width = UIScreen::mainScreen()->bounds().size.width;
    double barHeight = textInput->inputAccessoryView ? textInput->inputAccessoryView->frame().size.height : 0;
    double height = textInput->inputView ? area.size.height : barHeight;
    auto frame = CGRectMake(0, area.origin.y, width, height);
    if (!_keyboardBar) {
        _keyboardBar = std::make_shared<UIWindow>();
        _keyboardBar->initWithFrame(frame);
        // The keyboard lies over the app's windows and panels; alerts come over it.
        _keyboardBar->windowLevel = UIWindowLevelStatusBar;
    }
    _keyboardBar->setFrame(frame);
    if (_keyboardBar->subviews() != wanted) {
        if (auto accessory = textInput->inputAccessoryView) {
            accessory->setFrame(CGRectMake(0, 0, width, barHeight));
            _keyboardBar->addSubview(accessory);
        }
        if (auto keypad = textInput->inputView) {
            keypad->setFrame(CGRectMake(0, barHeight, width, height - barHeight));
            _keyboardBar->addSubview(keypad);
        }
    }
    if (_keyboardBar->isHidden())
        _keyboardBar->setHidden(false);
}

ScreenListing::Screen AppRunner::listedScreen() const
{
    auto tabBar = _root == AppRunnerRoot::Shell ? TPTabBarManager::share()->toorBarView : nullptr;
    return { window(), panelWindow(), tabBar };
}

std::vector<std::pair<std::string, Ref<UIView>>> AppRunner::listedPictures()
{
    ScreenLook look;
    return ScreenListing::pictures(listedScreen());
}

std::vector<std::pair<std::string, Ref<UIView>>> AppRunner::listedLabelledControls()
{
    ScreenLook look;
    return ScreenListing::labelledControls(listedScreen());
}

std::vector<std::pair<std::string, std::vector<std::string>>> AppRunner::selectedControls()
{
    return ScreenListing::selectedControls(listedScreen());
}

void AppRunner::report(const std::string& problem, Problem kind)
{
    if (problem.empty())
        return;
    if (kind == Problem::Refusal && RunnerSupport::takeAppFault(problem))
        kind = Problem::NotARefusal;
    bool isToldApart = kind == Problem::Refusal && _saysRefusalsApart;
    // A refusal told apart is what the screen answered a finger, as a walk may show it; only an error fails the run.
    if (!isToldApart)
        _hasFailed = true;
    _out << (isToldApart ? "refused: " : "error: ") << problem << '\n';
}

std::string AppRunner::tap(std::string_view text)
{
    _tookTheTap.clear();
    auto problem = tapShown(text);
    if (problem.empty() && !_tookTheTap.empty())
        _out << "[tapped " << _tookTheTap << "]\n";
    _tookTheTap.clear();
    return problem;
}

std::vector<Ref<UIView>> AppRunner::visibleShowing(std::string_view text) const
{
    ScreenLook look;
    std::vector<Ref<UIView>> visible;
    for (auto& root : { panelWindow(), window() }) {
        if (!root)
            continue;
        for (auto& copy : findAllShowing(root, text))
            if (UIDriver::isInSight(copy))
                visible.push_back(copy);
    }
    return visible;
}

std::string AppRunner::doubleTap(std::string_view text)
{
    // The text aims the first tap alone: the second comes down where the first did, on whatever lies there by then
    // (a like's count in place of 赞, the row that moved up into a deleted row's place), never on another copy of the
    // text elsewhere on the screen.
    UIDriver::forgetLastTap();
    if (auto problem = tap(text); !problem.empty())
        return problem;
    layOutScreen();
    auto second = UIDriver::tapAgain();
    if (!second && second.error().kind == ErrorKind::InvalidInput)
        return "\"" + std::string(text) + "\" was not tapped at a place a second tap could follow";
    return failure(second);
}

void AppRunner::noteWhatTakesTheTap(std::string_view text, const Ref<UIView>& shown, const Ref<UIView>& taker)
{
    _tookTheTap = ShownText::whatTookTheTap(text, shown, taker);
}

namespace {

// A field that shows what was typed into it, among the views showing that text: the person typing means the other
// views (the results of a search that repeat it), and the field only where nothing else shows the text.
bool showsWhatWasTyped(const Ref<UIView>& view)
{
    if (auto field = std::dynamic_pointer_cast<UITextField>(view))
        return !field->text().empty();
    return view->isKindOfClass("UITextView");
}

}

std::optional<std::string> AppRunner::tapNthShowing(std::string_view argument)
{
    auto space = argument.rfind(' ');
    if (space == std::string_view::npos || space + 1 == argument.size())
        return std::nullopt;
    size_t number = 0;
    auto digits = argument.substr(space + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number == 0)
        return std::nullopt;
    auto text = trimmed(argument.substr(0, space));
    std::vector<Ref<UIView>> copies;
    auto parts = ScreenInFront::partsInFront(window());
    if (auto panel = panelWindow())
        parts.push_back(panel);
    for (auto& part : parts) {
        for (auto& copy : findAllShowing(part, text)) {
            if (UIDriver::isInSight(copy) && std::find(copies.begin(), copies.end(), copy) == copies.end())
                copies.push_back(copy);
        }
    }
    if (copies.empty())
        return std::nullopt;
    if (number > copies.size())
        return "the screen shows \"" + std::string(text) + "\" " + std::to_string(copies.size()) + " times, not "
            + std::to_string(number);
    auto& copy = copies[number - 1];
    auto taker = UIDriver::tapReceiver(copy);
    if (!taker)
        taker = UIDriver::coverOf(copy);
    noteWhatTakesTheTap(text, copy, taker);
    auto status = UIDriver::tapReceiver(copy) ? UIDriver::tap(copy) : UIDriver::tapThrough(copy);
    if (!status)
        _tookTheTap.clear();
    return failure(status);
}

std::string AppRunner::tapShown(std::string_view text)
{
    // Only a view that takes a tap is tapped (a control, a cell, a view with a tap gesture): a plain label, such as
    // a sheet's title, is passed over for the control that shows the same text.
    if (auto inTheWay = UIDriver::alertInTheWay(); !inTheWay)
        return failure(inTheWay);
    // A name `texts` lists with its number (a picture's, a labelled control's) is that one's.
    auto isListedName = [&] {
        ScreenLook look;
        auto pictures = listedPictures();
        auto controls = listedLabelledControls();
        auto named = [text](const auto& listed) { return listed.first == text; };
        return std::any_of(pictures.begin(), pictures.end(), named)
            || std::any_of(controls.begin(), controls.end(), named);
    };
    // The dimmed ground around a sheet or a drawer, which closes it, by the name `texts` lists it with.
    if (text == ScreenListing::backdropName && visibleShowing(text).empty()) {
        if (auto backdrop = ScreenListing::backdrop(listedScreen()))
            return failure(UIDriver::tapAt(backdrop->view, backdrop->place));
        return "no sheet or drawer shows a backdrop to tap";
    }
    if (visibleShowing(text).empty() && !isListedName()) {
        if (auto tapped = tapNthShowing(text))
            return *tapped;
    }
    bool isShown = false;
    auto tapFirst = [&](const Ref<UIView>& root) {
        if (auto rootWindow = root->window())
            rootWindow->layoutIfNeeded();
        auto copies = findAllShowing(root, text);
        if (std::any_of(copies.begin(), copies.end(),
                [](auto& copy) { return !showsWhatWasTyped(copy) && UIDriver::isInSight(copy); }))
            std::erase_if(copies, showsWhatWasTyped);
        // A control or a field that shows the text as its own comes before a text that only lies on something taking
        // taps (a pop-up's title over its field's placeholder, both "请输入验证码", where the pop-up's ground closes
        // the keyboard): the person means the control.
        for (auto& copy : copies) {
            if (UIDriver::isVisible(copy) && UIDriver::tapReceiver(copy) == copy && UIDriver::tap(copy))
                return true;
        }
        for (auto& copy : copies) {
            if (!UIDriver::isVisible(copy))
                continue;
            isShown = true;
            if (auto field = ShownText::fieldOfFormRow(copy); field && UIDriver::tap(field))
                return true;
            auto taker = UIDriver::tapReceiver(copy);
            if (!taker)
                continue;
            noteWhatTakesTheTap(text, copy, taker);
            if (UIDriver::tap(copy))
                return true;
            _tookTheTap.clear();
        }
        return false;
    };
    // The keyboard's bar lies over everything but alerts; a panel in a window of its own lies over the app: their
    // texts come first.
    placeKeyboardAccessory();
    if (_keyboardBar && !_keyboardBar->isHidden() && tapFirst(_keyboardBar))
        return {};
    if (auto panel = panelWindow(); panel && tapFirst(panel))
        return {};
    if (tapFirst(window()))
        return {};
    // A control that shows no text by the label `texts` lists it with: "LABEL N" is the N-th of that label listed.
    for (auto& [listed, view] : listedLabelledControls()) {
        if (listed == text)
            return failure(UIDriver::tap(view));
    }
    // A view that shows no text (the back arrow, an icon) is found by its accessibility label, front first.
    auto labelled = ShownText::labelled(window(), text);
    if (!labelled.empty())
        return failure(UIDriver::tap(labelled.back()));
    if (auto tapped = tapThroughCover(text))
        return *tapped;
    if (auto tapped = tapFieldByPlaceholderOrLabel(text))
        return *tapped;
    // A picture by the name `texts` lists it with: "NAME N" is the N-th of that name in the order listed.
    if (auto tapped = tapPicture(text))
        return *tapped;
    // A picture-only control that `texts` leaves out (a close cross in a labelled button, an icon) is found by the
    // bundle image it shows, front first; a panel in a window of its own (a guide laid over the app) first.
    if (auto panel = panelWindow()) {
        auto overlaid = UIDriver::findAllByImageName(panel, text);
        if (!overlaid.empty())
            return failure(UIDriver::tap(overlaid.back()));
    }
    auto pictured = UIDriver::findAllByImageName(window(), text);
    if (!pictured.empty()) {
        if (!isInTheTabBar(pictured.back()) && isInTheTabBar(UIDriver::whatLiesOver(pictured.back())))
            return "\"" + std::string(text) + "\" lies under the tab bar: scroll to bring it above the bar";
        return failure(UIDriver::tap(pictured.back()));
    }
    // A row of a wheel that shows the text: a finger turns the wheel to it.
    for (auto& copy : findAllShowing(window(), text)) {
        auto wheel = copy->superview();
        while (wheel && !wheel->isKindOfClass("UIPickerView"))
            wheel = wheel->superview();
        auto picker = std::dynamic_pointer_cast<UIPickerView>(wheel);
        if (!picker || !UIDriver::isVisible(copy))
            continue;
        for (long component = 0; component < picker->numberOfComponents(); ++component) {
            for (long row = 0; row < picker->numberOfRowsInComponent(component); ++row) {
                if (picker->viewForRowForComponent(row, component) == copy)
                    return failure(UIDriver::selectPickerRow(picker, row, component));
            }
        }
    }
    if (isShown || !fieldsWithPlaceholder(window(), text).empty()) {
        // The copy a person sees speaks first: a disabled control in sight (a sheet's 立即购买 while a warranty is
        // chosen) rather than a copy of the text that the sheet lies over.
        auto disabled = "\"" + std::string(text) + "\" shows on a disabled control, which takes no tap";
        for (auto& copy : findAllShowing(window(), text)) {
            if (UIDriver::isInSight(copy) && !UIDriver::whatLiesOver(copy)
                && UIDriver::disabledControlAt(copy))
                return disabled;
        }
        if (auto cover = coverOver(text))
            return *cover;
        // A finger there presses a control that waits to be enabled (a form's button before the form is filled in).
        for (auto& copy : findAllShowing(window(), text)) {
            if (auto control = UIDriver::disabledControlAt(copy))
                return disabled;
        }
        return "nothing showing \"" + std::string(text) + "\" takes a tap";
    }
    return "no visible view shows \"" + std::string(text) + "\"";
}

bool AppRunner::isInTheTabBar(const Ref<UIView>& view) const
{
    auto tabBar = _root == AppRunnerRoot::Shell ? TPTabBarManager::share()->toorBarView : nullptr;
    return view && tabBar && (view == tabBar || view->isDescendantOfView(tabBar));
}

namespace {

// The row of a list that holds the view, or nothing.
Ref<UIView> rowHolding(const Ref<UIView>& view)
{
    auto row = view;
    while (row && !row->isKindOfClass("UITableViewCell") && !row->isKindOfClass("UICollectionViewCell"))
        row = row->superview();
    return row;
}

}

// What lies over the first visible copy of the text and would take a finger put there (a guide over the screen that
// a tap closes): the person is told what is in the way, by the texts it shows, rather than that nothing takes a tap.
std::optional<std::string> AppRunner::coverOver(std::string_view text)
{
    // A field is known by its placeholder also once typed into, when the text no longer shows it.
    auto copies = findAllShowing(window(), text);
    auto fields = fieldsWithPlaceholder(window(), text);
    copies.insert(copies.end(), fields.begin(), fields.end());
    for (auto& copy : copies) {
        if (!UIDriver::isVisible(copy))
            continue;
        if (UIDriver::liesUnderTheKeyboard(copy))
            return "\"" + std::string(text) + "\" lies under the keyboard: close the keyboard first";
        // Drawn under an opaque view, the text is not there for a person to tap: a row's buttons before its swipe lie
        // under the row's own content.
        auto opaque = UIDriver::opaqueCoverOf(copy);
        if (opaque && rowHolding(copy) && rowHolding(copy) == rowHolding(opaque))
            return "\"" + std::string(text) + "\" lies out of sight under " + UIDriver::seenAs(opaque) + " in its row";
        // A loading indicator laid over the screen while it reloads swallows every touch but the way back.
        auto layer = UIDriver::whatLiesOver(copy);
        if (auto indicator = std::dynamic_pointer_cast<MBProgressHUD>(layer);
            indicator && indicator->mode() != MBProgressHUDMode::Text)
            return "\"" + std::string(text)
                + "\" lies under the loading indicator, which takes every touch until it goes: wait for it first";
        auto cover = UIDriver::coverOf(copy);
        // A sheet over the text that takes no tap there still keeps the finger from it (its shade, its panel).
        if (!cover && layer)
            return "\"" + std::string(text) + "\" lies under " + UIDriver::seenAs(layer) + ": close that first";
        if (!cover && opaque)
            return "\"" + std::string(text) + "\" lies out of sight under " + UIDriver::seenAs(opaque);
        if (!cover)
            return std::nullopt;
        // The tab bar stands over the foot of every tab's screen: what lies under it comes above it by a scroll.
        if (isInTheTabBar(cover))
            return "\"" + std::string(text) + "\" lies under the tab bar: scroll to bring it above the bar";
        // Named as the person sees it: the panel or layer laid over the text, of which the control is a part.
        return "\"" + std::string(text) + "\" lies under " + UIDriver::seenAs(layer ? layer : cover)
            + ", which takes the tap: tap that first";
    }
    return std::nullopt;
}

// A text that a control lies over (a label under a transparent button, a search field's placeholder under the
// button that opens the search): a finger on it reaches the control, front window first.
std::optional<std::string> AppRunner::tapThroughCover(std::string_view text)
{
    for (auto& root : { panelWindow(), window() }) {
        if (!root)
            continue;
        auto shown = findAllShowing(root, text);
        for (auto copy = shown.rbegin(); copy != shown.rend(); ++copy) {
            if (!UIDriver::isVisible(*copy))
                continue;
            // A text under the tab bar is not meant for a tab: the person scrolls it above the bar.
            auto cover = UIDriver::coverOf(*copy);
            if (isInTheTabBar(cover))
                continue;
            noteWhatTakesTheTap(text, *copy, cover);
            if (UIDriver::tapThrough(*copy))
                return std::string();
            _tookTheTap.clear();
        }
    }
    return std::nullopt;
}

// A field by what a person sees of it: its placeholder (also once it has been typed into, where the person knows the
// field by its place), or the label that heads its row; a switch by the label of its row.
std::optional<std::string> AppRunner::tapFieldByPlaceholderOrLabel(std::string_view text)
{
    for (auto& root : { panelWindow(), window() }) {
        if (!root)
            continue;
        // A field that something covers is left to the ways after this one (the control over it, its label).
        for (auto& field : fieldsWithPlaceholder(root, text)) {
            if (UIDriver::tap(field))
                return std::string();
        }
        for (auto& label : findAllShowing(root, text)) {
            if (!label->isKindOfClass("UILabel") || !UIDriver::isVisible(label))
                continue;
            if (auto field = ShownText::fieldBesideLabel(label); field && UIDriver::tap(field))
                return std::string();
        }
    }
    return std::nullopt;
}

// A picture that shows no text, by the name `texts` lists it with: that picture alone, so a name and its number
// always press the one listed under them.
std::optional<std::string> AppRunner::tapPicture(std::string_view name)
{
    for (auto& [listed, view] : listedPictures()) {
        if (listed != name)
            continue;
        auto status = UIDriver::tap(view);
        if (status)
            return std::string();
        // The tab bar stands over the foot of a tab's screen, over a picture as over a text.
        if (isInTheTabBar(UIDriver::whatLiesOver(view)) || isInTheTabBar(UIDriver::coverOf(view)))
            return "\"" + std::string(name) + "\" lies under the tab bar: scroll to bring it above the bar";
        noteWhatTakesTheTap(name, view, UIDriver::coverOf(view));
        if (UIDriver::tapThrough(view))
            return std::string();
        _tookTheTap.clear();
        return failure(status);
    }
    return std::nullopt;
}

std::string AppRunner::pickPhotoOnTheScreen(size_t number)
{
    // A photo of the library is named by its address's last part, as `texts` lists it.
    const std::string photoName = "asset.JPG";
    std::vector<Ref<UIView>> photos;
    for (auto& [name, view] : listedPictures()) {
        if (name == photoName || name.starts_with(photoName + " "))
            photos.push_back(view);
    }
    if (photos.empty())
        return "no photo picker or photo grid shows";
    if (number > photos.size())
        return "the screen shows " + std::to_string(photos.size()) + " photos of the library, not "
            + std::to_string(number);
    auto& photo = photos[number - 1];
    for (auto& [label, control] : listedLabelledControls()) {
        if (control == photo || control->isDescendantOfView(photo))
            return failure(UIDriver::tap(control));
    }
    return failure(UIDriver::tap(photo));
}

namespace {

// The field of the alert on top that asks for a text: it takes the keys while the alert is on top, whatever field of
// the screen was focused before (it lies in no window).
Ref<UITextField> alertFieldTakingKeys()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertTextField() : nullptr;
}

// An alert on top takes the keyboard with every touch: keys reach no field of the screen under it, and the alert
// itself only when it asks for a text. The problem, naming the alert, or "".
std::string keysUnderAnAlert()
{
    auto alert = AlertPresenter::shared().topAlert();
    if (!alert || alert->alertTextField())
        return {};
    return failure(UIDriver::alertInTheWay());
}

// Why the focused input takes no keys or paste: none is focused, or a person cannot see it. "" when it can.
std::string focusedInputProblem(const Ref<UIView>& input)
{
    if (!input)
        return "no field is focused: tap the field first";
    if (!UIDriver::isVisible(input))
        return "the focused field cannot be seen: tap the field first";
    return {};
}

}

std::string AppRunner::type(std::string_view text)
{
    Ref<UIView> input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (auto problem = keysUnderAnAlert(); !problem.empty())
        return problem;
    if (auto field = alertFieldTakingKeys()) {
        if (auto missing = ScreenInFront::keyMissingFromTheKeyboard(field, text); !missing.empty())
            return missing;
        field->setText(field->text() + std::string(text));
        return "";
    }
    // Keys go to the field a finger (or the screen) made the focused one, and to no other: a person taps the field
    // first, and a field no one sees takes nothing.
    if (auto problem = focusedInputProblem(input); !problem.empty())
        return problem;
    if (auto missing = ScreenInFront::keyMissingFromTheKeyboard(input, text); !missing.empty())
        return missing;
    auto typed = failure(UIDriver::typeText(input, text));
    // What the keys set off at the end of their turn (a search bar's report of the text) is done before the screen is
    // read, as a person sees it once the typing stops.
    settle();
    return typed;
}

std::string AppRunner::paste(std::string_view text)
{
    Ref<UIView> input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (auto problem = keysUnderAnAlert(); !problem.empty())
        return problem;
    // The edit menu is held on the field a finger focused, and a paste takes any text: no keyboard is in the way.
    if (auto problem = focusedInputProblem(input); !problem.empty())
        return problem;
    auto pasted = failure(UIDriver::paste(input, text));
    settle();
    return pasted;
}

// The keyboard's delete key, pressed N times, or held until the field is empty: how a person clears a field that
// offers no clear button (the login's remembered name).
std::string AppRunner::deleteBackward(std::string_view argument)
{
    int times = -1;
    if (!argument.empty()) {
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), times);
        if (error != std::errc() || end != argument.data() + argument.size() || times < 1)
            return "delete takes a number of key presses, or none to empty the field";
    }
    Ref<UIView> input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (auto problem = keysUnderAnAlert(); !problem.empty())
        return problem;
    if (auto field = alertFieldTakingKeys()) {
        // Each press takes the last character (code point); held, the key empties the field.
        auto text = field->text();
        for (int count = 0; !text.empty() && (times < 0 || count < times); ++count) {
            auto end = text.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                --end;
            text.erase(end);
        }
        field->setText(text);
        return "";
    }
    if (!input)
        return "no focused text field to delete in";
    return failure(UIDriver::deleteBackward(input, times));
}

// The return key of the focused field's keyboard.
std::string AppRunner::pressReturn()
{
    auto input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    if (auto problem = keysUnderAnAlert(); !problem.empty())
        return problem;
    if (!input)
        return "no focused text field to press return in";
    return failure(UIDriver::pressReturn(input));
}

namespace {

// A scroll view a vertical finger drag moves: shown, taking drags, and not a pager whose content lies sideways
// (a screen's horizontal pages hold the lists that scroll up and down).
bool isVerticalScrollView(const Ref<UIView>& view)
{
    if (!UIDriver::isVisible(view))
        return false;
    auto scrollView = std::static_pointer_cast<UIScrollView>(view);
    return scrollView->scrollEnabled
        && !(scrollView->pagingEnabled && scrollView->contentSize().width > scrollView->bounds().size.width);
}

// Whether a drag of the list could move it: its content is longer than it, or it is moved already.
bool hasRoomToMove(const UIScrollView& scrollView)
{
    auto inset = scrollView.contentInset();
    double lowest = -inset.top;
    double highest = std::max(lowest, scrollView.contentSize().height + inset.bottom - scrollView.bounds().size.height);
    return highest > lowest || scrollView.contentOffset().y > lowest;
}

// The list a finger put on the middle of the screen moves: the innermost one holding what it lands on (one that has
// room to move, when asked), where the first in the tree lies under something (an empty pager laid behind the list a
// page shows).
Ref<UIScrollView> listUnderTheMiddle(const Ref<UIWindow>& window, bool needsRoom)
{
    if (!window)
        return nullptr;
    window->layoutIfNeeded();
    auto bounds = window->bounds();
    auto hit = window->hitTest(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    for (auto each = hit; each; each = each->superview()) {
        auto scrollView = std::dynamic_pointer_cast<UIScrollView>(each);
        // A list turned on its side (a film strip) moves sideways on screen: an up or down drag passes it by.
        auto turn = each->transform();
        bool isTurned = turn.b != 0 || turn.c != 0;
        if (scrollView && !isTurned && isVerticalScrollView(each) && (!needsRoom || hasRoomToMove(*scrollView)))
            return scrollView;
    }
    return nullptr;
}

}

std::string AppRunner::scroll(std::string_view argument)
{
    auto dy = parseNumber(argument);
    if (!dy)
        return "scroll needs a number of points, such as \"scroll 200\"";
    // A finger scrolls only what it reaches: a system alert, a sheet or a pop-up over the list takes it, as it takes
    // a drag.
    if (auto inTheWay = UIDriver::alertInTheWay(); !inTheWay)
        return failure(inTheWay);
    auto middle = listUnderTheMiddle(window(), true);
    for (auto view : UIDriver::findAllByClass(window(), "UIScrollView")) {
        if (!isVerticalScrollView(view))
            continue;
        // What lies over the first list in the tree (a page's list over an empty pager behind it) is what a finger at
        // the middle of the screen moves, when that is a list.
        if (middle && view != middle && UIDriver::whatLiesOver(view))
            view = middle;
        auto scrollView = std::static_pointer_cast<UIScrollView>(view);
        auto offset = scrollView->contentOffset();
        auto inset = scrollView->contentInset();
        double lowest = -inset.top;
        double highest
            = std::max(lowest, scrollView->contentSize().height + inset.bottom - scrollView->bounds().size.height);
        // A view whose content fits has nowhere to go: a list above it (a tab's page) is what a finger moves.
        if (highest <= lowest && offset.y <= lowest)
            continue;
        // A toast is small and goes by itself: the finger goes beside it.
        auto cover = UIDriver::whatLiesOver(view);
        auto indicator = std::dynamic_pointer_cast<MBProgressHUD>(cover);
        bool isToast
            = (cover && cover->isKindOfClass("TLToast")) || (indicator && indicator->mode() == MBProgressHUDMode::Text);
        if (cover && !isToast)
            return "the list lies under " + UIDriver::seenAs(cover) + ", which takes the finger: close that first";
        offset.y = std::clamp(offset.y + *dy, lowest, highest);
        return failure(UIDriver::scrollTo(scrollView, offset));
    }
    return "nothing on screen scrolls up or down";
}

std::string AppRunner::pull(std::string_view argument)
{
    // An optional distance past the edge follows the direction ("pull down 150").
    auto space = argument.find(' ');
    auto direction = argument.substr(0, space);
    auto distancePast
        = space == std::string_view::npos ? std::optional<double>(100) : parseNumber(argument.substr(space + 1));
    if ((direction != "up" && direction != "down") || !distancePast || *distancePast <= 0)
        return "pull needs a direction, \"pull up\" or \"pull down\", and may give the points past the edge";
    auto middle = listUnderTheMiddle(window(), false);
    for (auto view : UIDriver::findAllByClass(window(), "UIScrollView")) {
        if (!isVerticalScrollView(view))
            continue;
        // A list laid over the first one in the tree (an empty pager behind a page's list) takes the finger.
        if (middle && view != middle && UIDriver::whatLiesOver(view))
            view = middle;
        auto scrollView = std::static_pointer_cast<UIScrollView>(view);
        // A finger drag that takes the list 100 points past its edge and lets go there, as a person pulls to
        // refresh, to load more or to open what lies below a list.
        double overPull = *distancePast;
        auto offset = scrollView->contentOffset().y;
        auto inset = scrollView->contentInset();
        double top = -inset.top;
        double bottom
            = std::max(top, scrollView->contentSize().height + inset.bottom - scrollView->bounds().size.height);
        double distance = direction == "up" ? -(bottom - offset + overPull) : offset - top + overPull;
        return failure(UIDriver::drag(scrollView, CGPointMake(0, distance)));
    }
    return "nothing on screen scrolls up or down";
}

std::string AppRunner::swipe()
{
    // A finger swipes the pager in front (a guide's pages, a banner, a channel's pages) before a strip that only
    // scrolls sideways, such as a category bar above a pager; a panel over the app first.
    for (auto& root : { panelWindow(), window() }) {
        if (!root)
            continue;
        auto views = UIDriver::findAllByClass(root, "UIScrollView");
        for (bool wantsPager : { true, false }) {
            for (auto view = views.rbegin(); view != views.rend(); ++view) {
                auto scrollView = std::static_pointer_cast<UIScrollView>(*view);
                if (scrollView->pagingEnabled != wantsPager || !UIDriver::isVisible(scrollView)
                    || scrollView->contentSize().width <= scrollView->bounds().size.width)
                    continue;
                return flickLeft(scrollView);
            }
        }
    }
    return "nothing on screen pages or scrolls sideways";
}

std::string AppRunner::flickLeft(const Ref<UIScrollView>& scrollView)
{
    // A thumb moves half the view's width and lifts still moving, so the content glides on by itself (a pager to its
    // next page) and the scroll view hears the glide end, where pagers load the page they rest on. The clock runs
    // until it rests, as a person watches it settle.
    constexpr double thumbSpeed = 1000; // Points per second.
    constexpr double lookSeconds = 0.1;
    constexpr double longestGlideSeconds = 2.5;
    auto flicked
        = UIDriver::drag(scrollView, CGPointMake(-scrollView->bounds().size.width / 2, 0), CGPointMake(-thumbSpeed, 0));
    if (!flicked)
        return failure(flicked);
    for (double waited = 0; scrollView->isDecelerating() && waited < longestGlideSeconds; waited += lookSeconds) {
        if (PacedWork::isOn())
            waitOnTheClock(lookSeconds);
        else
            waitInRealTime(lookSeconds);
    }
    settle();
    return {};
}

std::string AppRunner::swipeRow(std::string_view text)
{
    if (auto inTheWay = UIDriver::alertInTheWay(); !inTheWay)
        return failure(inTheWay);
    layOutScreen();
    for (auto& copy : visibleShowing(text)) {
        if (UIDriver::liesUnderTheKeyboard(copy))
            return "\"" + std::string(text) + "\" lies under the keyboard: close the keyboard first";
        // The finger on the text moves what holds it sideways: a strip or pager of entries inside a row (a
        // channel's quick entries), else the row itself.
        Ref<UIView> row = copy;
        for (; row && !row->isKindOfClass("UITableViewCell"); row = row->superview()) {
            auto strip = std::dynamic_pointer_cast<UIScrollView>(row);
            if (strip && row != copy && strip->scrollEnabled && strip->contentSize().width > strip->bounds().size.width)
                return flickLeft(strip);
        }
        if (!row)
            continue;
        // From the row's right part to its left, as a thumb swipes it, in steps a finger's movement is seen in.
        constexpr double stepPoints = 10;
        auto bounds = row->bounds();
        double y = CGRectGetMidY(bounds);
        std::vector<CGPoint> points;
        for (double x = bounds.size.width * 0.8; x >= bounds.size.width * 0.2; x -= stepPoints)
            points.push_back(CGPointMake(x, y));
        auto answer = failure(UIDriver::pan(row, points));
        settle();
        return answer;
    }
    return "no row of a list shows \"" + std::string(text) + "\"";
}

std::string AppRunner::pan(std::string_view argument)
{
    auto words = Text::componentsSeparatedByString(std::string(argument), " ");
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.size() < 2)
        return "pan needs a class and points";
    std::vector<CGPoint> points;
    for (size_t i = 1; i < words.size(); ++i) {
        auto comma = words[i].find(',');
        char* end = nullptr;
        auto x = std::strtod(words[i].c_str(), &end);
        if (comma == std::string::npos || end != words[i].c_str() + comma)
            return "pan needs points as X,Y: " + words[i];
        auto y = std::strtod(words[i].c_str() + comma + 1, &end);
        if (*end != '\0')
            return "pan needs points as X,Y: " + words[i];
        points.push_back(CGPointMake(x, y));
    }
    // The frontmost view of the class on screen, the points in its own coordinates.
    auto views = UIDriver::findAllByClass(window(), words[0]);
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (!UIDriver::isVisible(*view))
            continue;
        auto answer = failure(UIDriver::pan(*view, points));
        settle();
        return answer;
    }
    return "no " + words[0] + " on screen";
}

std::string AppRunner::openURL(std::string_view url)
{
    auto answer = TestApp::openURL(std::string(url), "com.demo.otherapp");
    settle();
    if (!answer)
        return appFault("the app takes no URLs");
    return *answer ? std::string() : appFault("the app did not take " + std::string(url));
}

std::string AppRunner::widget(std::string_view item)
{
    auto parsed = Json::parse(item, nullptr, false);
    if (!parsed.is_object())
        return "widget needs a JSON object";
    auto defaults = NSUserDefaults::initWithSuiteName("group.TuloEShop.today");
    if (!defaults)
        return "the widget's defaults cannot be opened";
    defaults->setObject(parsed, "TodayDic");
    return openURL("TuloEShop://today?todayType=1&canGoToAdd=1");
}

std::string AppRunner::push(std::string_view payload)
{
    auto parsed = Json::parse(payload, nullptr, false);
    if (!parsed.is_object())
        return "push needs a JSON object";
    TestApp::receiveRemoteNotification(parsed);
    settle();
    return {};
}

std::string AppRunner::hold(std::string_view text)
{
    // A finger held on the first visible view showing the text, long enough for a long press to begin.
    window()->layoutIfNeeded();
    for (auto& copy : findAllShowing(window(), text)) {
        if (!UIDriver::isVisible(copy))
            continue;
        auto held = UIDriver::longPress(copy, 1);
        // A text that takes no touches of its own (a chat bubble's words over the bubble's picture) leaves the finger
        // to what lies under it in the view holding it, which hears the long press.
        if (!held && !copy->userInteractionEnabled) {
            if (auto holder = copy->superview(); holder && UIDriver::longPress(holder, 1))
                return {};
        }
        return failure(held);
    }
    // A picture that shows no text (a photo's bubble) by its bundle image name, front first, as a tap finds it.
    auto pictured = UIDriver::findAllByImageName(window(), text);
    if (!pictured.empty())
        return failure(UIDriver::longPress(pictured.back(), 1));
    return "nothing on screen shows \"" + std::string(text) + "\"";
}

std::string AppRunner::chooseIndex(std::string_view title)
{
    // The front-most visible table whose index holds the title: later views lie over earlier ones.
    window()->layoutIfNeeded();
    auto tables = UIDriver::findAllByClass(window(), "UITableView");
    for (auto each = tables.rbegin(); each != tables.rend(); ++each) {
        auto table = std::dynamic_pointer_cast<UITableView>(*each);
        if (!table || !UIDriver::isVisible(table))
            continue;
        auto& titles = table->sectionIndexTitles();
        if (std::find(titles.begin(), titles.end(), title) != titles.end())
            return failure(UIDriver::chooseSectionIndexTitle(table, title));
    }
    return "no index on screen holds \"" + std::string(title) + "\"";
}

std::string AppRunner::tapAt(std::string_view argument)
{
    char className[128] = {};
    double x = 0;
    double y = 0;
    if (std::sscanf(std::string(argument).c_str(), "%127s %lf %lf", className, &x, &y) != 3)
        return "tapat needs CLASS X Y, such as \"tapat TLDrawView 20 20\"";
    // The point is the view's own: whatever zooms or scrolls above it, the tap lands on that point.
    for (auto& view : UIDriver::findAllByClass(window(), className))
        if (UIDriver::isVisible(view))
            return failure(UIDriver::tapAt(view, CGPointMake(x, y)));
    return "no view of the class " + std::string(className) + " on screen";
}

std::string AppRunner::tapTag(std::string_view argument)
{
    long long tag = 0;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), tag);
    if (error != std::errc() || end != argument.data() + argument.size())
        return "tap #TAG needs a whole number, such as \"tap #100\"";
    // The front-most visible view with the tag: later subviews lie over earlier ones.
    Ref<UIView> found;
    std::vector<Ref<UIView>> pending { window() };
    while (!pending.empty()) {
        auto view = pending.back();
        pending.pop_back();
        if (!view)
            continue;
        if (view->tag == tag && UIDriver::isVisible(view))
            found = view;
        auto subviews = view->subviews();
        pending.insert(pending.end(), subviews.rbegin(), subviews.rend());
    }
    if (!found)
        return "no view with the tag " + std::string(argument) + " on screen";
    return failure(UIDriver::tap(found));
}

namespace {

std::vector<Ref<UIButton>> runnerTabButtons(AppRunnerRoot root)
{
    if (root != AppRunnerRoot::Shell)
        return {};
    auto bar = std::dynamic_pointer_cast<TPTuloTooBar>(TPTabBarManager::share()->toorBarView);
    return bar ? bar->buttons : std::vector<Ref<UIButton>> {};
}

}

std::string AppRunner::tabs()
{
    auto buttons = runnerTabButtons(_root);
    if (buttons.empty())
        return "no tab bar on screen";
    auto selected = TPTabBarManager::share()->curNavControllerIndex;
    for (size_t position = 0; position < buttons.size(); ++position) {
        auto& button = buttons[position];
        auto name = button->titleForState(UIControlState::Normal);
        if (name.empty()) {
            auto image = button->imageForState(UIControlState::Normal);
            name = image ? image->name() : std::string();
        }
        _out << position + 1 << ". " << (name.empty() ? "(no title or image)" : name);
        // The screen in front on that tab: a plain screen stands in for a feature that is not built yet.
        auto& controllers = TPTabBarManager::share()->controllers;
        if (position < controllers.size() && controllers[position]) {
            if (auto screen = controllers[position]->topViewController())
                _out << " → " << screen->className();
        }
        if (static_cast<long>(position) == selected)
            _out << " [selected]";
        _out << '\n';
    }
    return {};
}

std::string AppRunner::tab(std::string_view argument)
{
    auto buttons = runnerTabButtons(_root);
    if (buttons.empty())
        return "no tab bar on screen";
    // A screen presented over the tabs (the login sheet) covers the bar, which has left the window.
    if (!buttons.front()->window()) {
        Ref<UIViewController> front;
        for (auto presenter :
            { std::static_pointer_cast<UIViewController>(TPTabBarManager::share()->curNavController()),
                window() ? window()->rootViewController() : nullptr }) {
            for (auto each = presenter ? presenter->presentedViewController() : nullptr; each && !front;
                 each = each->presentedViewController()) {
                if (!each->presentedViewController())
                    front = each;
            }
        }
        if (auto sheet = std::dynamic_pointer_cast<UINavigationController>(front))
            front = sheet->topViewController();
        return "the tab bar lies under " + (front ? ShownText::screenSeenAs(front) : std::string("the screen"))
            + " presented over it: close that first";
    }
    size_t position = 0;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), position);
    if (error != std::errc() || end != argument.data() + argument.size() || position < 1 || position > buttons.size())
        return "tab needs the number of a tab, 1 to " + std::to_string(buttons.size()) + " (see \"tabs\")";
    auto& button = buttons[position - 1];
    // A screen pushed onto a tab's stack hides the bar (a goods page): the person goes back to the tab's first screen.
    if (!UIDriver::isVisible(button)) {
        auto front = navigation() ? navigation()->topViewController() : nullptr;
        return "the tab bar does not show on "
            + (front ? ShownText::screenSeenAs(front) : std::string("the screen in front"))
            + ": go back to the tab's first screen first";
    }
    if (auto cover = UIDriver::whatLiesOver(button))
        return "the tab bar lies under " + UIDriver::seenAs(cover) + ", which takes the touch: close that first";
    return failure(UIDriver::tap(button));
}

std::string AppRunner::requests()
{
    if (!_store)
        return "no demo store runs (TULO_MOBILE_HOST is set), so there are no requests to list";
    // Everything sent by now has reached the store, whatever the machine's speed: the list is the same on any machine.
    if (PacedWork::isOn())
        PacedWork::awaitDueBy(Clock::now());
    auto lines = _store->takeReceivedLines();
    if (lines.empty())
        _out << "(no requests since the last look)\n";
    for (auto& line : lines)
        _out << line << '\n';
    return {};
}
