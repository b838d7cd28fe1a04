/*
 * Runs the page on which a user scores, comments on and adds pictures to a list of goods, one
 * table section per goods. The cells report scores, texts and pictures back through setters and
 * blocks, and these are kept in dictionaries under each goods' review key. Pictures are uploaded
 * one at a time as they are picked. Submitting checks the texts, then sends the goods one after
 * another; what was accepted is remembered, reported to firstVC and skipped when the user tries
 * again. Leaving cancels the requests and removes the saved pictures.
 */
#include "src/product/TLPingLunAndAddPingLunVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/ReplyId.h"
#include "src/network/RequestFailure.h"
#include "src/product/TLFAppraiseDetailVC.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/product/TLPingJiaAddImageCell.h"
#include "src/product/TLPingJiaDianPuCell.h"
#include "src/product/TLPingJiaInputCell.h"
#include "src/product/TLPingJiaStarCell.h"
#include "src/product/TLUpLoadFileRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The goods list has to be set before viewDidLoad, which seeds the scores from it. Anything but an
// array becomes an empty list, so the rest of the page can index goodsArray without checking its
// type.
TULO_REGISTER_CLASS(TLPingLunAndAddPingLunVC, TULO_PROPERTY(pingLunAndAddPingLun), TULO_PROPERTY(prop27),
    TULO_METHOD("setGoodsArray:",
        [](TLPingLunAndAddPingLunVC& self, const Values& arguments) {
            auto* goods = arguments.empty() ? nullptr : arguments[0].json();
            self.goodsArray = goods && goods->is_array() ? *goods : Json::array();
            return Value();
        }),
    TULO_METHOD("setFirstVC:", [](TLPingLunAndAddPingLunVC& self, const Values& arguments) {
        self.firstVC = arguments.empty() ? nullptr : arguments[0].objectAs<SBViewController>();
        return Value();
    }))

namespace {

constexpr float commentToastSeconds = 2;
constexpr const char* deleteCommentGoodsSelector = "deleteCommentgoods:";

Ref<UIColor> stripColor() { return UIColor::colorWithRed(0.949, 0.949, 0.949, 1); }

// Gives 5 for a missing or non-integer score, the same value viewDidLoad stores for untouched
// stars.
long long scoreOf(const Json& scores, const std::string& key)
{
    auto found = scores.find(key);
    return found != scores.end() && found->is_number_integer() ? JsonNumber::integerOr(*found, 5LL) : 5;
}

// Row 1 of section 0 gives "TLPingJiaInputCell_1_0". With the index path in the identifier, a cell
// is reused only for its own place, so typed text and chosen stars do not turn up under another
// goods.
std::string identifier(const char* kind, const NSIndexPath& indexPath)
{
    return std::string(kind) + "_" + std::to_string(indexPath.row()) + "_" + std::to_string(indexPath.section());
}

// The mode counts only when a cell is created; a reused cell keeps the layout and content it
// already has.
template <class Cell> Ref<Cell> dequeue(UITableView& tableView, const std::string& reuseIdentifier, long long mode)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, reuseIdentifier, mode);
    }
    return cell;
}

}

std::string TLPingLunAndAddPingLunVC::goodsNoOf(const Json& goods) { return JsonField::text(goods, "goodsNo"); }

std::string TLPingLunAndAddPingLunVC::reviewKeyOf(const Json& goods)
{
    // One goods bought in two orders is two reviews: each has a review id of its own, and its texts, scores and
    // pictures are kept under it. A goods without one falls back on its number.
    auto reviewId = JsonField::text(goods, "userReviewId");
    // The prefixes keep the two kinds of key apart: review id "77" gives "review:77", while a
    // goods numbered "77" without a review id gives "goods:77".
    return reviewId.empty() ? "goods:" + goodsNoOf(goods) : "review:" + reviewId;
}

void TLPingLunAndAddPingLunVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Clears pictures kept from earlier use before this page saves its own.
    TLFAppraiseImgvCell::removeAllImagesAndFile();
    commentTotailScoreDic = commentBriefScoreDic = commentServiceScoreDic = commentSendSpeadScoreDic = Json::object();
    // The texts start out empty, without an entry per goods, because submitClick finds uncommented
    // goods by counting the entries.
    commentContentDic = saveServerImageUrlDic = Json::object();
    for (auto& goods : goodsArray) {
        auto key = reviewKeyOf(goods);
        for (auto* scores :
            { &commentTotailScoreDic, &commentBriefScoreDic, &commentServiceScoreDic, &commentSendSpeadScoreDic })
            (*scores)[key] = 5;
    }
    view()->setBackgroundColor(stripColor());
    createNavBarViewWithTitle(std::string(pingLunAndAddPingLun == 0 ? "发表评论"
            : pingLunAndAddPingLun == 1                             ? "追加评论"
                                                                    : ""));
    createNavLeftBtnWithItem(
        std::string(), { self<TLPingLunAndAddPingLunVC>(), &TLPingLunAndAddPingLunVC::btnClickBack });
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Plain, false, false, true);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->reloadData();
    TLMyTuloBCL::sendMaiMaPingjiaShaiDanWithProp27(prop27);
}

void TLPingLunAndAddPingLunVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLPingLunAndAddPingLunVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    if (!sbTableView || goodsArray.empty() || JsonField::text(goodsArray[0], "isBbc") != "N")
        return;
    // The content height is read below, so the table has to be laid out first.
    sbTableView->layoutIfNeeded();
    auto tableHeight = sbTableView->frame().size.height;
    auto contentHeight = sbTableView->contentSize().height;
    // With a table 504 high and content of 408, the footer becomes 166 and the total 574, which is
    // 70 more than the table. On a later appearance the footer is part of the content height, so
    // this test returns and no second one is added.
    if (contentHeight >= tableHeight)
        return;
    // Room below a short list, so that it still scrolls above the keyboard.
    auto footer
        = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), tableHeight - contentHeight + 70));
    footer->setBackgroundColor(UIColor::clearColor());
    sbTableView->setTableFooterView(footer);
}

void TLPingLunAndAddPingLunVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto y = scrollView.contentOffset().y;
    if (y < 0)
        return;
    auto inset = scrollView.contentInset();
    // Headers of a plain table stick to the top edge. Moving the inset up by as much as their
    // height of 10 lets them scroll away: offset 4 gives -4, offset 50 gives -10. A pull below
    // zero is left alone above, so the bounce is unchanged.
    inset.top = -std::min(y, 10.0);
    scrollView.setContentInset(inset);
}

// The range is checked before the cast index is used, so an unknown section counts as no shop
// goods. The row count, row heights, cells and sent parameters all depend on this same "Y" value.
bool TLPingLunAndAddPingLunVC::isShopGoods(long section) const
{
    return section >= 0 && static_cast<std::size_t>(section) < goodsArray.size()
        && JsonField::text(goodsArray[static_cast<std::size_t>(section)], "isBbc") == "Y";
}

std::optional<long> TLPingLunAndAddPingLunVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(goodsArray.size());
}

long TLPingLunAndAddPingLunVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Stars, text, pictures and the submit button, with the shop scores before the button for shop
    // goods. Heights and cells below must follow the same order.
    return isShopGoods(section) ? 5 : 4;
}

std::optional<CGFloat> TLPingLunAndAddPingLunVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.row()) {
    case 0:
        return 90;
    case 1:
        // The append mode needs 30 more for the label line above the text box.
        return pingLunAndAddPingLun == 1 ? 130 : 100;
    case 2:
        return 86;
    case 3:
        // Row 3 is the shop scores for shop goods and the submit button otherwise; 52 is the
        // button's top margin of 10 plus its height of 42.
        return isShopGoods(indexPath.section()) ? 184 : 52;
    default:
        return 52;
    }
}

std::optional<CGFloat> TLPingLunAndAddPingLunVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The 10 matches the strip built for the header and the limit in scrollViewDidScroll; change
    // all three together.
    return section == 0 ? 0.01 : 10;
}

Ref<UIView> TLPingLunAndAddPingLunVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    auto strip = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    strip->setBackgroundColor(stripColor());
    return strip;
}

