#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLFWQDBankAbleReq;
class TLFWQDPublicUnit;
class TLMBankCardInfMod;
class TLRWQDCheckLimitCardRequest;

// The list's first row: "添加银行卡".
class TLCWQDAddCardCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDAddCardCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBLabel> labAddCard;
    Ref<TLBImageView> imgArrow;
};

// A card of the management and deposit lists: icon, bank, type and last digits.
class TLCWQDCardListCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDCardListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateSubviewsWithModel(const Ref<TLMBankCardInfMod>& card);

    Ref<TLBImageView> imgBankCard;
    Ref<TLBLabel> labBankName;
    Ref<TLBLabel> labCardNum;
    Ref<TLBImageView> imgArrow;
};

// A card of the withdrawal list: bank and last digits over what can be withdrawn to it, the name line alone and
// centred when the card gives no amount.
class TLCWQDTiXianCardListCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDTiXianCardListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateTiXianCellSubviewsWithModel(const Ref<TLMBankCardInfMod>& card);

    Ref<TLBImageView> imgBankCard;
    Ref<TLBLabel> labBankName;
    Ref<TLBLabel> labTXMoney;
    Ref<TLBImageView> imgArrow;
};

// The wallet's bound cards, 20 a page, for managing (0), depositing from (1) or withdrawing to (2): the first row
// adds a card while the wallet allows more, a card opens its detail, the deposit or the withdrawal (behind the pay
// password and the card's freeze flag). Every appearance after the first reloads from page 1. Main thread.
class TLFWQDCardListVC : public SBViewController {
    TULO_OBJECT(TLFWQDCardListVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void buildAndLoad();
    void loadCards();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnClickBack(UIControl& sender);
    void btnHelpClick(UIControl& sender);
    void addCard();
    void pushBindCard();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The mode's title and tracking page name.
    std::string modeTitle() const;

    long long enumCardList { 0 };
    std::string strUserName;
    // The holder's identity number, for the bind screen.
    std::string strBankCardID;
    std::vector<Ref<TLMBankCardInfMod>> maryCardList;
    Ref<TLFWQDPublicUnit> setMiMaTool;
    Ref<TLFWQDBankAbleReq> reqCardList;
    long long intPage { 1 };
    bool isRefresh { false };
    std::string strPageName;
    Ref<TLRWQDCheckLimitCardRequest> reqCheckCard;

private:
    bool _hasMore { false };
    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than asking for that page again.
    TLBTapGuard _pageGuard;
};
