/*
 * Takes a number from typing to payment for one kind of top-up. Finishing the input stores the
 * number here and in the entry screen, then asks the broker which denominations suit it. The
 * grid's choice is priced, and the result goes through updatePriceViewIsShow to the pay bar, whose
 * button leads to btnPayClick. The entry is held weakly, so its absence is handled throughout. The
 * visible tab alone may write to the shared bar, so setEnumMainType has to run before a tab's
 * price can appear.
 */
#include "src/topup/phone/TLFPhoneChargeVC.h"
#include "src/network/RequestFailure.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMPhoneChargeDB.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/phone/TLCMCPhoneNumCell.h"
#include "src/topup/phone/TLCMobileBottomView.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/topup/phone/TLMAddressBook.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <nlohmann/json.hpp>

// These names are the strings by which code without this header sets the fields and calls the
// methods, so a renamed member must keep its registered name or those callers change too. The five
// methods ignore their arguments and return an empty Value.
TULO_REGISTER_CLASS(TLFPhoneChargeVC, TULO_PROPERTY(fltControllerH), TULO_PROPERTY(intCid), TULO_PROPERTY(isHasLQ),
    TULO_PROPERTY(strPhone), TULO_PROPERTY(isHasCode), TULO_PROPERTY(intYHQCount), TULO_PROPERTY(strYYS),
    TULO_PROPERTY(strPrice), TULO_PROPERTY(isPayAble), TULO_PROPERTY(isAllItem), TULO_PROPERTY(strCnname),
    TULO_PROPERTY(isEditting), TULO_PROPERTY(isLoaded), TULO_PROPERTY(isShowEmptyView),
    TULO_METHOD("startRequest",
        [](TLFPhoneChargeVC& self, const Values&) -> Value {
            self.startRequest();
            return {};
        }),
    TULO_METHOD("showEmptyNoDenominationView",
        [](TLFPhoneChargeVC& self, const Values&) -> Value {
            self.showEmptyNoDenominationView();
            return {};
        }),
    TULO_METHOD("req_URL_CreateOrder",
        [](TLFPhoneChargeVC& self, const Values&) -> Value {
            self.req_URL_CreateOrder();
            return {};
        }),
    TULO_METHOD("closeKeyboard",
        [](TLFPhoneChargeVC& self, const Values&) -> Value {
            self.closeKeyboard();
            return {};
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFPhoneChargeVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

// A missing user or missing base info counts as logged out.
bool isLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

// Empty when there is no user, so a caller comparing numbers must rule out an empty one first.
std::string boundMobile()
{
    auto user = TLFUserInfo::shared();
    return user ? user->mobile : std::string();
}

// The field and the entry may hold the number with blanks for display; validation, comparison and
// requests use this form.
std::string withoutBlanks(const std::string& text) { return TLCMobileTextField::digitsOf(text); }

bool isValidMobile(const std::string& text) { return TLBCheckRule::tlCheckMobileNumber(text); }

// Keeps the banner's 320 by 114 proportions at any width: a screen 640 points wide gives 640 / 320
// * 114 = 228.
double bannerHeight() { return ControlStyle::screenWidth() / 320 * 114; }

// A null item, an absent key and a value that is not a string all give an empty text, so a price
// sent as a JSON number would read as empty here.
std::string phoneItemText(const Ref<SBModel>& item, const char* key)
{
    auto value = item ? item->valueForKey(key).jsonOr(Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

TLFPhoneChargeVC::TLFPhoneChargeVC() { isSupportShouShiBack = false; }

void TLFPhoneChargeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // This has to precede startRequest: it creates the broker the requests go through, and it
    // clears isLoaded, which startRequest sets.
    initVariable();
    initMainViews();
    auto super = entry();
    // Without a pending jump the tab loads at once. A jump to another tab leaves this one hidden
    // with isLoaded still false, so its requests wait until the category bar selects it. A jump to
    // type 0 loads here and is then marked as done.
    if (!super || !super->isJump) {
        startRequest();
    } else if (super->enumJumpToType != 0) {
        if (sbTableView)
            sbTableView->setHidden(true);
    } else {
        startRequest();
        super->isJump = false;
    }
}

void TLFPhoneChargeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPhoneChargeVC::initVariable()
{
    modelBook = std::make_shared<TLMAddressBook>();
    modDB = TLMPhoneChargeDB::initWithVC(self<TLFPhoneChargeVC>());
    // Loading makes this the visible tab for the entry; otherwise isActiveTab would be false and
    // the first price would not reach the bar.
    if (auto super = entry())
        super->setEnumMainType(chargeKind());
    isEditting = false;
    isLoaded = false;
    isHasCode = false;
    isShowEmptyView = false;
}

void TLFPhoneChargeVC::initMainViews()
{
    auto super = entry();
    // A logged-in user's bound mobile replaces the number the entry held. It becomes strPhone
    // below if it passes the validity check.
    if (super && isLoggedIn())
        super->strPhoneShow = boundMobile();
    if (super && isValidMobile(withoutBlanks(super->strPhoneShow))) {
        strPhone = withoutBlanks(super->strPhoneShow);
        // This label is also a marker: takeContact looks for it and then leaves the owner's name
        // alone.
        if (strPhone == boundMobile())
            super->strPeople = "绑定号码";
    }
    double width = ControlStyle::screenWidth();
    // fltControllerH must be set before the view loads. The view is aligned to the bottom of the
    // screen, and the table leaves its last 50 points free: with a screen height of 667 and
    // fltControllerH of 500, the view starts at 167 and the table is 450 high.
    view()->setFrame(CGRectMake(0, ControlStyle::screenHeight() - fltControllerH, width, fltControllerH));
    createTableViewWithFrame(CGRectMake(0, 0, width, fltControllerH - 50), UITableViewStyle::Grouped);
    // Editing moves the table, and this frame is what it returns to afterwards.
    rectOrigalTableView = sbTableView->frame();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPhoneChargeVC>(), &TLFPhoneChargeVC::tapCloseKeyboard);
    tap->delegate = self<TLFPhoneChargeVC>();
    tap->cancelsTouchesInView = false;
    sbTableView->addGestureRecognizer(tap);
    if (!viewLoopAD) {
        viewLoopAD = std::make_shared<TLCLoopPageScrollView>();
        viewLoopAD->initWithFrame(CGRectMake(0, 0, width, bannerHeight()));
        // The screen owns the banner view and the banner view owns this block, so a strong capture
        // would keep both alive forever.
        auto weakScreen = this->weakSelf<TLFPhoneChargeVC>();
        viewLoopAD->viewClickBlock = [weakScreen](long index) {
            if (auto strongSelf = weakScreen.lock())
                strongSelf->loopScrollViewDidSelectIndex(index);
        };
        sbTableView->setTableHeaderView(viewLoopAD);
    }
    TLFMCMaiMa::stateMobileChargeMainWithProp27(prop27, chargeKind());
}

std::optional<bool> TLFPhoneChargeVC::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // Limits the table's tap to its bare background. Touches on cells, buttons and section headers
    // have other views and are left to those.
    return touch.view() == std::static_pointer_cast<UIView>(sbTableView);
}

bool TLFPhoneChargeVC::isActiveTab() const
{
    auto super = entry();
    return super && super->enumMainType == chargeKind();
}

void TLFPhoneChargeVC::setIsHasLQ(bool hasLQ)
{
    isHasLQ = hasLQ;
    // The coupon button lives in this section's header, whose height also depends on the flag, so
    // the section is reloaded. Before the table has that section there is nothing to refresh, and
    // the header reads the flag when it is built.
    if (sbTableView && sbTableView->numberOfSections() > 1)
        sbTableView->reloadSections({ 1 }, UITableViewRowAnimation::None);
}

void TLFPhoneChargeVC::startRequest()
{
    // Set before any answer, so that selecting the tab again while waiting does not send
    // everything twice. A failure reported through the broker's block clears it, and the next
    // selection of the tab starts over.
    isLoaded = true;
    if (sbTableView)
        sbTableView->setHidden(true);
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    modDB->getAdInfWithBoxId(chargeKind(), [weakSelf](const std::string&, bool isCouponEntry, const std::string&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setIsHasLQ(isCouponEntry);
    });
    modDB->block = [weakSelf](bool failed) {
        if (auto strongSelf = weakSelf.lock(); strongSelf && failed)
            strongSelf->isLoaded = false;
    };
    modDB->getAllChargeItemWith(rechargeTypeCode(), [weakSelf](const std::string& defaultPrice) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->setHidden(false);
        strongSelf->isShowEmptyView = strongSelf->modDB->maryShowItems.empty();
        // The full list is in place with its default price. texfPhoneContentSet then starts the
        // lookup for a valid shared number, or just refreshes the table. While isAllItem is true,
        // a choice shows its listed price and sends no price request.
        strongSelf->strPrice = defaultPrice;
        strongSelf->updatePriceViewIsShow(true);
        strongSelf->texfPhoneContentSet();
        strongSelf->isAllItem = true;
    });
    modDB->getMCCMSAd(0, [weakSelf](const std::optional<std::vector<Ref<TLMMCAdModel>>>& banners) {
        auto strongSelf = weakSelf.lock();
        // Without a network the banner area stays as it is, rather than being replaced by the
        // built-in picture.
        if (!strongSelf || SBReachability::currentNetworkStatus() == 0)
            return;
        strongSelf->aryCMSAd = banners.value_or(std::vector<Ref<TLMMCAdModel>>());
        std::vector<Value> pages;
        // A null banner still gets a page, with an empty address, so page indexes keep matching
        // aryCMSAd when one is tapped.
        for (const auto& banner : strongSelf->aryCMSAd)
            pages.emplace_back(banner ? banner->imageUrl : std::string());
        if (pages.empty()) {
            auto picture = std::make_shared<UIImageView>();
            picture->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), bannerHeight()));
            picture->setImage(UIImage::imageNamed("MC_chongzhi_ad"));
            pages.emplace_back(Ref<NSObject>(picture));
        }
        strongSelf->viewLoopAD->setMaryData(pages);
    });
}