Ref<UITableViewCell> TLPingLunAndAddPingLunVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto me = self<TLPingLunAndAddPingLunVC>();
    auto section = indexPath.section();
    auto goods = section >= 0 && static_cast<std::size_t>(section) < goodsArray.size()
        ? goodsArray[static_cast<std::size_t>(section)]
        : Json::object();
    auto row = indexPath.row();
    if (row == 0) {
        auto cell
            = dequeue<TLPingJiaStarCell>(tableView, identifier("TLPingJiaStarCell", indexPath), pingLunAndAddPingLun);
        // Set on reused cells as well as new ones, because the cell's handlers read both when the
        // user acts.
        cell->supperVC = me;
        cell->indexPath = indexPath;
        cell->setDicData(goods);
        cell->pingjiaStarTapBlock = [] {};
        return cell;
    }
    if (row == 1) {
        auto cell
            = dequeue<TLPingJiaInputCell>(tableView, identifier("TLPingJiaInputCell", indexPath), pingLunAndAddPingLun);
        cell->supperVC = me;
        cell->indexPath = indexPath;
        return cell;
    }
    if (row == 2) {
        auto reuseIdentifier = identifier("TLPingJiaAddImageCell", indexPath);
        auto cell = std::dynamic_pointer_cast<TLPingJiaAddImageCell>(
            tableView.dequeueReusableCellWithIdentifier(reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLPingJiaAddImageCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, reuseIdentifier);
        }
        cell->supperVC = me;
        cell->indexPath = indexPath;
        WeakRef<TLPingLunAndAddPingLunVC> weakSelf = me;
        // No data means that no picture will follow, so only the waiting state is ended. The block
        // holds the page weakly, since the page keeps this cell in _addImageCells.
        cell->addImageBlock = [weakSelf](const std::optional<std::string>& data, const NSIndexPath& path) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (!data) {
                strongSelf->requestFinish = true;
                strongSelf->tuloShowHUD(false);
                return;
            }
            strongSelf->selectIndexPath = path;
            strongSelf->addCommentImage(data, path);
        };
        cell->deleteImageBlock = [weakSelf](long position, const NSIndexPath& path) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->selectIndexPath = path;
                strongSelf->deleteCommentImage(position, path);
            }
        };
        // Kept by section so that the end of an upload can reach the cell without asking the
        // table, which returns no cell for a row that is off screen.
        _addImageCells[section] = cell;
        return cell;
    }
    if (row == 3 && isShopGoods(section)) {
        auto cell = dequeue<TLPingJiaDianPuCell>(
            tableView, identifier("TLPingJiaDianPuCell", indexPath), pingLunAndAddPingLun);
        cell->supperVC = me;
        cell->indexPath = indexPath;
        return cell;
    }
    // This cell holds nothing that belongs to one goods, so all sections share one identifier. Its
    // button submits the whole list, whichever section it is in.
    auto cell = tableView.dequeueReusableCellWithIdentifier(submitIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, submitIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->setBackgroundColor(stripColor());
        auto button = TLBButton::getTypeB21WithFrame(CGRectMake(10, 10, ControlStyle::screenWidth() - 20, 42),
            { me, &TLPingLunAndAddPingLunVC::submitClick }, "提交");
        button->titleLabel()->setFont(UIFont::systemFontOfSize(18));
        cell->contentView()->addSubview(button);
    }
    return cell;
}

// Turns the index path a cell reports into the key its data is stored under; the row plays no
// part, so all cells of a section share one key.
std::string TLPingLunAndAddPingLunVC::reviewKeyAt(const NSIndexPath& indexPath) const
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<std::size_t>(section) >= goodsArray.size())
        return {};
    return reviewKeyOf(goodsArray[static_cast<std::size_t>(section)]);
}

void TLPingLunAndAddPingLunVC::setTotailScore(long long score, const NSIndexPath& indexPath)
{
    commentTotailScoreDic[reviewKeyAt(indexPath)] = score;
}

void TLPingLunAndAddPingLunVC::setCommentStr(const std::string& text, const NSIndexPath& indexPath)
{
    // The first end of editing creates the goods' entry, later ones replace it. submitClick relies
    // on this when it compares the number of entries with the number of goods.
    commentContentDic[reviewKeyAt(indexPath)] = text;
}

void TLPingLunAndAddPingLunVC::setBriefScore(long long score, const NSIndexPath& indexPath)
{
    commentBriefScoreDic[reviewKeyAt(indexPath)] = score;
}

void TLPingLunAndAddPingLunVC::setServiceScore(long long score, const NSIndexPath& indexPath)
{
    commentServiceScoreDic[reviewKeyAt(indexPath)] = score;
}

void TLPingLunAndAddPingLunVC::setSendSpeadScore(long long score, const NSIndexPath& indexPath)
{
    commentSendSpeadScoreDic[reviewKeyAt(indexPath)] = score;
}

// Null until the picture row of that section has been built.
Ref<TLPingJiaAddImageCell> TLPingLunAndAddPingLunVC::addImageCell(long section) const
{
    auto found = _addImageCells.find(section);
    return found == _addImageCells.end() ? nullptr : found->second;
}

