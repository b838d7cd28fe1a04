/*
 * Shows a picker in which the shopper searches, pages through and confirms a number for a contract
 * phone. Opening it builds the views and asks for page 1; the replace button and the search send
 * further requests through the same method. handleReply stores the page, reloads the grid and
 * moves currentPage on, so between requests that field names the page to ask for next. A tap in
 * the grid only marks a number; the block receives it when the bottom button is pressed.
 */
#include "src/product/TLPTGDCellPhoneNumberView.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/RequestFailure.h"
#include "src/product/TLMPTGDTelePackageNums.h"
#include "src/product/TLRPTGDGetTelePackageNums.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPTGDCellPhoneNumberCell)
TULO_REGISTER_CLASS(TLPTGDCellPhoneNumberView)

namespace {

constexpr const char* phoneCellIdentifier = "cellIdentifier";
// Has to agree with the {1,11} in the patterns of the text field check below.
constexpr size_t phoneMaximumDigits = 11;
constexpr double phoneBarHeight = 53; // Points.
constexpr double phonePromptHeight = 25;
constexpr double phoneSearchBarHeight = 44;

// Three quarters of the screen. The frame, the subviews and the warning cover all compute from it,
// so they keep fitting together.
double phonePickerHeight() { return ControlStyle::screenHeight() * 0.75; }

}

void TLPTGDCellPhoneNumberCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // The width equals the grid's item width: 60 is the two side insets of 20 and the gap of 20
    // between two columns. On a screen 320 points wide, a cell is 130 wide.
    btn = TLBButton::getTypeB30WithFrame(
        CGRectMake(0, 0, (ControlStyle::screenWidth() - 60) / 2, 25), TLBControlAction {}, "");
    btn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    // The button is only the cell's face; if it took touches, the tap would not reach the grid and
    // select the item.
    btn->userInteractionEnabled = false;
    contentView()->addSubview(btn);
}

void TLPTGDCellPhoneNumberCell::setStrCellNumberWithNumber(const std::string& number, bool isSelected)
{
    btn->setTitle(number, UIControlState::Normal);
    btn->setTitle(number, UIControlState::Selected);
    // The selected state is set on each call, since a reused cell may still show the mark of
    // another number.
    btn->setSelected(isSelected);
}

TLPTGDCellPhoneNumberView::~TLPTGDCellPhoneNumberView()
{
    // The picker may be closed while a request is still running.
    if (getTelePackageNums)
        getTelePackageNums->cancelRequest();
}

void TLPTGDCellPhoneNumberView::initWithSelectedCellphoneNumber(const std::string& number, const std::string& goodsNo,
    const std::string& skuId, const std::string& saleId, SelectedBlock block)
{
    double height = phonePickerHeight();
    initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - height, ControlStyle::screenWidth(), height));
    // The fields are filled before the request at the end, which reads the goods, SKU and sale ids
    // from them. The number passed in is also the one confirmed if the shopper taps none.
    strCellPhoneNumber = number;
    strGoodsNo = goodsNo;
    strSkuId = skuId;
    strSaleId = saleId;
    blockDidSelectedCellphoneNumber = std::move(block);
    currentPage = 1;
    buildViews();
    reqGetTelePackageNums_URL();
}