void TLFPhoneChargeVC::texfPhoneContentSet()
{
    auto super = entry();
    auto field = cellPhoneNum ? cellPhoneNum->texfPhone : nullptr;
    // A valid number from the entry wins over what the field holds. The lookup needs just
    // strPhone, so it goes ahead even before the phone cell exists; phoneCellMade fills the field
    // later.
    if (super && isValidMobile(withoutBlanks(super->strPhoneShow))) {
        strPhone = withoutBlanks(super->strPhoneShow);
        if (field) {
            field->setStrPhone(super->strPhoneShow);
            field->setStrPeople(super->strPeople);
        }
        req_URL_ItemAble();
        return;
    }
    if (field)
        field->setStrPeople("");
    updateDefaultTableView();
}

void TLFPhoneChargeVC::req_URL_ItemAble()
{
    // The old price was for another number or list, so paying stays off until a new price is
    // confirmed. _lookedUpPhone is set before the answer so that finishing the same input again
    // does not repeat the request.
    isPayAble = false;
    _lookedUpPhone = strPhone;
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    // The flags are set before the broker reloads the grid, whose default item is then priced for the number.
    modDB->getAllowChargeItemWithPhone(
        strPhone, rechargeTypeCode(), [weakSelf](const std::string& attribution, bool ok) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->isShowEmptyView = strongSelf->modDB->maryShowItems.empty();
            // A successful lookup turns on pricing by request in btnOptionClick; after a failed
            // one the choices keep their listed prices.
            strongSelf->isAllItem = !ok;
            strongSelf->strYYS = attribution;
            // Forgetting the number lets the next end of input try the lookup again.
            if (!ok)
                strongSelf->_lookedUpPhone.clear();
        });
}

