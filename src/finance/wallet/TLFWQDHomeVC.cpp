/*
 * Shows the wallet home: a table with an earnings row and a chart row, an optional banner above it
 * and a bar of actions below. The lock comes first; its success action builds the views and sends
 * the request, and the model from the answer decides what is drawn. The account state "2" selects
 * the open layout in the earnings cell, its row height and the bar, so these three have to agree.
 * Pulling down or returning from a pushed screen sends the same request again, and a success
 * reloads the table and replaces banner and bar.
 */
#include "src/finance/wallet/TLFWQDHomeVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/TLFWQDHomeReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLCWQDAdView)
TULO_REGISTER_CLASS(TLCWQDBottomView)
TULO_REGISTER_CLASS(TLCWQDSYCell)
TULO_REGISTER_CLASS(TLCWQDSYMapCell)
TULO_REGISTER_CLASS(TLFWQDHomeVC, TULO_PROPERTY(prop27), TULO_PROPERTY(isFormSY), TULO_PROPERTY(modWQDTool))

namespace {

constexpr const char* activeNotification = "applicationDidBecomeActive";

Ref<UIColor> brandRed() { return ControlStyle::rgbColor(232, 72, 75); }
Ref<UIColor> dividerPink() { return ControlStyle::rgbColor(237, 111, 110); }

// The text in the font, its last character in the smaller one.
Ref<NSAttributedString> figure(const std::string& text, const Ref<UIFont>& font, double lastSize)
{
    auto styled = NSMutableAttributedString::create(text, { { NSFontAttributeName, Value(font) } });
    // NSRange counts UTF-16 units, so the length must as well: "3.5倍" has 4 units but 6 bytes in
    // UTF-8, and the small font goes on {3, 1}. An empty text has no last character and gets no
    // second font.
    auto length = Text::utf16Length(text);
    if (length > 0)
        styled->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(lastSize)), NSRange { length - 1, 1 });
    return styled;
}

// A frozen amount only counts when it reads as more than zero.
bool hasFrozen(const Ref<TLMWQDHomeMod>& home)
{
    if (!home || home->frozenAmount.empty())
        return false;
    // Compared as a number, not as text, so "0.00" is not frozen money, and neither is a value
    // that comes out as NaN.
    auto amount = Decimal::fromString(home->frozenAmount);
    return !amount.isNaN() && amount.compare(Decimal::zero()) > 0;
}

Ref<TLBLabel> whiteLabel(const CGRect& frame, const std::string& text, const Ref<UIFont>& font)
{
    return TLBLabel::getWithFrame(frame, text, UIColor::whiteColor(), font);
}

}

// MARK: - Banner

void TLCWQDAdView::initWithWQDHome(const Ref<TLFWQDHomeVC>& home)
{
    auto width = financeScreenWidth();
    // Keeps the proportion 320 to 41 on wider screens: a width of 375 gives a height of about 48.
    auto height = width / 320 * 41;
    UIView::initWithFrame(CGRect { 0, 0, width, height });
    vcWQD = home;
    setBackgroundColor(brandRed());
    viewAds = std::make_shared<TLCLoopPageScrollView>();
    viewAds->initWithFrame(bounds());
    // The scroll view belongs to this banner and holds the block, so a strong capture would tie
    // the two in a cycle.
    WeakRef<TLCWQDAdView> weakSelf = self<TLCWQDAdView>();
    viewAds->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    addSubview(viewAds);
    // Added after the ads so that it lies above them and gets the touches in the square at the
    // right end.
    btnClose = TLBButton::getWithFrame(
        CGRect { width - height, 0, height, height }, TLBControlAction { home, &TLFWQDHomeVC::btnCloseAdViews });
    btnClose->setBackgroundColor(UIColor::clearColor());
    btnClose->setImage(UIImage::imageNamed("chacha"), UIControlState::Normal);
    // Leaves 17 points for the picture while the whole square stays touchable: at a height of 48
    // the inset is 15.5 on each side.
    auto inset = (height - 17) / 2;
    btnClose->setImageEdgeInsets(UIEdgeInsetsMake(inset, inset, inset, inset));
    addSubview(btnClose);
}

