/*
 * Lists the user's bound cards and routes a tap on them: the first section adds a card, the others
 * open the card's detail, deposit or withdrawal screen depending on enumCardList. Once the gesture
 * lock is passed or not needed, buildAndLoad creates the table and loadCards fills maryCardList
 * page by page. intPage is the page to ask for next and _hasMore tells whether pulling up may ask
 * for it. Reappearing, both pulls and the retry after a failure share loadCards, so these fields
 * have to stay in step. A card's section is its index in maryCardList plus one.
 */
#include "src/finance/wallet/TLFWQDCardListVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCWQDAddCardCell)
TULO_REGISTER_CLASS(TLCWQDCardListCell)
TULO_REGISTER_CLASS(TLCWQDTiXianCardListCell)
TULO_REGISTER_CLASS(TLFWQDCardListVC, TULO_PROPERTY(prop27), TULO_PROPERTY(enumCardList), TULO_PROPERTY(strUserName),
    TULO_PROPERTY(strBankCardID), TULO_PROPERTY(intPage))

namespace {

// The rounded, bordered look of every row of the list.
void roundRow(SBTableViewCell& cell)
{
    // The row draws its own border, so the divider is turned off.
    cell.setIsDivider(false);
    cell.layer()->cornerRadius = 5;
    cell.layer()->borderWidth = 1;
    cell.layer()->borderColor = ControlStyle::rgbColor(227, 227, 227);
    // Clips the content to the rounded corners.
    cell.layer()->masksToBounds = true;
}

// Centres the arrow vertically in a row of the given height and ends it 30 points short of the
// screen width, which is 10 points inside a table that is screen width minus 20 wide.
Ref<TLBImageView> arrowIn(UIView& content, double rowHeight)
{
    auto arrow = std::make_shared<TLBImageView>();
    auto image = UIImage::imageNamed("youjiantou");
    // A missing image gives a view of zero size instead of a null access.
    auto size = image ? image->size() : CGSize {};
    arrow->initWithFrame(
        CGRect { financeScreenWidth() - size.width - 30, (rowHeight - size.height) / 2, size.width, size.height });
    arrow->setImage(image);
    content.addSubview(arrow);
    return arrow;
}

// The 34-point icon is centred by y: 5 in a 44-point row, 15 in a 64-point one.
Ref<TLBImageView> iconIn(UIView& content, double y)
{
    auto icon = std::make_shared<TLBImageView>();
    icon->initWithFrame(CGRect { 13, y, 34, 34 });
    content.addSubview(icon);
    return icon;
}

void showIcon(TLBImageView& icon, const Ref<TLMBankCardInfMod>& card)
{
    // Rows are reused, so the previous bank's icon is cleared first; a card without an icon
    // address then shows none instead of another bank's.
    icon.clearImage();
    if (card && !card->bankIcon.empty())
        icon.setImageURL(card->bankIcon);
}

// The texts that differ between the uses of the list. The pointers refer to string literals, so a
// Mode can be copied and returned freely.
struct Mode {
    const char* title;
    const char* help;
    const char* pageName;
    const char* helpPage;
};

// Any kind other than 1 and 2 gets the card management texts, with an empty help title and page;
// btnHelpClick does nothing for those kinds.
Mode modeOf(long long kind)
{
    switch (kind) {
    case 1:
        return { "存入", "存入帮助", "稳钱袋:开户成功:存入银行卡列表", "/wenqiandai_recharge_help.html" };
    case 2:
        return { "取现", "取现帮助", "稳钱袋:开户成功:取现银行卡列表", "/wenqiandai_withdraw_help.html" };
    default:
        return { "银行卡管理", "", "稳钱袋:开户成功:银行卡管理列表", "" };
    }
}

}

void TLCWQDAddCardCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    roundRow(*this);
    labAddCard = TLBLabel::getWithFrame(
        CGRect { 13, 14, 80, 15 }, "添加银行卡", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 13));
    contentView()->addSubview(labAddCard);
    // 44 has to match the height that tableViewHeightForRowAtIndexPath returns for the first
    // section.
    imgArrow = arrowIn(*contentView(), 44);
}

void TLCWQDCardListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    roundRow(*this);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgBankCard = iconIn(*contentView(), 5);
    labBankName = TLBLabel::getWithFrame(
        CGRect { 57, 0, 100, 44 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 15));
    labCardNum = TLBLabel::getWithFrame(CGRect { 167, 0, financeScreenWidth() - 180, 44 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 13));
    contentView()->addSubview(labBankName);
    contentView()->addSubview(labCardNum);
    imgArrow = arrowIn(*contentView(), 44);
}