void TLFPhoneChargeVC::btnOptionClick(TLCOptionBtn& sender)
{
    auto super = entry();
    // Paying is off while the new choice has no price. updatePriceViewIsShow sets the bar's pay
    // state again from isPayAble once the price is known.
    if (super && super->viewPrice)
        super->viewPrice->btnPay->setEnabled(false);
    // Ending the edit can change the number and the denominations, so it comes before both are
    // read below.
    closeKeyboard();
    if (!isActiveTab())
        return;
    auto index = sender.intIndex;
    Ref<SBModel> item;
    // An index outside the list leaves the item null: with 6 items, index 6 gives cid 0 and empty
    // price and name instead of reading past the end.
    if (index >= 0 && static_cast<size_t>(index) < modDB->maryShowItems.size())
        item = modDB->maryShowItems[static_cast<size_t>(index)];
    intCid = item ? JsonDescription::longLongValue(item->valueForKey("cid").jsonOr(Json())) : 0;
    strPrice = phoneItemText(item, "pri");
    strCnname = phoneItemText(item, "cnname");
    // Without a valid number, or with a grid not narrowed to it, there is nothing to confirm with
    // the store, so the listed price is shown as it is.
    if (!isValidMobile(strPhone) || isAllItem) {
        updatePriceViewIsShow(true);
        return;
    }
    // A logged-in user gets the full check, whose result the payment needs; its null sid and price
    // mark a check with no earlier result. Others get a plain price, and paying will send them to
    // log in.
    if (isLoggedIn())
        req_URL_CheckPriceWithCid(intCid, Json(), Json());
    else
        req_URL_Price();
}