void TLCWQDAdView::setMaryImgs(const std::vector<Ref<TLMWQDHomeAdMod>>& items)
{
    maryImgs = items;
    std::vector<Value> pictures;
    // A null item still adds an empty address. Skipping it would shift the later pictures, and a
    // click's index would then pick the wrong entry of maryImgs.
    for (const auto& item : items)
        pictures.emplace_back(item ? item->picUrl : std::string());
    viewAds->setMaryData(pictures);
}

void TLCWQDAdView::loopScrollViewDidSelectIndex(long index)
{
    // A negative index, one past the end or one that points at a null item is ignored.
    if (index < 0 || static_cast<size_t>(index) >= maryImgs.size() || !maryImgs[static_cast<size_t>(index)])
        return;
    const auto& item = *maryImgs[static_cast<size_t>(index)];
    // Class and method are given as strings, which the compiler does not check, and the five
    // values follow the parts of the name in order: controller, url, title, pro27 (empty here) and
    // the close button flag.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(vcWQD.lock()), Value(item.relUrl), Value(item.displayName), Value(), Value(true) });
}

// MARK: - Bottom bar

void TLCWQDBottomView::initWithFrame(const CGRect& frame, const Ref<TLFWQDHomeVC>& home, bool isHasWQD)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto width = frame.size.width;
    // Without an open wallet only btnCharge is created, here as the button that starts the
    // opening; btnTX and btnMingXi stay null.
    if (!isHasWQD) {
        btnCharge = TLBButton::getTypeB20WithFrame(
            CGRect { 15, 5, width - 30, 45 }, TLBControlAction { home, &TLFWQDHomeVC::btnKaiHuClick }, "开始赚钱");
        addSubview(btnCharge);
        return;
    }
    // Three equal buttons with four gaps of 15: a width of 375 gives 105 each, at x 15, 135 and
    // 255.
    auto part = (width - 60) / 3;
    btnCharge = TLBButton::getTypeB20WithFrame(
        CGRect { 15, 10, part, 35 }, TLBControlAction { home, &TLFWQDHomeVC::btnWQDChargeClick }, "存入");
    btnTX = TLBButton::getTypeB30WithFrame(CGRect { CGRectGetMaxX(btnCharge->frame()) + 15, 10, part, 35 },
        TLBControlAction { home, &TLFWQDHomeVC::btnWQDTiXianClick }, "取现");
    btnMingXi = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(btnTX->frame()) + 15, 10, part, 35 },
        TLBControlAction { home, &TLFWQDHomeVC::btnWQDMingXiClick });
    btnMingXi->setTitle("账户明细", UIControlState::Normal);
    btnMingXi->setTitleColor(ControlStyle::rgbColor(0, 0x66, 0xcc), UIControlState::Normal);
    btnMingXi->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    addSubview(btnCharge);
    addSubview(btnTX);
    addSubview(btnMingXi);
}

// MARK: - Earnings row

void TLCWQDSYCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(brandRed());
}

// Clears both layouts, since the cell is reused and the next model may need other views. Without
// this the old labels would stay beneath the new ones, and fields the new layout does not fill
// would still point at them.
void TLCWQDSYCell::removeAllInfViews()
{
    // The list holds the addresses of the fields, so reset() empties the fields themselves and not
    // copies. The two lines have another type and need their own loop.
    for (auto* part :
        { &labSYTitle, &labLX, &labSYInfTitle, &labSYInf, &labAllSYTitle, &labAllSY, &labAvailable, &labFreeze }) {
        if (*part)
            (*part)->removeFromSuperview();
        part->reset();
    }
    for (auto* part : { &viewLine, &viewLongLine }) {
        if (*part)
            (*part)->removeFromSuperview();
        part->reset();
    }
    if (imgvSYIcon)
        imgvSYIcon->removeFromSuperview();
    imgvSYIcon.reset();
}