// Expects the cell to have added the picture to its imageArray already, since the last entry there
// is taken as the one to upload.
void TLPingLunAndAddPingLunVC::addCommentImage(const std::optional<std::string>& data, const NSIndexPath& indexPath)
{
    auto cell = addImageCell(indexPath.section());
    if (!data || !cell || cell->imageArray.empty()) {
        requestFinish = true;
        tuloShowHUD(false);
        return;
    }
    // One upload at a time: a picture still going up when the next is picked is given up.
    if (_uploadIndexPath)
        uploadEnded(false, {});
    TLFAppraiseImgvCell::removeAllImagesAndFile();
    auto path = TLFAppraiseImgvCell::saveImage(*data, "image.png").value_or("");
    _uploadIndexPath = indexPath;
    // Read only after an earlier upload was given up, because that asks a cell to delete a picture
    // and may change the count. With three pictures in the cell the position is 2.
    _uploadPosition = static_cast<long>(cell->imageArray.size()) - 1;
    req_AddImage_URL(path);
}

void TLPingLunAndAddPingLunVC::req_AddImage_URL(const std::string& path)
{
    if (!reqCommentImage)
        reqCommentImage = std::make_shared<TLUpLoadFileRequest>();
    // One request object serves all uploads, so whatever it still has running is called off before
    // it is used again.
    reqCommentImage->cancelRequest();
    auto section = _uploadIndexPath ? _uploadIndexPath->section() : -1;
    auto goods = section >= 0 && static_cast<std::size_t>(section) < goodsArray.size()
        ? goodsArray[static_cast<std::size_t>(section)]
        : Json::object();
    // Without a user the id is sent empty. The same id goes out as both userId and profileID.
    auto user = TLFUserInfo::shared();
    auto profileID = user ? user->profileID : std::string();
    Json params { { "userId", profileID }, { "shippingGroupId", JsonField::text(goods, "shippingID") },
        { "orderId", JsonField::text(goods, "orderID") }, { "file", path }, { "profileID", profileID } };
    WeakRef<TLPingLunAndAddPingLunVC> weakSelf = self<TLPingLunAndAddPingLunVC>();
    // An expired session answers neither handler: the picture is given up instead of waiting for ever.
    reqCommentImage->setBlockHuiHuaGuoQi([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->uploadEnded(false, {});
    });
    reqCommentImage->reqUploadFileView(
        nullptr, params, std::string(), 15,
        [weakSelf](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& reply = sent.idHandleredResult;
            // A picture the store did not take is removed, and the page says why.
            if (!reply.is_object() || reply.value("isSuccess", "") != "Y") {
                strongSelf->showToastWithMessage(RequestFailure::ofAnswer(reply).message());
                strongSelf->uploadEnded(false, {});
                return;
            }
            // A success names the picture's address: without one there is nothing to attach to the review.
            std::optional<std::string> url;
            if (auto urls = reply.find("picUrls"); urls != reply.end() && urls->is_array() && !urls->empty())
                url = ReplyId::namedText((*urls)[0]);
            // A success without an address counts as a failure here, which removes the picture
            // from the cell.
            strongSelf->uploadEnded(url.has_value(), url.value_or(std::string()));
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->showReportedFailureToast();
                strongSelf->uploadEnded(false, {});
            }
        },
        false);
}

// Every outcome of an upload ends here, except when the user deletes the picture or leaves the
// page. An accepted picture gets its URL stored; otherwise the cell is told to delete it.
void TLPingLunAndAddPingLunVC::uploadEnded(bool accepted, const std::string& url)
{
    auto protectedSelf = self<TLPingLunAndAddPingLunVC>();
    // The pending upload is copied and cleared before anything else happens, so a deletion that
    // the cell reports back is not mistaken for the user calling off a running upload.
    auto indexPath = _uploadIndexPath;
    auto position = _uploadPosition;
    _uploadIndexPath.reset();
    _uploadPosition = -1;
    requestFinish = true;
    tuloShowHUD(false);
    // Nothing was pending, for example because the upload was called off, so ending the wait is
    // enough.
    if (!indexPath)
        return;
    if (accepted) {
        // One entry per uploaded picture, so that a deletion finds its own picture's URL.
        auto& urls = saveServerImageUrlDic[reviewKeyAt(*indexPath)];
        // The lookup above creates a null entry for the goods' first picture, which becomes an
        // array here.
        if (!urls.is_array())
            urls = Json::array();
        urls.push_back(url);
        return;
    }
    // The cell is given a number one above the position held here: the picture at position 0 is
    // deleted as 1.
    if (auto cell = addImageCell(indexPath->section()))
        cell->deleteImageAtPosition(position + 1);
}