void TLFPhoneChargeVC::req_URL_Price()
{
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    modDB->getPriceWithCid(intCid, [weakSelf](const std::string& arrival, const std::string& price, bool ok) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // An empty answer keeps the listed price taken from the grid, so the bar does not go
        // blank.
        if (!price.empty())
            strongSelf->strPrice = price;
        strongSelf->isPayAble = ok;
        strongSelf->updatePriceViewIsShow(true);
        strongSelf->setArrivalText(arrival);
    });
}

void TLFPhoneChargeVC::req_URL_CheckPriceWithCid(long long cid, const Json& sid, const Json& price)
{
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    modDB->checkPriceWithCid(cid, sid, price, [weakSelf](const Ref<TLMCheckPrice>& model, bool isNeedCode) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // A failed check stores null, which btnPayClick turns into zero ids. The price stays on
        // the bar, but paying is switched off.
        strongSelf->modCheckPrice = model;
        if (model) {
            strongSelf->isHasCode = isNeedCode;
            strongSelf->numSid = model->sid;
            strongSelf->numPrice = model->osp;
            // The checked price is in fen, 100 to the yuan, so 4990 stands for 49.9 yuan; numPrice
            // above keeps the unconverted value for a later check.
            strongSelf->strPrice = TLMCService::yuanOfFen(model->osp);
            strongSelf->isPayAble = true;
            strongSelf->setArrivalText(model->dtv);
        } else {
            strongSelf->isPayAble = false;
        }
        strongSelf->updatePriceViewIsShow(true);
    });
}

void TLFPhoneChargeVC::updatePriceViewIsShow(bool isKeep)
{
    // A hidden tab returns before the clearing too, so its own price and pay state survive an
    // answer that arrives late. They are put on the bar when the tab is selected.
    if (!isActiveTab())
        return;
    if (!isKeep) {
        strPrice.clear();
        strYYS.clear();
        isPayAble = false;
    }
    // The entry needs no null check here, since isActiveTab is true only while it exists.
    auto bar = entry()->viewPrice;
    if (!bar)
        return;
    bar->setEnumBVType(1);
    bar->setStrJE(strPrice);
    bar->setStrYYS(strYYS);
    bar->setIsAllowPay(isPayAble);
}

void TLFPhoneChargeVC::btnPayClick(UIControl&)
{
    auto super = entry();
    // This comes before the guard is taken, so going to log in does not block later taps.
    // tldOp_loginSuccessAndWillDismiss just checks the price again, so paying takes another tap.
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(super, self(), Json(), [] {});
        return;
    }
    // A tap made while an earlier one is still being answered is dropped here.
    if (!_payGuard.take())
        return;
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    // The order made on the answer holds the guard afresh, so this release does not free it.
    modDB->getYHQAbleType(
        rechargeTypeCode(), modCheckPrice ? modCheckPrice->bid : 0, modCheckPrice ? modCheckPrice->cid : 0,
        [weakSelf](bool hasCoupon, long long count) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (!hasCoupon && !strongSelf->isHasCode) {
                strongSelf->req_URL_CreateOrder();
                return;
            }
            strongSelf->intYHQCount = count;
            strongSelf->pushFillOrderVCWithMod(strongSelf->modDB->modelCheckPrice, strongSelf->isHasCode);
        },
        _payGuard.releaser(),
        // Coupons that could not be looked up are not none: no order at the full price, the failure is told and the
        // next tap looks again.
        [weakSelf](const RequestFailure& failure) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(failure.messageOr(RequestFailure::unreadableMessage));
        });
}