void TLPTGDCellPhoneNumberView::buildViews()
{
    double width = ControlStyle::screenWidth();
    double height = phonePickerHeight();
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    auto me = self<TLPTGDCellPhoneNumberView>();

    textFieldSearch = TLBTextField::getTypeTF10WithFrame(CGRectMake(50, 9, width - 100, 26), me, "输入2~11位数字搜索");
    textFieldSearch->keyboardType = UIKeyboardType::NumberPad;
    auto searchImage = UIImage::imageNamed("nav_btn_sousuo");
    // A missing picture gives a button of zero size instead of a read through null.
    auto searchSize = searchImage ? searchImage->size() : CGSizeZero;
    auto searchButton = TLBButton::getWithFrame(CGRectMake(0, 0, searchSize.width, searchSize.height),
        TLBControlAction { me, &TLPTGDCellPhoneNumberView::btnSearchClick });
    searchButton->setImage(searchImage, UIControlState::Normal);
    textFieldSearch->setRightView(searchButton);
    textFieldSearch->setRightViewMode(UITextFieldViewMode::Always);
    addSubview(textFieldSearch);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 43, width, TLBUITools::scaleAdaptWidth(1)));
    line->setBackgroundColor(ControlStyle::rgbColor(207, 207, 207));
    addSubview(line);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setItemSize(CGSizeMake((width - 60) / 2, 25));
    layout->setMinimumLineSpacing(7);
    layout->setMinimumInteritemSpacing(20);
    layout->setSectionInset(UIEdgeInsets { 10, 20, 11, 20 });
    clcViewOfNumber = std::make_shared<UICollectionView>();
    // For a picker 600 points high the grid is 600 - 162 = 438 points high and ends at 482, above
    // the prompt, which starts at 522.
    clcViewOfNumber->initWithFrame(
        CGRectMake(0, phoneSearchBarHeight, width, height - 44 - 40 - 5 - 20 - phoneBarHeight), layout);
    clcViewOfNumber->setBackgroundColor(UIColor::whiteColor());
    clcViewOfNumber->showsVerticalScrollIndicator = false;
    clcViewOfNumber->showsHorizontalScrollIndicator = false;
    clcViewOfNumber->registerClass<TLPTGDCellPhoneNumberCell>(phoneCellIdentifier);
    clcViewOfNumber->setDataSource(me);
    clcViewOfNumber->setDelegate(me);
    addSubview(clcViewOfNumber);

    auto replaceImage = UIImage::imageNamed("TLPTGD_ReplaceAnother");
    auto replaceSize = replaceImage ? replaceImage->size() : CGSizeZero;
    btnReplaceAnother = TLBButton::getWithFrame(CGRectMake(width - 20 - replaceSize.width,
                                                    height - phoneBarHeight - phonePromptHeight - 5 - 40,
                                                    replaceSize.width, replaceSize.height),
        TLBControlAction { me, &TLPTGDCellPhoneNumberView::btnReplaceAnotherClick });
    btnReplaceAnother->setImage(replaceImage, UIControlState::Normal);
    addSubview(btnReplaceAnother);

    labelPrompt = TLBLabel::getWithFrame(
        CGRectMake(0, height - phonePromptHeight - phoneBarHeight, width, phonePromptHeight), holdNotice,
        ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(10));
    labelPrompt->setBackgroundColor(ControlStyle::rgbColor(255, 250, 241));
    addSubview(labelPrompt);

    btnBottom = TLBButton::getTypeB70WithFrame(CGRectMake(0, height - phoneBarHeight, width, phoneBarHeight),
        TLBControlAction { me, &TLPTGDCellPhoneNumberView::btnBottomClick }, "确认");
    addSubview(btnBottom);
}

void TLPTGDCellPhoneNumberView::reqGetTelePackageNums_URL()
{
    // The picker keeps one request at a time: a new search or page cancels the one before, so that
    // its numbers do not arrive after the newer ones.
    if (getTelePackageNums) {
        getTelePackageNums->cancelRequest();
        getTelePackageNums = nullptr;
    }
    auto request = std::make_shared<TLRPTGDGetTelePackageNums>();
    request->goodsNo = strGoodsNo;
    request->skuId = strSkuId;
    request->saleId = strSaleId;
    request->areaCode = TLLocationManager::getPrefreceAddressModel()->addressLevelCode2;
    // The keyword is sent only in search mode; without it the request lists the numbers
    // unfiltered.
    if (isSearch)
        request->keyword = strKeyword;
    request->pageSize = pageSize;
    request->currentPage = currentPage;
    getTelePackageNums = request;
    // The picker holds the request and the request holds these blocks, so a strong reference here
    // would form a cycle and keep the picker alive.
    WeakRef<TLPTGDCellPhoneNumberView> weakSelf = self<TLPTGDCellPhoneNumberView>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            auto* numbers = dynamic_cast<TLRPTGDGetTelePackageNums*>(&reply);
            if (strongSelf && numbers)
                strongSelf->handleReply(*numbers);
        },
        // The grid keeps its numbers and the picker says the numbers did not come; 换一批 or the search asks again.
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                TLBUITools::showToastWithView(
                    strongSelf, RequestFailure::ofAnswer(reply.idHandleredResult).message(), 1.5f);
        },
        [](TLBaseDataRequest&) {});
}