// Rebuilds the row from nothing for the given model. The model is stored first because both layout
// methods read the field; a null model or a state other than "2" gets the invitation.
void TLCWQDSYCell::setModWQDHome(const Ref<TLMWQDHomeMod>& home)
{
    modWQDHome = home;
    removeAllInfViews();
    if (home && home->vezAccountState == "2")
        initHasWQD_InfViews();
    else
        initNoWQD_InfViews();
}

void TLCWQDSYCell::initNoWQD_InfViews()
{
    // With no model both texts are empty, and just the units "倍" and " %" are drawn.
    auto W = financeScreenWidth();
    auto times = modWQDHome ? modWQDHome->times : std::string();
    auto rate = modWQDHome ? modWQDHome->dayOfSevenRate : std::string();
    // Each frame starts from the bottom of the one before: 20 to 35, 50 to 85, 105 to 120 and 135
    // to 170. The row of 185 points leaves 15 below, so a change here also concerns
    // earningsHeight.
    labSYTitle = whiteLabel(CGRect { 22, 20, W - 44, 15 }, "稳钱袋超活期利息", UIFont::systemFontOfSize(13));
    // Text and font stay empty because the attributed string set next brings both, with the unit
    // in the smaller size.
    labLX = whiteLabel(CGRect { 22, CGRectGetMaxY(labSYTitle->frame()) + 15, W - 44, 35 }, "", nullptr);
    labLX->setAttributedText(figure(times + "倍", UIFont::boldSystemFontOfSize(34), 14));
    labSYInfTitle = whiteLabel(
        CGRect { 22, CGRectGetMaxY(labLX->frame()) + 20, W - 44, 15 }, "七日年化收益率", UIFont::systemFontOfSize(13));
    labSYInf = whiteLabel(CGRect { 22, CGRectGetMaxY(labSYInfTitle->frame()) + 15, W - 22, 35 }, "", nullptr);
    labSYInf->setAttributedText(figure(rate + " %", UIFont::systemFontOfSize(34), 15));
    for (const auto& label : { labSYTitle, labLX, labSYInfTitle, labSYInf })
        contentView()->addSubview(label);
}

void TLCWQDSYCell::initHasWQD_InfViews()
{
    auto W = financeScreenWidth();
    // Dereferenced without a check: setModWQDHome comes here only with a model whose state is "2".
    // Another caller has to ensure the same.
    const auto& home = *modWQDHome;
    imgvSYIcon = std::make_shared<TLBImageView>();
    imgvSYIcon->initWithFrame(CGRect { 24, 20, 15, 15 });
    imgvSYIcon->setImage(UIImage::imageNamed("btn_wenqiandai_rl"));
    contentView()->addSubview(imgvSYIcon);
    labSYTitle = whiteLabel(
        CGRect { CGRectGetMaxX(imgvSYIcon->frame()) + 5, 20, 100, 15 }, "昨日收益 (元)", UIFont::systemFontOfSize(14));
    labLX = whiteLabel(CGRect { 22, CGRectGetMaxY(labSYTitle->frame()) + 15, W - 44, 35 }, home.lastDayIncomeAmount,
        UIFont::boldSystemFontOfSize(34));
    labSYInfTitle = whiteLabel(
        CGRect { 22, CGRectGetMaxY(labLX->frame()) + 20, 0, 0 }, "总资产金额（元）", UIFont::systemFontOfSize(14));
    // The label starts with no size, and the next frame is computed from its bottom edge, so it
    // must be fitted before that one is made.
    labSYInfTitle->sizeToFit();
    labSYInf = whiteLabel(
        CGRect { 22, CGRectGetMaxY(labSYInfTitle->frame()) + 8, 0, 0 }, home.totalAmount, UIFont::systemFontOfSize(14));
    labSYInf->sizeToFit();
    // The right column shares this top edge with the left one. At a width of 375 the divider runs
    // from 187 to 187.5 and the right column begins at 209.5; the divider's height reaches the
    // bottom of the total, so it needs the fitted labels.
    auto top = labSYInfTitle->frame().origin.y;
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { W / 2 - 0.5, top, 0.5, CGRectGetMaxY(labSYInf->frame()) - top });
    viewLine->setBackgroundColor(dividerPink());
    labAllSYTitle = whiteLabel(
        CGRect { CGRectGetMaxX(viewLine->frame()) + 22, top, 0, 0 }, "累计收益（元）", UIFont::systemFontOfSize(14));
    labAllSYTitle->sizeToFit();
    labAllSY = whiteLabel(CGRect { labAllSYTitle->frame().origin.x, CGRectGetMaxY(labAllSYTitle->frame()) + 8, 0, 0 },
        home.totalUpIncomeAmount, UIFont::systemFontOfSize(14));
    labAllSY->sizeToFit();
    for (const auto& view : std::initializer_list<Ref<UIView>> {
             labSYTitle, labLX, labSYInfTitle, labSYInf, viewLine, labAllSYTitle, labAllSY })
        contentView()->addSubview(view);
    // The same test decides in earningsHeight between 222 and 170, so the extra strip is drawn
    // just when the row has room for it.
    if (!hasFrozen(modWQDHome))
        return;
    viewLongLine = std::make_shared<UIView>();
    // The line ends at 170, the height of the row without frozen money, and the labels below fill
    // the 52 points up to 222. These numbers and those in earningsHeight must change together.
    viewLongLine->initWithFrame(CGRect { 20, 169.5, W - 40, 0.5 });
    viewLongLine->setBackgroundColor(dividerPink());
    labAvailable = whiteLabel(
        CGRect { 20, 170, W / 2 - 20, 52 }, "可用金额:" + home.availableAmount + "元", UIFont::systemFontOfSize(13));
    labFreeze = whiteLabel(
        CGRect { W / 2, 170, W / 2 - 20, 52 }, "冻结金额:" + home.frozenAmount + "元", UIFont::systemFontOfSize(13));
    // Each text has only half the width, so a long amount shrinks instead of being cut off.
    labAvailable->adjustsFontSizeToFitWidth = true;
    labFreeze->adjustsFontSizeToFitWidth = true;
    contentView()->addSubview(viewLongLine);
    contentView()->addSubview(labAvailable);
    contentView()->addSubview(labFreeze);
}