// Repeats the check for the chosen item with the sid and price of the last successful one. After
// choosing while logged out with no such check, both are still null, as in a first check.
void TLFPhoneChargeVC::tldOp_loginSuccessAndWillDismiss() { req_URL_CheckPriceWithCid(intCid, numSid, numPrice); }

void TLFPhoneChargeVC::pushFillOrderVCWithMod(const Ref<TLMCheckPrice>& model, bool hasCode)
{
    // The screen is created by its registered name, so this code does not depend on its class. If
    // it cannot be created, or there is no navigation controller, nothing opens.
    auto fillOrder
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFMobileChargeFillOrderVC"));
    auto super = entry();
    auto navigation = super ? super->navigationController() : nullptr;
    if (!fillOrder || !navigation)
        return;
    // The values are set before the push because the screen may load its view as soon as it is
    // pushed.
    NamedSetters::setKey(*fillOrder, "strAttribution", Value(strYYS));
    NamedSetters::setKey(*fillOrder, "strCnname", Value(strCnname));
    NamedSetters::setKey(*fillOrder, "intCouponTotal", Value(intYHQCount));
    NamedSetters::setKey(*fillOrder, "isVerCode", Value(hasCode));
    NamedSetters::setKey(*fillOrder, "modelTlPrice", model ? Value(model) : Value());
    NamedSetters::setKey(*fillOrder, "prop27", Value(chargeKind() == 0 ? "手机充值:首页" : "流量充值:首页"));
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = chargeKind();
    navigation->pushViewController(fillOrder, true);
}

void TLFPhoneChargeVC::req_URL_CreateOrder()
{
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    // Taken before the request goes out. The broker gets the matching release, which lets the next
    // tap through once the order request has ended.
    auto ended = _payGuard.holdAfresh();
    modDB->createChargeOrderResult(
        [weakSelf](const Ref<TLMMCGenOrderModel>& order, const std::optional<std::string>& newPrice, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A changed price is shown even when no order came with it. Without an order the
            // method then stops, and the user sees the new price before tapping again.
            if (newPrice) {
                strongSelf->strPrice = *newPrice;
                strongSelf->updatePriceViewIsShow(true);
            }
            if (!order)
                return;
            auto kind = strongSelf->chargeKind();
            TLFMCMaiMa::shareMCMMObj()->enumChargeType = kind;
            auto super = strongSelf->entry();
            TLMCService::openCashier(super ? super->navigationController() : nullptr, order->oid, order->ots,
                kind == 0 ? 8 : 9, 2, kind == 0 ? 1 : 2, "1", order->pp, "N", strongSelf->prop27);
        },
        ended);
}

void TLFPhoneChargeVC::tldShowPeopleWithPhone(const std::string& phone)
{
    auto digits = withoutBlanks(phone);
    // An incomplete number cannot be sold to: paying goes off, the owner's name is cleared and the
    // full grid returns. The suggestions below are still worked out for it.
    if (!isValidMobile(digits)) {
        if (auto super = entry(); super && super->viewPrice)
            super->viewPrice->btnPay->setEnabled(false);
        if (cellPhoneNum)
            cellPhoneNum->texfPhone->setStrPeople("");
        showAllChargeItem();
    }
    auto super = entry();
    // An empty field offers the past numbers, and a partly or fully typed one offers matching
    // contacts. While matches are listed, even a valid number is not looked up; that happens when
    // the list closes through tldHiddenHistoryView.
    if (digits.empty()) {
        setHistoryWithAry(modDB->aryHistoryPhone, true);
    } else if (super && !super->aryBook.empty()) {
        // The data tab matches the text as the field reports it, blanks included.
        setHistoryWithAry(
            TLMAddressBook::aryAddressBookIncludeNum(chargeKind() == 0 ? digits : phone, super->aryBook), false);
    } else {
        // With no contacts to suggest, the input is taken at once, so a complete number goes
        // straight to its lookup.
        tldHiddenHistoryView();
    }
}

