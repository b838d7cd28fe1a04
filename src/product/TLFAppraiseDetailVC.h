#pragma once

#include "src/network/SBRequest.h"
#include "src/product/TLMAppraise.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextView.h"

#include <optional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLBTextView;
class TLFAddPhotoImgv;
class TLFAppraiseImgvCell;
class TLStarView;
class UIGestureRecognizer;

// The review submission of one order item; the reply's "isComment" says whether the review was taken.
class TLRAppraiseSubmit : public SBRequest {
    TULO_OBJECT(TLRAppraiseSubmit, SBRequest)
public:
    static constexpr const char* path = "/product/userOrderGoodsComment.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    // "Y" or "A" on an accepted envelope.
    bool isAccepted() const { return strIsComment == "Y" || strIsComment == "A"; }

    std::string strIsComment;
};

// "商品评价": the member's review of one delivered item: a product grade, a text of 1 to 500 characters, up to
// five pictures uploaded as they are added and, for a marketplace item, three shop scores. An accepted review
// closes the form and tells the list that opened it. Main thread.
class TLFAppraiseDetailVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFAppraiseDetailVC, SBViewController)
public:
    static constexpr long giveUpAlertTag = 20160322;
    static constexpr std::size_t maxContentLength = 500;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void btnClickSubmit(UIControl& sender);
    void submitComment();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // What the rows hand over.
    void setIntProductScore(long long score) { intProductScore = score; }
    void setIntShopBriefScore(long long score) { intShopBriefScore = score; }
    void setIntShopServiceScore(long long score) { intShopServiceScore = score; }
    void setIntShopSpeedScore(long long score) { intShopSpeedScore = score; }
    void setStrAppraiseContent(const std::string& text) { strAppraiseContent = text; }
    void setIsAnonymous(bool anonymous) { isAnonymous = anonymous; }

    Ref<TLFAddPhotoImgv> obtainImgvByTag(long long tag) const;
    Ref<TLFAddPhotoImgv> obtainImgvByStatus(long long status) const;
    // The request's parameters as they stand.
    Json submitParameters();

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 0.01; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 0.01; }

    Ref<TLMAppraise> modelAppraise;
    WeakRef<TLDAppraiseSuccess> delegateAppraiseSucess;
    std::vector<std::string> maryServerImageUrl;
    long long intProductScore { 5 };
    long long intShopBriefScore { 5 };
    long long intShopServiceScore { 5 };
    long long intShopSpeedScore { 5 };
    std::optional<std::string> strAppraiseContent;
    bool isAnonymous { true };
    std::vector<std::string> maryTblCellKey;
    Ref<TLFAppraiseImgvCell> appraiseImgvCell;
    Ref<TLRAppraiseSubmit> reqSubmit;

private:
    bool isMarketplace() const { return modelAppraise && modelAppraise->isBbc == "Y"; }
    void leave();
    void showWindowToast(const std::string& text);
};

// The form's rows by key, and their heights.
class TLFAppraiseCell : public NSObject {
    TULO_OBJECT(TLFAppraiseCell, NSObject)
public:
    static constexpr const char* productKey = "Appraise_Pruduct";
    static constexpr const char* contentKey = "Appraise_Content";
    static constexpr const char* imageKey = "Appraise_Image";
    static constexpr const char* shopKey = "Appraise_Shop";
    static constexpr const char* anonymousKey = "Appraise_Anonymous";

    static Ref<UITableViewCell> cellForTableView(UITableView& tableView, const std::string& key,
        const Ref<TLMAppraise>& item, const WeakRef<TLFAppraiseDetailVC>& form);
    static double heightForIndexPath(const NSIndexPath& indexPath, const std::vector<std::string>& keys);
};

// The product picture (opens the goods) and the product grade.
class TLCAppraiseGradeCell : public SBTableViewCell {
    TULO_OBJECT(TLCAppraiseGradeCell, SBTableViewCell)
public:
    // The grade's star row, past the picture slots' tags (a tap on its middle gives three stars).
    static constexpr long long gradeStarTag = 20160320;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelAppraise(const Ref<TLMAppraise>& item);
    void tapProduct(UIGestureRecognizer& sender);

    WeakRef<TLFAppraiseDetailVC> form;
    Ref<TLMAppraise> modelAppraise;
    Ref<TLStarView> starView;
    Ref<TLBImageView> imgvProduct;
};

// The review text with its "n/500" counter; the text reaches the form when editing ends.
class TLCAppraiseContentCell : public SBTableViewCell, public UITextViewDelegate {
    TULO_OBJECT(TLCAppraiseContentCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void textChanged();
    void textViewDidEndEditing(UITextView& textView) override;
    void showCount(std::size_t count);

    WeakRef<TLFAppraiseDetailVC> form;
    Ref<TLBTextView> textViewContent;
    Ref<TLBLabel> labWordNum;
};

// The three shop scores of a marketplace item.
class TLCAppraiseShopCell : public SBTableViewCell {
    TULO_OBJECT(TLCAppraiseShopCell, SBTableViewCell)
public:
    static constexpr long long starTagBase = 20160316;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    WeakRef<TLFAppraiseDetailVC> form;
    std::vector<Ref<TLStarView>> starViews;
};

// The anonymous switch (a row kind the form does not use).
class TLCAppraiseAnonymousCell : public SBTableViewCell {
    TULO_OBJECT(TLCAppraiseAnonymousCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnClickedAnonymous(UIControl& sender);

    WeakRef<TLFAppraiseDetailVC> form;
    Ref<TLBButton> btnAnonymous;
};
