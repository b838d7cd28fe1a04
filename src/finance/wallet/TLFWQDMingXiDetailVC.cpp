/*
 * Loads one wallet trade by its number and shows it as an amount header above a two-column list of
 * titles and values. viewDidLoad builds the empty views and then sends the request; its success
 * block hands the pairs to showTradeDetail, which fills the header and has the list rebuild
 * itself. The list view keeps its texts, fonts, colours and widths as plain fields, so a change to
 * them shows only after setLabelList has run again.
 */
#include "src/finance/wallet/TLFWQDMingXiDetailVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDMingXiCell.h"
#include "src/finance/wallet/TLFWQDMingXiReq.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>

TULO_REGISTER_CLASS(
    TLCWQDMXDetailFootV, TULO_PROPERTY(numberOfLines), TULO_PROPERTY(fltJG), TULO_PROPERTY(fltLineHeight))
TULO_REGISTER_CLASS(TLFWQDMingXiDetailVC, TULO_PROPERTY(intJYType), TULO_PROPERTY(strNavTitle))

namespace {

// The height of one line of the font: the text "空" measured in a width of 100.
double detailLineHeight(const Ref<UIFont>& font)
{
    return TextMetrics::sizeWithFont("空", font, CGSize { 100, DBL_MAX }, NSLineBreakMode::ByWordWrapping).height;
}

// The unbounded width keeps the text from wrapping, so this is its natural width on one line;
// heightLimit restricts the height alone.
double detailOneLineWidth(const std::string& text, const Ref<UIFont>& font, double heightLimit)
{
    return TextMetrics::sizeWithFont(text, font, CGSize { DBL_MAX, heightLimit }, NSLineBreakMode::ByWordWrapping)
        .width;
}

// The full wrapped height, however many lines that takes; the line limit is applied afterwards by
// capped in setLabelList.
double detailWrappedHeight(const std::string& text, const Ref<UIFont>& font, double width)
{
    return TextMetrics::sizeWithFont(text, font, CGSize { width, DBL_MAX }, NSLineBreakMode::ByWordWrapping).height;
}

// Just "" and exactly one space count as blank; two spaces would still make a row. showTradeDetail
// relies on this by giving a pair without a value the text " ".
bool detailIsBlank(const std::string& text) { return text.empty() || text == " "; }

// A JSON null becomes "" and so drops its row, while numbers and other non-strings are turned into
// text and shown.
std::string detailTextOf(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return JsonDescription::describe(value);
}

}

// The line limit is copied into the label here, so a later change of numberOfLines does not reach
// labels already made. The caller must also store the result in its column, since setLabelList
// finds old labels only through those vectors.
Ref<TLBLabel> TLCWQDMXDetailFootV::label(const CGRect& frame, const std::string& text, const Ref<UIFont>& font,
    const Ref<UIColor>& color, NSTextAlignment alignment)
{
    auto made = TLBLabel::getWithFrame(frame, text, color, font, alignment);
    made->numberOfLines = numberOfLines;
    made->setBackgroundColor(UIColor::clearColor());
    addSubview(made);
    return made;
}