void TLCWQDCardListCell::updateSubviewsWithModel(const Ref<TLMBankCardInfMod>& card)
{
    showIcon(*imgBankCard, card);
    labBankName->setText(card ? card->bankName : std::string());
    // A type "储蓄卡" with tail "1234" reads "储蓄卡（1234）". Without a card both texts are emptied, so a
    // reused row does not keep the old ones.
    labCardNum->setText(card ? card->bankTypeName + "（" + card->tailNo + "）" : std::string());
}

void TLCWQDTiXianCardListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    roundRow(*this);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgBankCard = iconIn(*contentView(), 15);
    labBankName = TLBLabel::getWithFrame(CGRect { 57, 15, financeScreenWidth() - 100, 15 }, "", UIColor::blackColor(),
        UIFont::fontWithName("Arial", 15));
    labTXMoney = TLBLabel::getWithFrame(CGRect { 57, 35, financeScreenWidth() - 100, 12 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 12));
    contentView()->addSubview(labBankName);
    contentView()->addSubview(labTXMoney);
    // Withdrawal rows are 64 points high, and the arrow is centred for that height.
    imgArrow = arrowIn(*contentView(), 64);
}

void TLCWQDTiXianCardListCell::updateTiXianCellSubviewsWithModel(const Ref<TLMBankCardInfMod>& card)
{
    showIcon(*imgBankCard, card);
    labBankName->setText(card ? card->bankName + "(" + card->tailNo + ")" : std::string());
    // An amount of "100.00" shows "可提现100.00元" under the name. Without an amount that line is
    // hidden and the name moves from y 15 to 24, close to the middle of the row; the position is
    // set in both cases because the cell may be reused.
    bool hasAmount = card && !card->avaliableAmount.empty();
    labTXMoney->setHidden(!hasAmount);
    labTXMoney->setText(hasAmount ? "可提现" + card->avaliableAmount + "元" : std::string());
    auto frame = labBankName->frame();
    frame.origin.y = hasAmount ? 15 : 24;
    labBankName->setFrame(frame);
}

std::string TLFWQDCardListVC::modeTitle() const { return modeOf(enumCardList).title; }

void TLFWQDCardListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Set ahead of the gesture lock; the screens opened from here receive it as their prop27.
    strPageName = modeOf(enumCardList).pageName;
    if (!setMiMaTool)
        setMiMaTool = std::make_shared<TLFWQDPublicUnit>();
    // Coming from the wallet home skips the gesture lock. Otherwise nothing is built or requested
    // until the lock calls back.
    if (setMiMaTool->isFromWQDHomeOnVC(self<TLFWQDCardListVC>())) {
        buildAndLoad();
        return;
    }
    WeakRef<TLFWQDCardListVC> weakSelf = self<TLFWQDCardListVC>();
    setMiMaTool->showShouShiViewOnVC(self<TLFWQDCardListVC>(), [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buildAndLoad();
    });
}

void TLFWQDCardListVC::buildAndLoad()
{
    // The table doubles as the mark that the screen is built, so a repeated call adds no second
    // navigation bar or table and sends no further request.
    if (sbTableView)
        return;
    maryCardList.clear();
    intPage = 1;
    auto mode = modeOf(enumCardList);
    createNavBarViewWithTitle(mode.title);
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFWQDCardListVC>(), &TLFWQDCardListVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string(mode.help)),
        TLBControlAction { self<TLFWQDCardListVC>(), &TLFWQDCardListVC::btnHelpClick });
    auto screen = UIScreen::mainScreen()->bounds();
    // Leaves 10 points on either side and starts below the 64-point navigation bar.
    createTableViewWithFrame(CGRect { 10, 64, screen.size.width - 20, screen.size.height - 64 },
        UITableViewStyle::Grouped, true, true, false);
    loadCards();
}

void TLFWQDCardListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Coming back from another screen reloads from page 1, which picks up cards bound or unbound
    // meanwhile. The table test keeps a screen still waiting behind the gesture lock from loading.
    // The old rows stay until the reply, which is what clears them.
    if (isRefresh && sbTableView) {
        intPage = 1;
        loadCards();
    }
    // Raised after the test above, so it takes effect from the next appearance on.
    isRefresh = true;
    TLBUITools::showBottomView(false);
}

void TLFWQDCardListVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDCardListVC::btnHelpClick(UIControl&)
{
    auto mode = modeOf(enumCardList);
    if (enumCardList != 1 && enumCardList != 2)
        return;
    // The values must follow the order of the message's parts: navigation source, address, title,
    // pro27 and the close button flag.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<TLFWQDCardListVC>()), Value(TLComUtilReqURL::wapDefaultUrl() + mode.helpPage),
            Value(std::string(mode.help)), Value(strPageName), Value(false) });
}