// Keeps the stored URLs and the pending position in step with the cell. With pictures 0 and 1
// stored and 2 going up, deleting 0 moves the pending position to 1 and erases the first URL, so
// the next URL appended again lands at its picture's position.
void TLPingLunAndAddPingLunVC::deleteCommentImage(long position, const NSIndexPath& indexPath)
{
    if (_uploadIndexPath && *_uploadIndexPath == indexPath) {
        if (position == _uploadPosition) {
            // The picture going up was deleted: its upload is called off.
            _uploadIndexPath.reset();
            _uploadPosition = -1;
            if (reqCommentImage)
                reqCommentImage->cancelRequest();
            requestFinish = true;
            tuloShowHUD(false);
            return;
        }
        if (position < _uploadPosition)
            --_uploadPosition;
    }
    auto found = saveServerImageUrlDic.find(reviewKeyAt(indexPath));
    if (found == saveServerImageUrlDic.end() || !found->is_array())
        return;
    // A position without a stored URL is ignored, as erasing past the end of the array is not
    // allowed.
    if (position >= 0 && static_cast<std::size_t>(position) < found->size())
        found->erase(static_cast<std::size_t>(position));
}

// Collects what one goods sends: its ids, total score, text and picture URLs, plus three more
// scores for shop goods. Scores the user did not touch go out as 5.
Json TLPingLunAndAddPingLunVC::commentParameters(std::size_t goodsIndex) const
{
    auto goods = goodsIndex < goodsArray.size() ? goodsArray[goodsIndex] : Json::object();
    auto goodsNo = goodsNoOf(goods);
    auto key = reviewKeyOf(goods);
    std::string pictures;
    if (auto urls = saveServerImageUrlDic.find(key); urls != saveServerImageUrlDic.end() && urls->is_array()) {
        for (auto& url : *urls) {
            if (!url.is_string() || url.get<std::string>().empty())
                continue;
            // The separator is added only after a first URL, and empty ones are skipped: "u1", ""
            // and "u2" give "u1|u2".
            pictures += (pictures.empty() ? "" : "|") + url.get<std::string>();
        }
    }
    Json params { { "userReviewId", JsonField::text(goods, "userReviewId") },
        { "skuID", JsonField::text(goods, "skuID") }, { "goodsNo", goodsNo },
        { "score", scoreOf(commentTotailScoreDic, key) },
        { "summary", JsonField::text(commentContentDic, key.c_str()) }, { "sharePicturePath", pictures } };
    if (JsonField::text(goods, "isBbc") == "Y") {
        // These three are sent as text, while the total score above is sent as a number.
        params["shopLevel"] = std::to_string(scoreOf(commentBriefScoreDic, key));
        params["deliverySpeed"] = std::to_string(scoreOf(commentSendSpeadScoreDic, key));
        params["serviceScore"] = std::to_string(scoreOf(commentServiceScoreDic, key));
    }
    return params;
}

void TLPingLunAndAddPingLunVC::submitClick(UIControl&)
{
    // Ending editing makes the active input cell hand over its text through setCommentStr. This
    // must come before the check, or the text still being typed would be missed.
    view()->endEditing(true);
    // An entry exists only for goods whose text was edited, so with three goods and two entries
    // the check fails even if both texts are fine.
    bool valid = commentContentDic.size() == goodsArray.size();
    for (auto& [key, text] : commentContentDic.items()) {
        // Anything but a string counts as length 0 and fails. The unit is the same UTF-16 unit the
        // input cell cuts by.
        auto length = text.is_string() ? Text::utf16Length(text.get<std::string>()) : 0;
        valid = valid && length >= 1 && length <= maxCommentLength;
    }
    if (!valid) {
        showToastWithMessage("请输入评论，长度在1-200个字之间");
        return;
    }
    submitComment();
}

void TLPingLunAndAddPingLunVC::submitComment()
{
    // A second tap while the goods are being sent would send a goods twice.
    if (_sendingGoods)
        return;
    sendNextComment();
}