void TLFPhoneChargeVC::setHistoryWithAry(const std::vector<std::string>& rows, bool isHistory)
{
    // An empty list would cover the screen for nothing, so having no rows counts as finished
    // input.
    if (rows.empty()) {
        tldHiddenHistoryView();
        return;
    }
    if (!viewHistory && cellPhoneNum) {
        auto field = cellPhoneNum->texfPhone;
        // The field sits in a table that moves while editing, so its position is converted to the
        // screen's view. The list starts 4 points below the field with no height of its own yet.
        auto origin = field->convertPointToView(CGPointMake(0, field->frame().size.height + 4), view());
        viewHistory = std::make_shared<TLCHistoryView>();
        viewHistory->initWithFrame(CGRectMake(origin.x, origin.y, field->frame().size.width, 0));
        viewHistory->setDelegate(self<TLFPhoneChargeVC>());
        view()->addSubview(viewHistory);
    }
    if (!viewHistory)
        return;
    viewHistory->setIsHistory(isHistory);
    viewHistory->setAryPhones(rows);
}

void TLFPhoneChargeVC::tldHiddenHistoryView()
{
    auto super = entry();
    auto field = cellPhoneNum ? cellPhoneNum->texfPhone : nullptr;
    // The field's text is the source of the number here. It is shared through the entry even when
    // incomplete, so the other tab sees the same input; without a phone cell both copies become
    // empty.
    strPhone = field ? withoutBlanks(field->texfNo->text()) : std::string();
    if (super)
        super->strPhoneShow = strPhone;
    if (isValidMobile(strPhone)) {
        if (field)
            field->setStrPeople(
                TLMAddressBook::getPeopleNameWithPhone(strPhone, super ? super->aryBook : std::vector<std::string>()));
        // The grid already holds this number's denominations, or they are on their way: looking it up again would
        // rebuild the grid under a choice being made (a tap on a denomination ends the field's editing first).
        if (isActiveTab() && strPhone != _lookedUpPhone)
            req_URL_ItemAble();
    } else {
        showAllChargeItem();
        updatePriceViewIsShow(false);
    }
    if (super) {
        // The check for an empty number matters: with no user boundMobile is empty too, and an
        // empty field would otherwise be labelled as the bound number.
        bool isBound = !strPhone.empty() && strPhone == boundMobile();
        super->strPeople = isBound ? std::string("绑定号码") : (field ? field->strPeople : std::string());
    }
    // The list is discarded instead of hidden, so the next one is placed from the field's position
    // at that time.
    if (viewHistory) {
        viewHistory->removeFromSuperview();
        viewHistory = nullptr;
    }
}

void TLFPhoneChargeVC::tldReSelectedPhone(const std::string& phone, const std::string& name)
{
    if (!cellPhoneNum)
        return;
    takeContact(phone, name);
    closeKeyboard();
}

void TLFPhoneChargeVC::takeContact(const std::string& phone, const std::string& name)
{
    // The number first: finishing the input names its owner from the contacts list, which may not hold it.
    cellPhoneNum->texfPhone->setStrPhone(phone);
    cellPhoneNum->texfPhone->setStrPeople(name);
    // Storing the number may already have marked it as the bound one, and that label takes
    // precedence over the contact's name.
    if (auto super = entry(); super && super->strPeople != "绑定号码")
        super->strPeople = name;
}

void TLFPhoneChargeVC::btnToTXLClick(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    modelBook->getFromAddressBookTo(entry(), [weakSelf](const std::string& phone, const std::string& name) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->cellPhoneNum)
            return;
        strongSelf->takeContact(phone, name);
    });
}

void TLFPhoneChargeVC::tldReMCPhoneFiledDidBeginEditing(UITextField&)
{
    auto frame = rectOrigalTableView;
    auto banner = bannerHeight();
    // Lifts the banner out of view while typing and adds its height to the table, so the lower
    // edge stays put. With a 114-point banner and a 450-point table, the top goes to -114 and the
    // height to 564, which still ends at 450.
    sbTableView->setFrame(CGRectMake(0, -banner, frame.size.width, frame.size.height + banner));
    sbTableView->setContentOffset(CGPointMake(0, 0));
    isEditting = true;
}

