/*
 * Builds the question screen as a table of two one-row sections, the text box first and the type
 * buttons second, and runs its two requests. viewDidLoad asks for the types before the table
 * exists; the reply fills _typeArray, preselects index 0 and reloads the table on a later turn of
 * the main queue. _typeIndex ties together the buttons, the checks in rightBtnClicked and the
 * categoryId that is sent, so it must fit the current _typeArray when a question goes out. Each
 * request has its own slot, where a newer one replaces it and the destructor cancels it.
 */
#include "src/product/TLWoYaoZiXunVC.h"

#include "src/foundation/FieldEdit.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLWoYaoZiXunVC, TULO_PROPERTY(goodsId))

namespace {

constexpr double askNavigationBottom = 64; // Points.
constexpr double askTextSectionHeight = 135;
constexpr double askTypeRowHeight = 49;

CGSize askScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIView> askClearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRect { 0, 0, askScreenSize().width, height });
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

std::string askWithoutLineBreaks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

}

TLWoYaoZiXunVC::~TLWoYaoZiXunVC()
{
    if (requestTypeList)
        requestTypeList->cancelRequest();
    if (requestSubmitQuestion)
        requestSubmitQuestion->cancelRequest();
}

std::string TLWoYaoZiXunVC::hotline()
{
    // A setting that is not a string gives an empty number; the footer's tappable range then has
    // length 0.
    auto value = NSBundle::mainBundle()->setting(hotlineSetting);
    return value.is_string() ? value.get<std::string>() : std::string();
}

double TLWoYaoZiXunVC::typeSectionHeight(size_t count)
{
    // Three buttons share a line, and dividing by 3.0 keeps the fraction that ceil rounds up.
    // Seven types take 3 lines: 3 * 49 + 25 = 172, exactly the bottom edge of the last line of
    // buttons (40 + 2 * 49 + 34).
    return count == 0 ? 0 : std::ceil(count / 3.0) * askTypeRowHeight + 25;
}

void TLWoYaoZiXunVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto screen = askScreenSize();
    view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // Until the reply sets an index, this value makes rightBtnClicked ask for a type and leaves
    // ziXunLeiXingBtnClick no earlier button to clear.
    _typeIndex = noType;
    post_goodsQuestionTypeList_url();

    createNavBarViewWithTitle(std::string("我要咨询"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLWoYaoZiXunVC>(), &TLWoYaoZiXunVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("提交")), TLBControlAction { self<TLWoYaoZiXunVC>(), &TLWoYaoZiXunVC::rightBtnClicked });

    _tableView = TLBTableView::getWithFrame(CGRect { 0, askNavigationBottom, screen.width, screen.height - askNavigationBottom },
        self<TLWoYaoZiXunVC>(), UITableViewStyle::Plain);
    _tableView->setBackgroundColor(UIColor::clearColor());
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    _tableView->setFuncIsKeyBoardResponse(true);
    _tableView->setTableFooterView(footerView());
    view()->addSubview(_tableView);

    // The box ends at 5 + 125 = 130 points, inside the 135-point row that later hosts it.
    textView_ = TLBTextView::getTypeTV21WithFrame(CGRect { 15, 5, screen.width - 30, 125 },
        std::static_pointer_cast<UITextViewDelegate>(self<TLWoYaoZiXunVC>()), "请输入咨询内容 100字以内");
    textView_->setFont(UIFont::systemFontOfSize(14));
    textView_->setTextColor(ControlStyle::rgbColor(51, 51, 51));
}

void TLWoYaoZiXunVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

