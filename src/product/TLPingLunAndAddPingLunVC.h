#pragma once

#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIAlertView.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SBRequest;
class TLPingJiaAddImageCell;
class TLUpLoadFileRequest;

// "发表评论" / "追加评论": the buyer's comments on a list of goods, one section each: a total score, a text of 1 to
// 200 characters, up to five pictures uploaded as they are picked and, for goods sold by a shop ("isBbc" "Y"),
// three shop scores. "提交" sends one comment request per goods item, in list order; the opener hears which goods
// were accepted. Main thread, except the preparation of a picked picture.
class TLPingLunAndAddPingLunVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLPingLunAndAddPingLunVC, SBViewController)
public:
    static constexpr std::size_t maxCommentLength = 200;
    static constexpr long retryAlertTag = 20160401;
    static constexpr const char* submitIdentifier = "submit";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void submitClick(UIControl& sender);
    // Sends the goods not yet accepted, one after another, without the checks of "提交".
    void submitComment();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // What the rows hand over, stored under the "goodsNo" of the row's section.
    void setTotailScore(long long score, const NSIndexPath& indexPath);
    void setCommentStr(const std::string& text, const NSIndexPath& indexPath);
    void setBriefScore(long long score, const NSIndexPath& indexPath);
    void setServiceScore(long long score, const NSIndexPath& indexPath);
    void setSendSpeadScore(long long score, const NSIndexPath& indexPath);
    // The picture picked in the add-picture row at the index path, as upload data; none only ends the wait.
    void addCommentImage(const std::optional<std::string>& data, const NSIndexPath& indexPath);
    // The picture at a 0-based position of the row was deleted.
    void deleteCommentImage(long position, const NSIndexPath& indexPath);

    // The request parameters of the goods at an index of goodsArray.
    Json commentParameters(std::size_t goodsIndex) const;
    // The goods dictionary's "goodsNo" ("" when missing).
    static std::string goodsNoOf(const Json& goods);
    // What the per-goods tables are keyed by: the review a row stands for.
    static std::string reviewKeyOf(const Json& goods);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 0.01; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    long long pingLunAndAddPingLun { 0 };
    Json goodsArray = Json::array();
    WeakRef<SBViewController> firstVC;

    Json commentTotailScoreDic = Json::object();
    Json commentBriefScoreDic = Json::object();
    Json commentServiceScoreDic = Json::object();
    Json commentSendSpeadScoreDic = Json::object();
    Json commentContentDic = Json::object();
    Json saveServerImageUrlDic = Json::object();
    std::optional<NSIndexPath> selectIndexPath;
    bool requestFinish { true };
    Ref<TLUpLoadFileRequest> reqCommentImage;
    Ref<SBRequest> sbRequest;

private:
    bool isShopGoods(long section) const;
    Ref<TLPingJiaAddImageCell> addImageCell(long section) const;
    std::string reviewKeyAt(const NSIndexPath& indexPath) const;
    void req_AddImage_URL(const std::string& path);
    void uploadEnded(bool accepted, const std::string& url);
    void sendNextComment();
    // The failure, when one goods was not accepted, names why (the network, the store's words, or neither).
    void commentsEnded(bool allAccepted, const RequestFailure& failure = {});
    void leave();

    // The goods accepted so far, by index into goodsArray; those not yet reported to the opener.
    std::set<std::size_t> _acceptedGoods;
    std::vector<std::size_t> _unreportedGoods;
    std::optional<std::size_t> _sendingGoods;
    // The row and picture position of the running upload.
    std::optional<NSIndexPath> _uploadIndexPath;
    long _uploadPosition { -1 };
    // Each goods' add-picture row by section.
    std::map<long, Ref<TLPingJiaAddImageCell>> _addImageCells;
};