// MARK: - Chart row

void TLCWQDSYMapCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    auto W = financeScreenWidth();
    auto self = this->self<TLCWQDSYMapCell>();
    // Both helpers capture locals by reference, which holds because they are called only inside
    // this method and are not kept.
    auto tab = [&](const CGRect& frame, const char* title, void (TLCWQDSYMapCell::*action)(UIControl&)) {
        auto button = TLBButton::getWithFrame(frame, TLBControlAction { self, action });
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Selected);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        contentView()->addSubview(button);
        return button;
    };
    btnSeven = tab(CGRect { 0, 0, W / 2, 45 }, "七日年化收益率（%）", &TLCWQDSYMapCell::btnSevenMapClick);
    btnMillon = tab(CGRect { W / 2, 0, W / 2, 45 }, "每万份收益（元）", &TLCWQDSYMapCell::btnMillonMapClick);
    // Both pages start loading when the cell is created, so a change of tab later only shows one
    // and hides the other.
    auto chart = [&](const char* path) {
        auto web = std::make_shared<UIWebView>();
        // Begins under the 45-point tabs; the flexible height lets the chart follow the content
        // view when that changes its height.
        web->initWithFrame(CGRect { 0, 45, W, 261 });
        web->autoresizingMask = UIViewAutoresizingFlexibleHeight;
        // The page does not scroll by itself, which leaves vertical drags to the table around it.
        web->scrollView()->scrollEnabled = false;
        web->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self));
        NSURLRequest request;
        // The charts change daily: always from the server, through the finance plug-in for the login cookies.
        request.URL = TLFJRPodManager::useURLHandleRequestWith(TLComUtilReqURL::wapDefaultUrl() + path);
        request.cachePolicy = NSURLRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
        request.timeoutInterval = 30;
        web->loadRequest(request);
        contentView()->addSubview(web);
        return web;
    };
    webVSeven = chart("/wenqiandai.html");
    webVMillon = chart("/wenqiandai_income_map.html");
    // Has to come last, because select touches both buttons and both web views.
    select(true);
}