void TLFWQDCardListVC::loadCards()
{
    if (!reqCardList) {
        reqCardList = std::make_shared<TLFWQDBankAbleReq>();
        reqCardList->setNetHUDShowView(view());
    }
    // Type 2 asks for the user's bound cards, not for the banks that can be bound.
    reqCardList->enumWQDReqType = 2;
    reqCardList->intCurrentPage = intPage;
    // The handlers keep the page that was asked for, since intPage may change before the reply
    // comes, for example when the user pulls down.
    auto page = intPage;
    // _pageGuard is tied to this request until it ends; pulling up checks it before asking for
    // another page.
    reqCardList->holdUntilEnded(_pageGuard);
    WeakRef<TLFWQDCardListVC> weakSelf = self<TLFWQDCardListVC>();
    reqCardList->reqSuccess(
        [weakSelf, page](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto cards = static_cast<TLFWQDBankAbleReq&>(done).modWQDBank;
            // Only the deposit and withdrawal lists are reported, deposit as 0 and withdrawal as
            // 1.
            if (strongSelf->enumCardList == 1 || strongSelf->enumCardList == 2)
                TLFWQDMaiMa::stateWQDMaiMaBankListJieMianProp27(
                    Json(strongSelf->prop27), strongSelf->enumCardList == 2 ? 1 : 0);
            // Page 1 replaces the list, later pages are added to its end.
            if (page == 1)
                strongSelf->maryCardList.clear();
            if (cards)
                for (const auto& card : cards->bindedBankList)
                    if (card)
                        strongSelf->maryCardList.push_back(card);
            // With a total of "3", pages 1 and 2 have a successor and page 3 has none. A reply
            // without a model counts as the last page.
            strongSelf->_hasMore = cards && page < JsonDescription::intValue(Json(cards->totalPageCnt));
            // intPage moves on only after a page has arrived and another exists, so after a failed
            // page the next pull asks for that same page again.
            if (strongSelf->_hasMore)
                strongSelf->intPage = page + 1;
            if (strongSelf->maryCardList.empty()) {
                // The button may be tapped long after this handler has ended; a weak reference
                // keeps the button's handler from holding the screen alive.
                WeakRef<TLFWQDCardListVC> addSelf = strongSelf;
                strongSelf->showWarningViewWithImg(
                    UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("WQD_NoCard", "jpg")),
                    std::nullopt, "亲，您还没有添加过银行卡哦，\n快去添加一张吧~~~", { "添加银行卡" }, [addSelf](long) {
                        if (auto list = addSelf.lock())
                            list->pushBindCard();
                    });
            } else {
                // Removes the empty-list or no-network view that an earlier load may have left.
                strongSelf->hiddenWarningView();
            }
            if (auto& table = strongSelf->sbTableView) {
                table->reloadData();
                strongSelf->didLoadFinishTableView();
                if (table->pullUpView)
                    table->pullUpView->setHasMore(strongSelf->_hasMore);
            }
        },
        [weakSelf, page](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Ends the pull before the page test, so that a failed later page also stops loading.
            // Such a page changes nothing else: the rows already shown stay.
            strongSelf->didLoadFinishTableView();
            if (page != 1)
                return;
            // Pulling down has already emptied maryCardList, so the table is reloaded to match it
            // before the no-network view appears.
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
            strongSelf->showNoNetOnSelfWithReload(&TLFWQDCardListVC::loadCards);
        },
        nullptr);
}

void TLFWQDCardListVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullDown) {
        // The list is emptied at once, but the table is reloaded only with the reply. Until then
        // it may still show rows whose cards are gone, which is why the row methods check the
        // section against the list size.
        maryCardList.clear();
        intPage = 1;
        loadCards();
    } else if (pull.pullType() == PullRefreshView::pullUp) {
        // While a page is still on its way, the pull is finished without a request; otherwise the
        // same page could be fetched and appended twice.
        if (pull.finishIfHeld(_pageGuard))
            return;
        if (_hasMore) {
            loadCards();
            return;
        }
        // On the last page nothing is sent; the pull just ends and is told there is no more.
        didLoadFinishTableView();
        pull.setHasMore(false);
    }
}

void TLFWQDCardListVC::pushBindCard()
{
    // The holder's name and strBankCardID are handed over before the push, so the form has them
    // when it loads.
    auto bind = std::make_shared<TLFWQDBangCardVC>();
    bind->strName = strUserName;
    bind->strCardID = strBankCardID;
    bind->prop27 = strPageName;
    if (auto nav = navigationController())
        nav->pushViewController(bind, true);
}

