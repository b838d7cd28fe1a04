#pragma once

#include "src/network/TLBaseDataRequest.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextView.h"

#include <string>

class SBRequest;

// Lets a logged-in shopper ask the store a question about a goods: a text box of at most 100 characters, the
// question types of the goods and a footer with the customer-service number, which calls it. "提交" checks the
// input and sends it; on success the screen closes. Main thread only.
class TLWoYaoZiXunVC : public SBViewController, public UITextViewDelegate {
    TULO_OBJECT(TLWoYaoZiXunVC, SBViewController)
public:
    static constexpr const char* typeListPath = "/product/goodsQuestionTypeList.jsp";
    static constexpr const char* submitPath = "/product/submitQuestion.jsp";
    static constexpr const char* hotlineSetting = "customerService.hotline";
    // UTF-16 units.
    static constexpr size_t maxLength = 100;
    static constexpr long noType = 10001;
    static constexpr long long typeButtonTagBase = 141016231623;

    ~TLWoYaoZiXunVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void rightBtnClicked(UIControl& sender);
    void ziXunLeiXingBtnClick(UIControl& sender);
    void DianHuanClicked();
    void post_goodsQuestionTypeList_url();
    void post_submitQuestion_URL(const std::string& content);
    void btnClickBack(UIControl& sender);

    // The customer-service number, a setting.
    static std::string hotline();
    // The height of the types' section for n types.
    static double typeSectionHeight(size_t count);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    std::optional<bool> textViewShouldEndEditing(UITextView& textView) override;

    std::string goodsId;
    std::string ziXunNeiRongStr;
    Json _typeArray = Json::array();
    long _typeIndex { noType };
    Ref<TLBTableView> _tableView;
    // One box for the screen's life: rows are built anew on every reload, and the typed question must survive
    // the type list's arrival.
    Ref<TLBTextView> textView_;
    Ref<SBRequest> requestTypeList;
    Ref<SBRequest> requestSubmitQuestion;

private:
    Ref<UIView> footerView();
    Ref<SBRequest> sendReplacing(Ref<SBRequest>& slot, const char* path, const Json& params,
        std::function<void(TLBaseDataRequest&)> succeeded);
};