// Handles the reply for the page in currentPage. The early returns leave telePackageNums as it
// was, so the grid keeps its former numbers.
void TLPTGDCellPhoneNumberView::handleReply(TLRPTGDGetTelePackageNums& request)
{
    auto protectedSelf = self<TLPTGDCellPhoneNumberView>();
    auto reply = request.telePackageNums;
    if (!reply)
        return;
    // Nothing at all on the first page brings up the notice over the grid; currentPage stays 1 for
    // the next attempt.
    if (currentPage == 1 && reply->totalCount == 0) {
        showWarningView(true);
        return;
    }
    showWarningView(false);
    if (isSearch) {
        // A search stops at its end before starting over. With 3 pages, the reply to page 3 leaves
        // currentPage at 4; the next reply still has totalPage 3, so the message appears, and the
        // press after that fetches page 1 again.
        if (reply->totalPage < currentPage) {
            TLBUITools::showToastWithView(self<TLPTGDCellPhoneNumberView>(), noNumbersMessage, 1.5f);
            currentPage = 1;
            return;
        }
        currentPage += 1;
    } else if (currentPage == reply->totalPage) {
        // The unfiltered list wraps round without a message: with 3 pages, the presses show 1, 2,
        // 3 and then 1.
        currentPage = 1;
    } else {
        currentPage += 1;
    }
    telePackageNums = reply;
    clcViewOfNumber->reloadData();
}

// The page was already moved on by the last good reply; after a failed request it is unchanged, so
// a press repeats the same page.
void TLPTGDCellPhoneNumberView::btnReplaceAnotherClick(UIControl&) { reqGetTelePackageNums_URL(); }

void TLPTGDCellPhoneNumberView::btnSearchClick(UIControl&)
{
    const auto& text = textFieldSearch->text();
    // Searching with an empty field leaves search mode and returns to the full list.
    isSearch = !text.empty();
    strKeyword = text;
    // A new keyword has its own pages, so counting restarts before the request reads the page.
    currentPage = 1;
    reqGetTelePackageNums_URL();
    // Ending the editing writes strKeyword back into the field, so the keyword must be stored
    // before this.
    textFieldSearch->resignFirstResponder();
}

void TLPTGDCellPhoneNumberView::btnBottomClick(UIControl&)
{
    // The block may close the picker. This reference keeps the object alive until the method ends,
    // and the copy below keeps the block alive even if the member is replaced during the call.
    auto protectedSelf = self<TLPTGDCellPhoneNumberView>();
    if (blockDidSelectedCellphoneNumber) {
        auto block = blockDidSelectedCellphoneNumber;
        block(strCellPhoneNumber);
    }
}

void TLPTGDCellPhoneNumberView::showWarningView(bool show)
{
    // Hiding is harmless when nothing is shown, which lets handleReply call it for each page that
    // has numbers.
    if (!show) {
        if (viewWarningBG) {
            // The notice is taken out of the cover first, while the cover still exists to be
            // passed.
            TLCWarningView::showNoResultView(false, nullptr, std::nullopt, viewWarningBG);
            viewWarningBG->removeFromSuperview();
            viewWarningBG = nullptr;
        }
        return;
    }
    // The cover is created once and reused by repeated empty replies. It lies between the search
    // bar and the bottom bar, so another search can be made while the notice is up.
    if (!viewWarningBG) {
        double height = phonePickerHeight();
        viewWarningBG = std::make_shared<UIView>();
        viewWarningBG->initWithFrame(CGRectMake(
            0, phoneSearchBarHeight, ControlStyle::screenWidth(), height - phoneSearchBarHeight - phoneBarHeight));
        viewWarningBG->setBackgroundColor(UIColor::clearColor());
        addSubview(viewWarningBG);
    }
    TLCWarningView::showNoResultView(true, UIImage::imageNamed("heyueji_fangdajing"), noNumbersMessage, viewWarningBG);
}