void TLFPhoneChargeVC::tldReMCPhoneFieldDidEndEditing(UITextField&)
{
    sbTableView->setFrame(rectOrigalTableView);
    isEditting = false;
}

void TLFPhoneChargeVC::tapCloseKeyboard(UIGestureRecognizer&) { closeKeyboard(); }

void TLFPhoneChargeVC::closeKeyboard()
{
    if (cellPhoneNum && cellPhoneNum->texfPhone->isRespond())
        view()->endEditing(true);
}

void TLFPhoneChargeVC::showAllChargeItem()
{
    updatePriceViewIsShow(false);
    // The grid no longer belongs to a number, so entering the same one again must start a new
    // lookup.
    _lookedUpPhone.clear();
    // Further edits of an incomplete number stop here and do not rebuild a grid that is already
    // full.
    if (isAllItem)
        return;
    // The broker's list must be restored before the row reloads, because the row's height and
    // contents both come from it.
    modDB->showAllItems();
    willReloadGridForAllItems();
    // The row may be reloaded only if its section exists: the grid is section 1 for phone credit
    // and 2 for data, so the table needs at least 2 or 3 sections.
    if (sbTableView && sbTableView->numberOfSections() > gridSection())
        sbTableView->reloadRowsAtIndexPaths(
            { NSIndexPath::indexPathForRow(0, gridSection()) }, UITableViewRowAnimation::Automatic);
    isAllItem = true;
}

void TLFPhoneChargeVC::showEmptyNoDenominationView()
{
    isShowEmptyView = true;
    _lookedUpPhone.clear();
    // The current cell changes at once, while isShowEmptyView carries the same state to the cell
    // that the table refresh sets up.
    if (cellOption)
        cellOption->showEmptyView();
    updateDefaultTableView();
    // An empty grid is not the full one, so this has to be false for showAllChargeItem to bring
    // the denominations back later.
    isAllItem = false;
}

void TLFPhoneChargeVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long)
{
    // The bar tells a tab before it shows the tab's view: the tab sets itself up first.
    view();
    // Checked after the view has loaded, since viewDidLoad may have started the requests itself.
    if (!isLoaded)
        startRequest();
    // This must come before the price update, which ignores a tab that is not marked visible.
    if (auto super = entry())
        super->setEnumMainType(chargeKind());
    updatePriceViewIsShow(true);
}

void TLFPhoneChargeVC::btnToLingYHQ(UIControl&)
{
    if (chargeKind() == 0)
        TLFMCMaiMa::stateMobileChargeGetCouponWithProp27("手机充值:首页");
    auto super = entry();
    // The target is addressed by class and selector names, so the three values must stay in the
    // selector's order: navigation controller, address, title.
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushTLWebViewControllerFromNav:URL:title:",
        { Value(super ? super->navigationController() : nullptr),
            Value(TLMCService::webHost() + "/recharge_coupon_list.html"), Value("领取优惠券") });
}

void TLFPhoneChargeVC::loopScrollViewDidSelectIndex(long index)
{
    // The built-in picture shown when there are no banners has no entry in aryCMSAd, so a tap on
    // it ends here.
    if (index < 0 || static_cast<size_t>(index) >= aryCMSAd.size() || !aryCMSAd[static_cast<size_t>(index)])
        return;
    auto banner = aryCMSAd[static_cast<size_t>(index)];
    // Tracking counts banners from 1, so index 0 is reported as 1.
    TLFMCMaiMa::trackMobileChargeMainWithType(chargeKind(), index + 1, 1);
    auto super = entry();
    banner->openFromNav(super ? super->navigationController() : nullptr);
}

// The number is section 0 and the grid section 1, which must agree with gridSection for phone
// credit.
std::optional<long> TLFPhoneChargeVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFPhoneChargeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