Ref<UIView> TLWoYaoZiXunVC::footerView()
{
    auto number = hotline();
    auto text = "如果有更多问题，您可以拨打客服电话：" + number;
    auto label = TLBLabel::getWithFrame(CGRect { 15, 0, askScreenSize().width - 30, 60 }, text,
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    label->numberOfLines = 0;
    label->userInteractionEnabled = true;
    // The number closes the text, so its range starts at the total length less its own. NSRange
    // counts UTF-16 units, not UTF-8 bytes: the 18 characters before a 10-digit number give { 18,
    // 10 }, while a byte count would point past the text.
    NSRange range { Text::utf16Length(text) - Text::utf16Length(number), Text::utf16Length(number) };
    auto blue = ControlStyle::rgbColor(25, 127, 231);
    label->setTextColor(blue, UIFont::systemFontOfSize(12), range);
    label->addUnderline(blue, range);
    // The screen owns the table and, through it, this footer label; a strong capture in the
    // label's action would close a cycle and keep the screen alive.
    auto weakSelf = this->weakSelf<TLWoYaoZiXunVC>();
    label->addTarget(TLBLabelAction { WeakRef<NSObject>(weakSelf),
                         [weakSelf](TLBLabel&) {
                             if (auto strongSelf = weakSelf.lock())
                                 strongSelf->DianHuanClicked();
                         } },
        blue, blue, UIColor::clearColor(), UIColor::clearColor(), range);
    return label;
}

void TLWoYaoZiXunVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Cancels the slot's earlier request and stores the new one before sending it, because the success
// handlers recognise their own reply by comparing it with the slot. The slot is not cleared
// afterwards. A failure changes nothing on this screen: the loaded types, the selection and the
// typed text stay.
Ref<SBRequest> TLWoYaoZiXunVC::sendReplacing(Ref<SBRequest>& slot, const char* path, const Json& params,
    std::function<void(TLBaseDataRequest&)> succeeded)
{
    if (slot)
        slot->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    slot = request;
    request->reqWithViewParamsUrl(view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        std::move(succeeded), [](TLBaseDataRequest&) { });
    return request;
}

void TLWoYaoZiXunVC::post_goodsQuestionTypeList_url()
{
    auto weakSelf = this->weakSelf<TLWoYaoZiXunVC>();
    sendReplacing(requestTypeList, typeListPath, Json { { "goodsNo", goodsId } }, [weakSelf](TLBaseDataRequest& done) {
        auto strongSelf = weakSelf.lock();
        // Drops a reply that arrives after the screen has gone or after a newer request has taken
        // the slot, so old types can't overwrite newer ones.
        if (!strongSelf || strongSelf->requestTypeList.get() != &done)
            return;
        const Json& reply = done.idHandleredResult;
        auto types = reply.is_object() ? reply.find("quesTypeArray") : reply.end();
        // A reply that is no object, or has no array under "quesTypeArray", leaves an empty list.
        // Index 0 is then out of range, so rightBtnClicked still refuses to send.
        strongSelf->_typeArray = reply.is_object() && types != reply.end() && types->is_array() ? *types : Json::array();
        strongSelf->_typeIndex = 0;
        // The reload runs later, so the screen is locked again: it may have been released in
        // between.
        DispatchQueue::main()->async([weakSelf] {
            if (auto screen = weakSelf.lock(); screen && screen->_tableView)
                screen->_tableView->reloadData();
        });
    });
}

// The caller must have checked _typeIndex against _typeArray, as rightBtnClicked does, since
// indexing a const JSON array has no bounds check. An entry that is not an object, or has no
// "categoryId", sends null for it.
void TLWoYaoZiXunVC::post_submitQuestion_URL(const std::string& content)
{
    const auto& type = _typeArray[static_cast<size_t>(_typeIndex)];
    Json params { { "goodsNo", goodsId }, { "questionContent", content },
        { "categoryId", type.is_object() ? type.value("categoryId", Json()) : Json() } };
    auto weakSelf = this->weakSelf<TLWoYaoZiXunVC>();
    sendReplacing(requestSubmitQuestion, submitPath, params, [weakSelf](TLBaseDataRequest& done) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->requestSubmitQuestion.get() != &done)
            return;
        strongSelf->showToastWithMessage(std::string("您的问题已提交，请等待回复"));
        if (auto navigation = strongSelf->navigationController())
            navigation->popViewControllerAnimated(true);
    });
}