// Sets both tabs and both charts from one flag, so exactly one pair is active. With true, btnSeven
// gets the border and the grey ground, webVSeven shows and webVMillon is hidden.
void TLCWQDSYMapCell::select(bool seven)
{
    for (const auto& [button, selected] : { std::pair { btnSeven, seven }, std::pair { btnMillon, !seven } }) {
        button->setSelected(selected);
        button->layer()->borderWidth = selected ? 0.5 : 0;
        button->setBackgroundColor(selected ? ControlStyle::rgbColor(242, 242, 242) : UIColor::whiteColor());
    }
    webVSeven->setHidden(!seven);
    webVMillon->setHidden(seven);
}

void TLCWQDSYMapCell::btnSevenMapClick(UIControl&)
{
    if (!btnSeven->isSelected())
        select(true);
}

void TLCWQDSYMapCell::btnMillonMapClick(UIControl&)
{
    if (!btnMillon->isSelected())
        select(false);
}

// MARK: - The home

TLFWQDHomeVC::~TLFWQDHomeVC()
{
    // The flag is set in viewDidLoad, so a home whose view never loaded has nothing to remove.
    if (_observing)
        NSNotificationCenter::defaultCenter().removeObserver(this);
}

// The model lives in the request, not in the home. It is null until a first answer has been
// parsed, so callers have to check it.
Ref<TLMWQDHomeMod> TLFWQDHomeVC::home() const { return reqWQDHome ? reqWQDHome->modWQDHome : nullptr; }

// A missing model counts as not open, so the home offers the invitation until an answer says
// otherwise.
bool TLFWQDHomeVC::isOpen() const
{
    auto model = home();
    return model && model->vezAccountState == "2";
}

// Has to follow the same conditions as the cell's layouts, or the row would cut off its labels or
// leave a gap.
double TLFWQDHomeVC::earningsHeight() const
{
    if (!isOpen())
        return 185;
    return hasFrozen(home()) ? 222 : 170;
}

void TLFWQDHomeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    // A tool set before the view loads is kept; otherwise the home makes its own.
    if (!modWQDTool)
        modWQDTool = std::make_shared<TLFWQDPublicUnit>();
    WeakRef<TLFWQDHomeVC> weakSelf = self<TLFWQDHomeVC>();
    // Views and first request wait for the lock's success action, so no wallet figures are asked
    // for or drawn before it. The weak reference lets the action do nothing if the home is gone by
    // then.
    modWQDTool->showShouShiViewOnVC(self<TLFWQDHomeVC>(), [weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->initViews();
            strongSelf->req_URL_WQDHome();
        }
    });
    // The flag keeps the home from registering twice, which would run the lock twice for one
    // notification.
    if (!_observing) {
        _observing = true;
        NSNotificationCenter::defaultCenter().addObserver(
            self<TLFWQDHomeVC>(), activeNotification, nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->applicationDidBecomeActive();
            });
    }
}

// reqWQDHome stays null until the lock's success action has run, so a return before that sends
// nothing from here.
void TLFWQDHomeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // Back from a deposit, a withdrawal or a first card: the totals and the offer to open shown before are
    // stale, so the home asks again. The lock's own pop-up going leaves this to the lock's success action.
    if (std::exchange(_isCoveredByPush, false) && reqWQDHome)
        req_URL_WQDHome();
}

void TLFWQDHomeVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    auto navigation = navigationController();
    // After a push the home is still in the stack but no longer on top. A pop takes it out of the
    // stack, and a screen presented over it leaves it on top, so neither sets the flag.
    _isCoveredByPush = navigation && navigation->topViewController().get() != this
        && std::ranges::find(navigation->viewControllers(), self<UIViewController>())
            != navigation->viewControllers().end();
}

void TLFWQDHomeVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFWQDHomeVC::initNavView()
{
    auto self = this->self<TLFWQDHomeVC>();
    createNavBarViewWithTitle("稳钱袋");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self, &TLFWQDHomeVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("设置")), TLBControlAction { self, &TLFWQDHomeVC::btnToSetVC });
    setSectondVcNavBar();
}