void TLFPhoneChargeVC::phoneCellMade(const Ref<TLCMCPhoneNumCell>& cell)
{
    cellPhoneNum = cell;
    auto super = entry();
    // Covers a cell created after the shared number was known, when texfPhoneContentSet had no
    // field to fill. Text already in the field is kept.
    if (super && isValidMobile(withoutBlanks(super->strPhoneShow)) && cell->texfPhone->texfNo->text().empty()) {
        cell->texfPhone->texfNo->setText(TLCMobileTextField::formattedPhone(super->strPhoneShow));
        cell->texfPhone->strPhone = cell->texfPhone->texfNo->text();
        cell->texfPhone->setStrPeople(super->strPeople);
    }
}

Ref<UITableViewCell> TLFPhoneChargeVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        // The phone cell is made once and kept outside the table's reuse, so reloading does not
        // lose the typed number or swap the field being edited.
        if (!cellPhoneNum) {
            auto cell = std::make_shared<TLCMCPhoneNumCell>();
            cell->initWithStyle(UITableViewCellStyle::Default,
                chargeKind() == 0 ? "strPhoneNumCellIde" : "phoneCellIde", self<TLFPhoneChargeVC>());
            phoneCellMade(cell);
        }
        return cellPhoneNum;
    }
    auto cell = reusableCell<TLCMobileChargeOptionCell>(table, "optionIdentify");
    // The cell is kept in cellOption and holds this block, so a strong capture would form a cycle.
    auto weakSelf = this->weakSelf<TLFPhoneChargeVC>();
    cell->blockClickOptionBtn = [weakSelf](TLCOptionBtn& button) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnOptionClick(button);
    };
    cell->enumMCType = 1;
    cell->isShowEmptyView = isShowEmptyView;
    cellOption = cell;
    // The click handler and the flags are set before this, so they are ready if filling the grid
    // selects its default item. gridFilled follows once the items are in.
    cell->setAryOptions(modDB->maryShowItems);
    gridFilled();
    return cell;
}

std::optional<CGFloat> TLFPhoneChargeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return 50;
    // Uses the same list that fills the cell; sizing from another list would cut the grid off or
    // leave a gap.
    return TLCMobileChargeOptionCell::getOptionListViewHeightWith(modDB->maryShowItems.size());
}

std::optional<CGFloat> TLFPhoneChargeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // A grouped table treats a height of 0 as unset and uses its default spacing, so a tiny
    // positive height is what removes the gap.
    if (section == 0)
        return 0.001;
    // Must match the height of the view built for this header, 36 with the coupon button and 15
    // without.
    return isHasLQ ? 36 : 15;
}

std::optional<CGFloat> TLFPhoneChargeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 0 ? 0.001 : 42;
}

Ref<UIView> TLFPhoneChargeVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), isHasLQ ? 36 : 15));
    header->setBackgroundColor(UIColor::clearColor());
    // The table's own tap rejects touches on this header, so it needs a recognizer of its own to
    // close the keyboard.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPhoneChargeVC>(), &TLFPhoneChargeVC::tapCloseKeyboard);
    header->addGestureRecognizer(tap);
    if (isHasLQ) {
        auto button = TLBButton::getWithFrame(
            CGRectMake(10, 0, 50, 36), { self<TLFPhoneChargeVC>(), &TLFPhoneChargeVC::btnToLingYHQ });
        button->setTitle("领优惠券", UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
        header->addSubview(button);
    }
    return header;
}

Ref<UIView> TLFPhoneChargeVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    // Offline the arrival note is left out, but its 42 points of space remain.
    if (section == 0 || SBReachability::currentNetworkStatus() == 0)
        return nullptr;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 42));
    footer->addSubview(
        TLBLabel::getWithFrame(CGRectMake(0, 15, ControlStyle::screenWidth(), 13), "快速充值 1-10分钟到账",
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSTextAlignment::Center));
    return footer;
}

void TLFPhoneChargeVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // Selecting a row is not a choice of denomination; that comes from the grid's buttons through
    // blockClickOptionBtn. A tap on the row just clears the highlight and ends typing.
    table.deselectRowAtIndexPath(indexPath, false);
    closeKeyboard();
}

void TLFPhoneChargeVC::scrollViewWillBeginDragging(UIScrollView&)
{
    if (isEditting)
        closeKeyboard();
}