void TLWoYaoZiXunVC::rightBtnClicked(UIControl&)
{
    // Ending the edit first lets textViewShouldEndEditing store the text; the box is then read
    // directly, which also covers a box that was not being edited.
    view()->endEditing(true);
    if (textView_)
        ziXunNeiRongStr = textView_->text();
    if (_typeIndex == noType || _typeIndex < 0 || static_cast<size_t>(_typeIndex) >= _typeArray.size()) {
        showToastWithMessage(std::string("请选择咨询类型"));
        return;
    }
    // Line breaks go before the checks: a text of nothing but breaks counts as empty, and 98
    // characters with 3 breaks pass as 98. Spaces are kept and counted.
    auto content = askWithoutLineBreaks(ziXunNeiRongStr);
    if (content.empty()) {
        showToastWithMessage(std::string("请输入咨询内容"));
        return;
    }
    if (Text::utf16Length(content) > maxLength) {
        showToastWithMessage("咨询内容不能超过" + std::to_string(maxLength) + "字");
        return;
    }
    post_submitQuestion_URL(content);
}

void TLWoYaoZiXunVC::ziXunLeiXingBtnClick(UIControl& sender)
{
    // The earlier button is cleared before the tapped one is set. When both are the same button,
    // the reverse order would leave it unselected. If no view carries the tag, nothing needs
    // clearing, as a rebuilt cell takes its selection from _typeIndex.
    if (_typeIndex != noType && _tableView) {
        if (auto previous = std::dynamic_pointer_cast<UIControl>(_tableView->viewWithTag(typeButtonTagBase + _typeIndex)))
            previous->setSelected(false);
    }
    sender.setSelected(true);
    // Undoes the tag given when the button was built: the base plus 2 gives index 2.
    _typeIndex = static_cast<long>(sender.tag - typeButtonTagBase);
}

void TLWoYaoZiXunVC::DianHuanClicked() { dialWithPrompt(*this, hotline()); }

std::optional<long> TLWoYaoZiXunVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLWoYaoZiXunVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLWoYaoZiXunVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setIsDivider(false);
    double width = askScreenSize().width;
    if (indexPath.section() == 0) {
        // The one lasting box moves from the previous cell into this new one, so its text outlives
        // a reload.
        if (textView_) {
            textView_->removeFromSuperview();
            cell->contentView()->addSubview(textView_);
        }
        return cell;
    }
    // Without types the cell stays bare, matching the row height of 0 from typeSectionHeight.
    if (_typeArray.empty())
        return cell;
    auto title = TLBLabel::getWithFrame(CGRect { 15, 0, width - 64, 30 }, "咨询类型",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    cell->contentView()->addSubview(title);
    // The 60 points are four gaps of 15: both edges and the two between the buttons. A 375-point
    // screen gives buttons 105 wide at x 15, 135 and 255, the last ending at 360.
    double buttonWidth = (width - 60) / 3;
    for (size_t index = 0; index < _typeArray.size(); ++index) {
        const auto& type = _typeArray[index];
        auto name = type.is_object() ? ProductRequestSupport::replyText(type.value("categoryName", Json())) : "";
        auto button = TLBButton::getTypeB31WithFrame(
            CGRect { 15 + (buttonWidth + 15) * static_cast<double>(index % 3),
                40 + askTypeRowHeight * static_cast<double>(index / 3), buttonWidth, 34 },
            TLBControlAction { self<TLWoYaoZiXunVC>(), &TLWoYaoZiXunVC::ziXunLeiXingBtnClick }, name);
        button->tag = typeButtonTagBase + static_cast<long long>(index);
        button->setSelected(static_cast<long>(index) == _typeIndex);
        cell->contentView()->addSubview(button);
    }
    return cell;
}

std::optional<CGFloat> TLWoYaoZiXunVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 0 ? askTextSectionHeight : typeSectionHeight(_typeArray.size());
}

std::optional<CGFloat> TLWoYaoZiXunVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLWoYaoZiXunVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0; }

Ref<UIView> TLWoYaoZiXunVC::tableViewViewForHeaderInSection(UITableView&, long) { return askClearView(10); }

std::optional<bool> TLWoYaoZiXunVC::textView(UITextView& box, NSRange range, const std::string& text)
{
    // Refuses a lone line break, as typed with the return key. Breaks inside a longer paste get
    // past this test and are removed at submission.
    if (text == "\n")
        return false;
    // A paste over a selection replaces it; past the limit it goes in cut.
    return FieldEdit::fitsWithin(box, range, text, maxLength);
}

std::optional<bool> TLWoYaoZiXunVC::textViewShouldEndEditing(UITextView& box)
{
    ziXunNeiRongStr = box.text();
    return true;
}
