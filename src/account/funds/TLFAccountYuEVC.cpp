/*
 * Builds the balance screen: a red header with two figures and a withdraw button above a scroll
 * bar that holds two record lists. The figures travel from the withdrawal list through
 * balanceBlock into balance and balanceAuthorized, and RefreshTopView then paints them and decides
 * whether the button works. The same method builds the header on its first run, so it may be
 * called from loading, a tab change, a new balance or a submitted withdrawal. A withdrawal form
 * reports back through the delegate, which reloads the list and so brings fresh figures.
 */
#include "src/account/funds/TLFAccountYuEVC.h"

#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLFAccountTiXianRecordVC.h"
#include "src/account/funds/TLFAccountYuERecordVC.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFAccountYuEVC, TULO_PROPERTY(prop27))

namespace {

CGSize balanceScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UILabel> headerLabel(const CGRect& frame, const std::string& text, const Ref<UIFont>& font, double alpha)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(UIColor::colorWithWhite(1, alpha));
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// A balance the store sent, as the header shows it: zero as "0.00"; one that has not come, or came as no number,
// reads as unknown rather than as an empty account.
std::string headerAmountText(const std::optional<std::string>& amount)
{
    // No value means that no reply has delivered a balance yet.
    if (!amount)
        return std::string(TLBMoneyCompute::unknownFigure);
    auto value = Decimal::fromString(*amount);
    if (value.isNaN())
        return std::string(TLBMoneyCompute::unknownFigure);
    // Zero in any spelling, such as "0" or "0.000", shows as "0.00"; another number shows exactly
    // as it came, so "12.5" stays "12.5".
    return value.isZero() ? "0.00" : *amount;
}

}

void TLFAccountYuEVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto size = balanceScreenSize();
    scrb = TLCategaryScrollBar::categaryScrollBar();
    scrb->initWithFrame(CGRectMake(0, headerHeight, size.width, size.height - headerHeight));
    view()->addSubview(scrb);
    scrb->categaryBarTitle({ "余额记录", "提现记录" }, false);
    auto records = std::make_shared<TLFAccountYuERecordVC>();
    auto withdrawals = std::make_shared<TLFAccountTiXianRecordVC>();
    // Both lists get this screen as superVC before the scroll bar receives them and starts
    // loading.
    records->superVC = self<TLFAccountYuEVC>();
    withdrawals->superVC = self<TLFAccountYuEVC>();
    addChildViewController(records);
    addChildViewController(withdrawals);
    // The screen keeps the withdrawal list as a child and the list keeps this block, so a strong
    // capture would hold all of them in a cycle.
    WeakRef<TLFAccountYuEVC> weakSelf = self<TLFAccountYuEVC>();
    withdrawals->balanceBlock = [weakSelf](const std::string& newBalance, const std::string& newLocked) {
        if (auto strongSelf = weakSelf.lock()) {
            // Each figure is read as one decimal: what shows is what the withdrawal is compared with.
            strongSelf->balanceAuthorized = TLBMoneyCompute::readableAmount(newLocked);
            strongSelf->balance = TLBMoneyCompute::readableAmount(newBalance);
            strongSelf->RefreshTopView();
        }
    };
    // The order must match the titles above: index 0 is the balance list and index 1 the
    // withdrawal list, which refreshTheTiXianDataWithShenQing relies on.
    scrb->setMaryVC({ records, withdrawals });
    scrb->setDelegate(std::static_pointer_cast<TLCategaryScrollBarDelegate>(self<TLFAccountYuEVC>()));
    // The withdrawal records must load now for the header; the balance records stay the tab shown.
    scrb->createVC(1);
    scrb->automaticScroll(1, false);
    RefreshTopView();
    scrb->automaticScroll(0, false);

    createNavBarViewWithTitle("余额明细");
    createNavLeftBtnWithItem(std::string(), { self<TLFAccountYuEVC>(), &TLFAccountYuEVC::btnClickBack });
    setSectondVcNavBar();
    TLMyTuloBCL::sendMaiMaZhangHuYuEWithProp27(Json(prop27));
}

void TLFAccountYuEVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFAccountYuEVC::RefreshTopView()
{
    auto width = balanceScreenSize().width;
    // The views are made once and kept; later calls only change texts, the button state and the
    // stacking order.
    if (!ViewTop) {
        ViewTop = std::make_shared<UIView>();
        ViewTop->initWithFrame(CGRectMake(0, 0, width, headerHeight));
        ViewTop->setBackgroundColor(FundsSupport::rgb(235, 70, 70));
        view()->addSubview(ViewTop);
        ViewTop->addSubview(
            headerLabel(CGRectMake(15, 77, 100, 14), "账户余额(元):", UIFont::systemFontOfSize(14), 0.8));
        // The width leaves room for the button: on a screen 375 wide the figure ends at 15 + 255 =
        // 270, while the button runs from 283 to 360.
        labYuE = headerLabel(CGRectMake(15, 101, width - 120, 30), "", UIFont::systemFontOfSize(30), 1);
        ViewTop->addSubview(labYuE);
        ViewTop->addSubview(
            headerLabel(CGRectMake(15, 145, 90, 14), "锁定余额(元):", UIFont::systemFontOfSize(14), 0.8));
        labSuoDingYuE = headerLabel(CGRectMake(103, 145, width - 120, 14), "", UIFont::boldSystemFontOfSize(14), 0.8);
        ViewTop->addSubview(labSuoDingYuE);
        // The note reads at the captions' 80 % white: at 40 % it fades into the red, and its frame ends inside the
        // screen as theirs do.
        ViewTop->addSubview(headerLabel(CGRectMake(15, 166, width - 30, 12), "锁定余额为支付/提现时待审核的金额",
            UIFont::systemFontOfSize(12), 0.8));
        btnTiXian = TLBButton::getWithFrame(
            CGRectMake(width - 92, 100, 77, 28), { self<TLFAccountYuEVC>(), &TLFAccountYuEVC::clickTiXian });
        btnTiXian->setTitle("提现", UIControlState::Normal);
        btnTiXian->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        btnTiXian->setBackgroundColor(UIColor::clearColor());
        btnTiXian->layer()->cornerRadius = 3;
        btnTiXian->layer()->borderWidth = 1;
        btnTiXian->layer()->borderColor = UIColor::whiteColor();
        ViewTop->addSubview(btnTiXian);
    }
    // An absent balance is painted as the unknown figure, so this also works before the first
    // reply.
    labYuE->setText(headerAmountText(balance));
    labSuoDingYuE->setText(headerAmountText(balanceAuthorized));
    // Only a balance above 0 can be drawn: a negative one, or one the decimal reader cannot read, leaves 提现 off.
    bool canWithdraw = hasWithdrawableBalance();
    btnTiXian->setEnabled(canWithdraw);
    btnTiXian->setAlpha(canWithdraw ? 1 : 0.3);
    // The navigation bar covers the header's top.
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);
}

// The presence test comes first because the optional may only be dereferenced when it holds a
// value.
bool TLFAccountYuEVC::hasWithdrawableBalance() const { return balance && TLBMoneyCompute::isAboveZero(*balance); }

void TLFAccountYuEVC::clickTiXian(UIControl&)
{
    // The balance is tested again at the tap, so the form opens on the present figure and not on
    // the button's last painted state. Without a navigation controller there is nothing to push
    // onto.
    auto navigation = navigationController();
    if (!navigation || !hasWithdrawableBalance())
        return;
    auto withdrawal = std::make_shared<TLFAccountTiXianVC>();
    // Through this delegate the form calls refreshTheTiXianDataWithShenQing once a withdrawal has
    // been submitted.
    withdrawal->txDelegate = std::static_pointer_cast<TLMTTiXianShenQingDelegate>(self<TLFAccountYuEVC>());
    // The form gets the same text that the header shows and the check above has read; the empty
    // fallback is not reached after that check.
    withdrawal->strMoney = balance.value_or(std::string());
    navigation->pushViewController(withdrawal, true);
}

void TLFAccountYuEVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFAccountYuEVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    // Either tab repaints the header from the stored figures; no request is sent here.
    if (index == 0 || index == 1)
        RefreshTopView();
}

void TLFAccountYuEVC::refreshTheTiXianDataWithShenQing(TLFAccountTiXianVC&)
{
    // The scroll bar exists only after viewDidLoad, and without it there is no list to reload.
    if (!scrb)
        return;
    scrb->automaticScroll(1);
    // The size is checked before index 1 is read, and the cast confirms that the withdrawal list
    // sits there.
    if (scrb->maryVC.size() > 1) {
        if (auto withdrawals = std::dynamic_pointer_cast<TLFAccountTiXianRecordVC>(scrb->maryVC[1]))
            withdrawals->req_URL_accountTiXianRecord();
    }
    // This paints the figures held now; those of the reloaded list reach the header through
    // balanceBlock.
    RefreshTopView();
}