// Sends the first goods not yet accepted and is called again by its own success handler until none
// is left. If goods 0 was accepted and goods 1 refused, a retry starts at 1. Accepted goods are
// remembered by index, so goodsArray must keep its order meanwhile.
void TLPingLunAndAddPingLunVC::sendNextComment()
{
    std::size_t next = 0;
    while (next < goodsArray.size() && _acceptedGoods.contains(next))
        ++next;
    if (next >= goodsArray.size()) {
        _sendingGoods.reset();
        commentsEnded(true);
        return;
    }
    _sendingGoods = next;
    auto request = std::make_shared<TLRAppraiseSubmit>();
    sbRequest = request;
    request->setIsNotShowToastView(true);
    WeakRef<TLPingLunAndAddPingLunVC> weakSelf = self<TLPingLunAndAddPingLunVC>();
    // The handlers compare this with sbRequest to drop an answer that is no longer awaited, for
    // instance after leave has cleared sbRequest. It is weak so that the request does not keep
    // itself alive through its own handlers.
    WeakRef<TLRAppraiseSubmit> weakRequest = request;
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view(), std::string(), commentParameters(next), request->getStrRequestURL(), 0, 0, 30,
        [weakSelf, weakRequest, next](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->sbRequest != weakRequest.lock())
                return;
            // An answer that arrived may still be a refusal, so it is judged separately from the
            // failure handler below.
            if (!static_cast<TLRAppraiseSubmit&>(sent).isAccepted()) {
                // Cleared before the alert appears, since submitComment returns at once while a
                // goods is marked as being sent.
                strongSelf->_sendingGoods.reset();
                strongSelf->commentsEnded(false, RequestFailure::ofAnswer(sent.idHandleredResult));
                return;
            }
            // The two records differ in lifetime: _acceptedGoods stays for retries, while
            // _unreportedGoods is emptied when the opener is told.
            strongSelf->_acceptedGoods.insert(next);
            strongSelf->_unreportedGoods.push_back(next);
            strongSelf->sendNextComment();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->sbRequest != weakRequest.lock())
                return;
            strongSelf->_sendingGoods.reset();
            strongSelf->commentsEnded(false, RequestFailure::beingReported());
        });
}

// Ends a round of sending, complete or broken off. Accepted goods are reported in both cases,
// before the page leaves or offers a retry.
void TLPingLunAndAddPingLunVC::commentsEnded(bool allAccepted, const RequestFailure& failure)
{
    // Keeps the page alive to the end of this method, as the opener's reaction or leave may drop
    // the last other reference.
    auto protectedSelf = self<TLPingLunAndAddPingLunVC>();
    // A failure is told once, by the alert that offers to send again.
    if (allAccepted)
        showToastWithMessage("评论发表成功", commentToastSeconds);
    if (!_unreportedGoods.empty()) {
        // The opener hears of the goods accepted since it last heard, in list order.
        Json accepted = Json::array();
        for (auto index : _unreportedGoods)
            accepted.push_back(goodsArray[index]);
        // Cleared before the opener is called, so the same goods are not reported twice. If 0 is
        // accepted and 1 fails, the opener gets goods 0 now and, after a successful retry, only
        // the rest.
        _unreportedGoods.clear();
        auto opener = firstVC.lock();
        if (opener && opener->respondsToSelector(deleteCommentGoodsSelector))
            opener->performSelector(deleteCommentGoodsSelector, { Value(accepted) });
    }
    if (allAccepted) {
        leave();
        return;
    }
    // Its title says why, when that is the network or the store's refusal.
    showAlertWithTitle(failure.messageOr(""), "评论发表失败，是否重新提交",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLPingLunAndAddPingLunVC>()), retryAlertTag,
        std::string("否"), std::string("是"));
}

void TLPingLunAndAddPingLunVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != retryAlertTag)
        return;
    // Button 1 goes on with the goods not yet accepted, without checking the texts again; button 0
    // gives those goods up and closes the page.
    if (buttonIndex == 1)
        submitComment();
    else if (buttonIndex == 0)
        leave();
}

void TLPingLunAndAddPingLunVC::btnClickBack(UIControl&) { leave(); }

void TLPingLunAndAddPingLunVC::leave()
{
    // Popping the page may release the navigation controller's reference, perhaps the last one,
    // while this method still runs.
    auto protectedSelf = self<TLPingLunAndAddPingLunVC>();
    if (reqCommentImage)
        reqCommentImage->cancelRequest();
    if (sbRequest)
        sbRequest->cancelRequest();
    // With no current request, a late answer fails the comparison in the handlers of
    // sendNextComment and starts no further goods.
    sbRequest = nullptr;
    _sendingGoods.reset();
    _uploadIndexPath.reset();
    // Done after the upload is cancelled, because that upload was given the path of a saved
    // picture.
    TLFAppraiseImgvCell::removeAllImagesAndFile();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