void TLFWQDHomeVC::initMainViews()
{
    // Leaves 55 points at the bottom for the bar: on a screen 667 high the table runs from 64 to
    // 612 and the bar from there to 667.
    auto screen = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(
        CGRect { 0, 64, screen.width, screen.height - 64 - 55 }, UITableViewStyle::Plain, true, false, false);
    if (sbTableView)
        sbTableView->setBackgroundColor(UIColor::whiteColor());
}

// Used for the first load, pull to refresh, the return from a pushed screen and the retry after a
// failure. One request object serves them all, so the last model stays readable while a new call
// runs.
void TLFWQDHomeVC::req_URL_WQDHome()
{
    if (!reqWQDHome) {
        reqWQDHome = std::make_shared<TLFWQDHomeReq>();
        reqWQDHome->setNetHUDShowView(view());
    }
    // An answer that arrives after the home is gone finds no object and is dropped. The casts
    // below hold because the callbacks are set on a TLFWQDHomeReq.
    WeakRef<TLFWQDHomeVC> weakSelf = self<TLFWQDHomeVC>();
    reqWQDHome->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_WQDHome(static_cast<TLFWQDHomeReq&>(done));
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_WQDHome(static_cast<TLFWQDHomeReq&>(done));
        },
        nullptr);
}

// Brings the screen in line with the new model, which the request has already stored when this
// runs. The state is read once, so analytics, page name and bar agree.
void TLFWQDHomeVC::reqSucc_URL_WQDHome(TLFWQDHomeReq&)
{
    auto open = isOpen();
    TLFWQDMaiMa::stateWQDMaiMaShouYeProp27(Json(prop27), open, isFormSY);
    // Passed on as prop27 to the screens opened from here, so they learn which state of the home
    // they came from.
    strPageName = std::string("稳钱袋:首页:") + (open ? "已开户" : "未开户");
    if (sbTableView) {
        sbTableView->reloadData();
        auto model = home();
        // The banner is built anew on each success, so one the user has closed comes back with the
        // next answer that holds pictures. No pictures removes the one shown before.
        if (model && !model->picSorll.empty()) {
            auto banner = std::make_shared<TLCWQDAdView>();
            banner->initWithWQDHome(self<TLFWQDHomeVC>());
            banner->setMaryImgs(model->picSorll);
            sbTableView->setTableHeaderView(banner);
        } else {
            sbTableView->setTableHeaderView(nullptr);
        }
    }
    didLoadFinishTableView();
    // The bar picks its buttons once, in initWithFrame, so a changed state needs a new bar. The
    // old one goes first, or the two would lie on top of each other.
    if (viewBottom)
        viewBottom->removeFromSuperview();
    auto width = financeScreenWidth();
    // Without a table the bar takes the same place, 55 points above the lower edge of the screen.
    auto top = sbTableView ? CGRectGetMaxY(sbTableView->frame()) : UIScreen::mainScreen()->bounds().size.height - 55;
    viewBottom = std::make_shared<TLCWQDBottomView>();
    viewBottom->initWithFrame(CGRect { 0, top, width, 55 }, self<TLFWQDHomeVC>(), open);
    view()->addSubview(viewBottom);
}

// Ends the loading state as a success does, then offers the same request as the retry. The model
// is not touched here, so earlier figures remain.
void TLFWQDHomeVC::reqFail_URL_WQDHome(TLFWQDHomeReq&)
{
    didLoadFinishTableView();
    financeShowNoNet(self<TLFWQDHomeVC>(), &TLFWQDHomeVC::req_URL_WQDHome);
}

void TLFWQDHomeVC::didBeginLoadData(PullRefreshView&) { req_URL_WQDHome(); }

// Shows the lock again without a success action, so returning to the app neither rebuilds the
// views nor sends a request from here.
void TLFWQDHomeVC::applicationDidBecomeActive()
{
    if (modWQDTool)
        modWQDTool->showShouShiViewOnVC(self<TLFWQDHomeVC>(), nullptr);
}

std::optional<long> TLFWQDHomeVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFWQDHomeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 2; }

// Practically zero, so no visible gap appears above the first row.
std::optional<CGFloat> TLFWQDHomeVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