// Builds a new list of texts on each call; before the first reply, or when numList is no array, it
// is empty. The grid's count, cells and selection all use it, so their rows agree.
std::vector<std::string> TLPTGDCellPhoneNumberView::numbers() const
{
    std::vector<std::string> list;
    if (!telePackageNums || !telePackageNums->numList.is_array())
        return list;
    // An entry that is no text is turned into one, because the chosen number is compared and
    // handed over as text.
    for (const auto& number : telePackageNums->numList)
        list.push_back(number.is_string() ? number.get<std::string>() : JsonDescription::describe(number));
    return list;
}

long TLPTGDCellPhoneNumberView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(numbers().size());
}

Ref<UICollectionViewCell> TLPTGDCellPhoneNumberView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLPTGDCellPhoneNumberCell>(
        view.dequeueReusableCellWithReuseIdentifier(phoneCellIdentifier, indexPath));
    auto list = numbers();
    auto item = static_cast<size_t>(indexPath.item());
    // A row beyond the current list leaves the cell as dequeued instead of reading past the end.
    if (cell && item < list.size())
        cell->setStrCellNumberWithNumber(list[item], list[item] == strCellPhoneNumber);
    return cell;
}

void TLPTGDCellPhoneNumberView::collectionViewDidSelectItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto list = numbers();
    auto item = static_cast<size_t>(indexPath.item());
    if (item >= list.size())
        return;
    strCellPhoneNumber = list[item];
    // Reloading moves the mark: the cells compare their number with strCellPhoneNumber afresh, so
    // the one chosen earlier loses it.
    view.reloadData();
}

// Returning true lets the field make the edit itself; false means the edit was refused or has
// already been made here.
std::optional<bool> TLPTGDCellPhoneNumberView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // An empty replacement is a deletion, which cannot break the digit or length rule.
    if (string.empty())
        return true;
    // A number pasted as a card or a page writes it goes in as its digits.
    if (auto digits = TLBCheckRule::mobileNumberText(string); digits != string && Regex::matches(digits, "^[0-9]{1,11}$")) {
        FieldEdit::editAsTyped(field, range, digits);
        // The digits are already in the field; returning true would let the raw text go in as
        // well.
        return false;
    }
    // Refuses the whole input if it contains anything but digits or is itself longer than 11.
    if (!Regex::matches(string, "^[0-9]{1,11}$"))
        return false;
    const auto& current = field.text();
    // Digits about to be replaced are counted too, so this test can fail for an edit that fits.
    // With 11 digits and 3 of them selected, typing one gives 12 here, but the code below builds
    // the right 9 digits.
    if (Text::utf16Length(current) + Text::utf16Length(string) <= phoneMaximumDigits)
        return true;
    // An overflowing paste goes in where it was made, and the result is cut to the first 11 digits.
    auto start = std::min(range.location, Text::utf16Length(current));
    // Both cuts are clamped to the text's length. Pasting "5555" at position 3 of "123456789"
    // gives "1235555456789", which is then cut to "12355554567".
    auto combined = Text::substringToIndex(current, start) + string
        + Text::substringFromIndex(current, std::min(Text::utf16Length(current), start + range.length));
    field.setText(Text::substringToIndex(combined, phoneMaximumDigits));
    return false;
}

// The field shows the keyword last searched for once editing ends, so text typed but not searched
// is dropped and the field matches the listed numbers.
void TLPTGDCellPhoneNumberView::textFieldDidEndEditing(UITextField& field) { field.setText(strKeyword); }