// Rebuilds all rows from scratch, so colours and fonts set on single labels are lost and have to
// be set again. Label indexes count the rows shown, not the entries of aryTitle: with the values
// "a", "" and "b", the label of "b" has index 1.
void TLCWQDMXDetailFootV::setLabelList()
{
    // Old labels have to leave the view before the vectors are cleared; otherwise a second layout
    // would draw over the first.
    for (auto* column : { &maryLeftLab, &maryRightLab }) {
        for (const auto& old : *column)
            old->removeFromSuperview();
        column->clear();
    }
    auto titleFont = fontTitle ? fontTitle : UIFont::systemFontOfSize(14);
    auto contentFont = fontContent ? fontContent : UIFont::systemFontOfSize(14);
    auto b = detailLineHeight(contentFont);
    auto c = detailLineHeight(titleFont);
    auto width = frame().size.width;
    // Cuts a value's height to numberOfLines lines of the value font. With a limit of 2 and a line
    // height of 17, a measured 51 becomes 34 and a measured 17 stays.
    auto capped
        = [&](double height) { return numberOfLines != 0 && height > b * numberOfLines ? b * numberOfLines : height; };
    double y = 0;
    // Without titles the values take the full width and only the right column gets labels, so
    // column 0 then has nothing to recolour.
    if (aryTitle.empty()) {
        for (const auto& content : aryContent) {
            if (detailIsBlank(content))
                continue;
            auto right = label(CGRect { 0, y, width, capped(detailWrappedHeight(content, contentFont, width)) },
                content, contentFont, colorContent, NSTextAlignment::Left);
            maryRightLab.push_back(right);
            y = CGRectGetMaxY(right->frame()) + fltLineHeight;
        }
    } else {
        for (size_t i = 0; i < aryTitle.size(); ++i) {
            // The values may be fewer than the titles: a missing one reads as empty and its row is
            // skipped. Values beyond the last title are not shown.
            auto content = i < aryContent.size() ? aryContent[i] : std::string();
            if (detailIsBlank(content))
                continue;
            // leftMInWidth widens shorter titles to the common edge. A title wider than that keeps
            // its own width and moves only its own value to the right.
            auto m = detailOneLineWidth(aryTitle[i], titleFont, 15);
            auto left = label(CGRect { 0, y, std::max(m, leftMInWidth), c }, aryTitle[i], titleFont, colorTitle,
                NSTextAlignment::Right);
            maryLeftLab.push_back(left);
            // The value gets what the title and the gap leave: 280 wide with a title of 60 and a
            // gap of 10 gives 210. Its height must be measured at this same width.
            auto valueWidth = width - left->frame().size.width - fltJG;
            auto right = label(CGRect { CGRectGetMaxX(left->frame()) + fltJG, y, valueWidth,
                                   capped(detailWrappedHeight(content, contentFont, valueWidth)) },
                content, contentFont, colorContent, NSTextAlignment::Left);
            maryRightLab.push_back(right);
            // The next row starts below the taller of the two labels, so a wrapped value cannot
            // run into the following title.
            y = std::max(CGRectGetMaxY(left->frame()), CGRectGetMaxY(right->frame())) + fltLineHeight;
        }
    }
    // Without rows the list is 0 high, never negative.
    auto rows = maryRightLab.empty() ? 0.0 : y - fltLineHeight;
    // Only the height changes. Two rows 17 high with a spacing of 15 leave y at 64, and taking off
    // the last spacing gives 49.
    auto box = frame();
    setFrame(CGRect { box.origin.x, box.origin.y, box.size.width, rows });
}

void TLCWQDMXDetailFootV::setColorForAndColorAndIndex(int column, const Ref<UIColor>& color, int index)
{
    auto* labels = column == 0 ? &maryLeftLab : column == 1 ? &maryRightLab : nullptr;
    if (labels && index >= 0 && static_cast<size_t>(index) < labels->size())
        (*labels)[static_cast<size_t>(index)]->setTextColor(color);
}

// Changes the font alone; the frames and the view's height come from setLabelList, which measures
// with fontTitle and fontContent.
void TLCWQDMXDetailFootV::setFontForAndFontAndIndex(int column, const Ref<UIFont>& font, int index)
{
    auto* labels = column == 0 ? &maryLeftLab : column == 1 ? &maryRightLab : nullptr;
    if (labels && index >= 0 && static_cast<size_t>(index) < labels->size())
        (*labels)[static_cast<size_t>(index)]->setFont(font);
}

// strNavTitle and strTradeNo must be set before the view loads, as both are read during this call.
// The views come before the request because its reply writes into them.
void TLFWQDMingXiDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(strNavTitle);
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFWQDMingXiDetailVC>(), &TLFWQDMingXiDetailVC::btnClickBack });
    initMainViews();
    req_URL_JYMXDetail();
}

void TLFWQDMingXiDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWQDMingXiDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// The header covers 64 to 144 and the list starts at 159, 15 below it. The price sits 15 above the
// header's lower edge: a line height of 36 puts it at 80 - 36 - 15 = 29. The list starts 0 high
// and gets its height from setLabelList.
void TLFWQDMingXiDetailVC::initMainViews()
{
    auto width = financeScreenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 64, width, 80 });
    header->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(header);
    labTitle = TLBLabel::getWithFrame(
        CGRect { 20, 15, 280, 15 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    header->addSubview(labTitle);
    auto priceFont = UIFont::systemFontOfSize(30);
    auto h = detailLineHeight(priceFont);
    labPrice = TLBLabel::getWithFrame(CGRect { 0, 80 - h - 15, width - 20, h }, "", ControlStyle::rgbColor(51, 51, 51),
        priceFont, NSTextAlignment::Right);
    header->addSubview(labPrice);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRect { 0, 79, width, 1 });
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    header->addSubview(line);

    viewDetail = std::make_shared<TLCWQDMXDetailFootV>();
    viewDetail->initWithFrame(CGRect { 20, 159, width - 40, 0 });
    viewDetail->fltLineHeight = 15;
    viewDetail->fltJG = 10;
    viewDetail->fontTitle = UIFont::systemFontOfSize(14);
    viewDetail->fontContent = UIFont::systemFontOfSize(14);
    viewDetail->colorTitle = ControlStyle::rgbColor(153, 153, 153);
    viewDetail->colorContent = ControlStyle::rgbColor(102, 102, 102);
    viewDetail->numberOfLines = 2;
    view()->addSubview(viewDetail);
}

void TLFWQDMingXiDetailVC::req_URL_JYMXDetail()
{
    // One request object serves repeated calls; the trade number is copied into it again before
    // each send.
    if (!reqJYDetail) {
        reqJYDetail = std::make_shared<TLFJYMXDetailReq>();
        reqJYDetail->setNetHUDShowView(view());
    }
    reqJYDetail->strTradeNo = strTradeNo;
    // The controller owns the request, so the blocks hold the controller only weakly. A reply that
    // comes after the screen has gone does nothing.
    WeakRef<TLFWQDMingXiDetailVC> weakSelf = self<TLFWQDMingXiDetailVC>();
    reqJYDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->hiddenWarningView();
                strongSelf->showTradeDetail(static_cast<TLFJYMXDetailReq&>(done).aryTradeDetail);
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            financeShowNoNet(strongSelf, &TLFWQDMingXiDetailVC::req_URL_JYMXDetail);
        },
        nullptr);
}

// From [["x","-5.00"],["A","1"],["B"]] the price becomes "-5.00" and the list shows A with "1"; B
// gets the value " " and is left out by the list. Anything but an array is treated as an empty
// list.
void TLFWQDMingXiDetailVC::showTradeDetail(const Json& pairs)
{
    auto list = pairs.is_array() ? pairs : Json::array();
    if (!list.empty() && list[0].is_array() && list[0].size() >= 2)
        labPrice->setText(detailTextOf(list[0][1]));
    // The colour follows the text now in the label, so without a usable first pair the text
    // already there decides it.
    labPrice->setTextColor(walletValueIsNegative(labPrice->text()) ? ControlStyle::rgbColor(199, 0, 0)
                                                                   : ControlStyle::rgbColor(0, 153, 0));
    std::vector<std::string> titles;
    std::vector<std::string> contents;
    for (size_t i = 1; i < list.size(); ++i) {
        const auto& pair = list[i];
        // An entry that is not an array or has no title is skipped, which also keeps pair[0] below
        // within range.
        if (!pair.is_array() || pair.empty())
            continue;
        titles.push_back(detailTextOf(pair[0]));
        contents.push_back(pair.size() > 1 ? detailTextOf(pair[1]) : std::string(" "));
    }
    double widest = 0;
    for (const auto& title : titles)
        widest = std::max(widest, detailOneLineWidth(title, viewDetail->fontTitle, 18));
    // The widest title plus one point becomes the common edge. Titles whose row is later left out
    // for a blank value count towards it too.
    viewDetail->leftMInWidth = widest + 1;
    viewDetail->aryTitle = titles;
    viewDetail->aryContent = contents;
    viewDetail->setLabelList();
    // The heading depends on the titles, not on the amount: an empty list and a list with nothing
    // after the amount both end in the toast.
    if (!titles.empty())
        labTitle->setText("交易金额");
    else
        showToastWithView(view(), std::string("数据异常，请重试"));
}