void TLFWQDCardListVC::addCard()
{
    if (!reqCheckCard) {
        reqCheckCard = std::make_shared<TLRWQDCheckLimitCardRequest>();
        reqCheckCard->setNetHUDShowView(view());
    }
    WeakRef<TLFWQDCardListVC> weakSelf = self<TLFWQDCardListVC>();
    reqCheckCard->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Only a limit model that refuses another card stops here; a reply without one opens
            // the bind form.
            auto limit = static_cast<TLRWQDCheckLimitCardRequest&>(done).modelCardLimit;
            if (limit && !limit->canAddCard())
                strongSelf->showToastWithMessage("您银行卡张数已达到上限，请先解绑银行卡再添加");
            else
                strongSelf->pushBindCard();
        },
        nullptr, nullptr);
}

std::optional<long> TLFWQDCardListVC::numberOfSectionsInTableView(UITableView&)
{
    // The extra section is the add row, so three cards make four sections and an empty list still
    // makes one.
    return static_cast<long>(maryCardList.size()) + 1;
}

long TLFWQDCardListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWQDCardListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section == 0) {
        auto cell = std::dynamic_pointer_cast<TLCWQDAddCardCell>(tableView.dequeueReusableCellWithIdentifier("add"));
        if (!cell) {
            cell = std::make_shared<TLCWQDAddCardCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "add");
        }
        return cell;
    }
    // Section 1 shows maryCardList[0]. A section beyond the list gets a null card, which the cells
    // draw as empty texts.
    auto card = section <= maryCardList.size() ? maryCardList[section - 1] : nullptr;
    // The two card layouts use separate reuse identifiers, so a dequeued cell has the labels its
    // update method fills.
    if (enumCardList == 2) {
        auto cell = std::dynamic_pointer_cast<TLCWQDTiXianCardListCell>(
            tableView.dequeueReusableCellWithIdentifier("tixian"));
        if (!cell) {
            cell = std::make_shared<TLCWQDTiXianCardListCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "tixian");
        }
        cell->updateTiXianCellSubviewsWithModel(card);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCWQDCardListCell>(tableView.dequeueReusableCellWithIdentifier("card"));
    if (!cell) {
        cell = std::make_shared<TLCWQDCardListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "card");
    }
    cell->updateSubviewsWithModel(card);
    return cell;
}

std::optional<CGFloat> TLFWQDCardListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Only card rows of the withdrawal list are 64 high; its add row stays at 44 like every row of
    // the other lists.
    return indexPath.section() > 0 && enumCardList == 2 ? 64 : 44;
}

// Every row is a section of its own, so the header height is what keeps the bordered rows 20
// points apart.
std::optional<CGFloat> TLFWQDCardListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 20; }

void TLFWQDCardListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = static_cast<size_t>(indexPath.section());
    if (section == 0) {
        addCard();
        return;
    }
    // Guards a tap on a row whose card has left the list, as can happen while a pull-down is
    // waiting for its reply.
    if (section > maryCardList.size() || !maryCardList[section - 1])
        return;
    const auto& card = maryCardList[section - 1];
    auto nav = navigationController();
    // Looking at a card's detail needs neither the payment password check nor the freeze check
    // below.
    if (enumCardList == 0) {
        auto detail = financeScreen(
            "TLFWQDBankCardDetailVC", { { "strCardId", Value(card->bankCardId) }, { "prop27", Value(strPageName) } });
        // The screen is created from its class name, so the result is tested before it is pushed.
        if (nav && detail)
            nav->pushViewController(detail, true);
        return;
    }
    if (!setMiMaTool)
        setMiMaTool = std::make_shared<TLFWQDPublicUnit>();
    // Moving money requires a payment password; when the check returns false the tap ends here,
    // before any freeze prompt.
    if (!setMiMaTool->checkIsHasPayPassWordWithVC(self<TLFWQDCardListVC>()))
        return;
    // Mode 0 has returned above, so 1 is deposit and any other value is handled as withdrawal.
    bool deposit = enumCardList == 1;
    // Each direction has its own freeze flag and prompt: a card frozen for deposits only can still
    // be opened from the withdrawal list. The prompt shown comes with the card.
    if (JsonDescription::boolValue(deposit ? card->depositFreeze : card->redeemFreeze)) {
        showToastWithView(view(), deposit ? card->depositFreezePrompt : card->redeemFreezePrompt);
        return;
    }
    // The target screens take the card under different names, modChargeBankInfo for deposit and
    // modTXBankInfo for withdrawal.
    auto next = deposit
        ? financeScreen("TLFWQDChargeVC", { { "modChargeBankInfo", Value(card) }, { "prop27", Value(strPageName) } })
        : financeScreen("TLFWQDTiXianVC", { { "modTXBankInfo", Value(card) }, { "prop27", Value(strPageName) } });
    if (nav && next)
        nav->pushViewController(next, true);
}