std::optional<CGFloat> TLFWQDHomeVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return earningsHeight();
    // Fills what a 170-point earnings row leaves free, but never less than 350: a table 548 high
    // gives 378, one 480 high gives 350. With the taller 222-point row the two together exceed the
    // table, which then scrolls.
    return std::max(350.0, tableView.frame().size.height - 170);
}

Ref<UITableViewCell> TLFWQDHomeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0) {
        // The cast gives null when there is no cell to reuse and also when it has another class; a
        // new one is made in both cases.
        auto cell = std::dynamic_pointer_cast<TLCWQDSYCell>(tableView.dequeueReusableCellWithIdentifier("WQDCellIden"));
        if (!cell) {
            cell = std::make_shared<TLCWQDSYCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "WQDCellIden");
        }
        cell->setIndexPath(indexPath);
        cell->isFirstCellFltX0 = false;
        // Runs for reused cells too, as this is how a reload brings the new figures into the row.
        cell->setModWQDHome(home());
        return cell;
    }
    // This cell gets no model. Its pages load only in initWithStyle, so a reused cell keeps its
    // loaded charts and the chosen tab, and a reload of the table does not fetch them again.
    auto cell = std::dynamic_pointer_cast<TLCWQDSYMapCell>(tableView.dequeueReusableCellWithIdentifier("WQDMapIden"));
    if (!cell) {
        cell = std::make_shared<TLCWQDSYMapCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "WQDMapIden");
    }
    cell->setIndexPath(indexPath);
    cell->isFirstCellFltX0 = false;
    return cell;
}

void TLFWQDHomeVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDHomeVC::btnCloseAdViews(UIControl&)
{
    // Only the view goes; the pictures stay in the model.
    if (sbTableView)
        sbTableView->setTableHeaderView(nullptr);
}

void TLFWQDHomeVC::btnToSetVC(UIControl&)
{
    // The screen is made from its class name and its properties are set by name, so these strings
    // must match that class. The model passed along can be null, and nothing is pushed when no
    // screen comes back.
    auto settings = financeScreen("TLFWQDSetVC", { { "prop27", Value(strPageName) }, { "modWQDInf", Value(home()) } });
    if (auto nav = navigationController(); nav && settings)
        nav->pushViewController(settings, true);
}

void TLFWQDHomeVC::btnKaiHuClick(UIControl&)
{
    auto model = home();
    auto bind = std::make_shared<TLFWQDBangCardVC>();
    // Taken from the state at the time of the click. Name and card number are handed over from the
    // model, or left empty when there is none.
    bind->isFirstBind = !isOpen();
    bind->strName = model ? model->name : std::string();
    bind->strCardID = model ? model->idCardNo : std::string();
    bind->prop27 = strPageName;
    if (auto nav = navigationController())
        nav->pushViewController(bind, true);
    TLFWQDMaiMa::actionWQDMaiMaShouYeKaiShiZhuanQianClick();
}

// Deposit and withdrawal open the same list and differ only in the kind: 1 for deposit, 2 for
// withdrawal. Both numbers must stay in step with what the list expects in enumCardList.
void TLFWQDHomeVC::pushCardList(long long kind)
{
    auto model = home();
    auto list = financeScreen("TLFWQDCardListVC",
        { { "prop27", Value(strPageName) }, { "enumCardList", Value(kind) },
            { "strBankCardID", Value(model ? model->idCardNo : std::string()) },
            { "strUserName", Value(model ? model->name : std::string()) } });
    if (auto nav = navigationController(); nav && list)
        nav->pushViewController(list, true);
}

void TLFWQDHomeVC::btnWQDChargeClick(UIControl&) { pushCardList(1); }

void TLFWQDHomeVC::btnWQDTiXianClick(UIControl&) { pushCardList(2); }

void TLFWQDHomeVC::btnWQDMingXiClick(UIControl&)
{
    // Gets only the page name, no account data from the model, unlike the card list.
    auto statements = financeScreen("TLFWQDAccountMingXiVC", { { "prop27", Value(strPageName) } });
    if (auto nav = navigationController(); nav && statements)
        nav->pushViewController(statements, true);
}
