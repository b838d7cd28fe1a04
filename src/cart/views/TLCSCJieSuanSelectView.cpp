/*
 * Lists the available checkouts, one row each with a shop name, a count and total line and a
 * button. setAryData does the work up front: it builds and measures each summary, stores text and
 * height in the record and the row height in aryHeight, then reloads the table. The table
 * callbacks only look these results up, so a record has to pass through setAryData before a cell
 * shows it. A button tap runs from the cell's block to the view's block and carries nothing but
 * isHaiWaiGou.
 */
#include "src/cart/views/TLCSCJieSuanSelectView.h"

#include "src/cart/views/CartViewSupport.h"
#include "src/cart/views/TLMSCJieSuanSelectModel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <limits>

TULO_REGISTER_CLASS(TLCSCJieSuanSelectCell)
TULO_REGISTER_CLASS(TLCSCJieSuanSelectView)

using namespace CartViewSupport;

Ref<TLCSCJieSuanSelectCell> TLCSCJieSuanSelectCell::scJieSuanSelectCell(UITableView& tableView)
{
    auto cell = reusableCell<TLCSCJieSuanSelectCell>(tableView, identifier());
    cell->isFirstCellFltX0 = false;
    return cell;
}

void TLCSCJieSuanSelectCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    setIsDivider(false);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Has no size yet: its position depends on the summary's height and is set together with the
    // model.
    imgvBottomDivider = TLBImageView::getWithFrame(CGRect {});
    auto divider = UIImage::imageNamed("divider");
    imgvBottomDivider->setImage(divider ? divider->resizableImageWithCapInsets(UIEdgeInsets { 1, 2, 0, 2 }) : nullptr);
    contentView()->addSubview(imgvBottomDivider);
}

Ref<TLBImageView> TLCSCJieSuanSelectCell::imgvGoonIcon()
{
    if (!_imgvGoonIcon) {
        _imgvGoonIcon = TLBImageView::getWithFrame(CGRectMake(15, 15, 57, 14));
        _imgvGoonIcon->setImage(UIImage::imageNamed("biaoqian"));
        contentView()->addSubview(_imgvGoonIcon);
    }
    return _imgvGoonIcon;
}

Ref<TLBLabel> TLCSCJieSuanSelectCell::labShopName()
{
    if (!_labShopName) {
        _labShopName = TLBLabel::getWithFrame(
            CGRectMake(15, 15, cartScreenWidth() - 100, 15), "", cartHex("#333333"), cartFont(15));
        contentView()->addSubview(_labShopName);
    }
    return _labShopName;
}

Ref<TLBLabel> TLCSCJieSuanSelectCell::labHeJi()
{
    if (!_labHeJi) {
        _labHeJi = TLBLabel::getWithFrame(CGRectMake(15, 38, cartScreenWidth() - 100, 0));
        // 0 lifts the line limit, so a summary that wraps is shown in full at the height measured
        // for it.
        _labHeJi->numberOfLines = 0;
        contentView()->addSubview(_labHeJi);
    }
    return _labHeJi;
}

Ref<TLBButton> TLCSCJieSuanSelectCell::btnJieSuan()
{
    if (!_btnJieSuan) {
        // The top stays 0 only until setModelJieSuan centres the button in its row.
        _btnJieSuan = TLBButton::getWithFrame(CGRectMake(cartScreenWidth() - 70, 0, 55, 25),
            TLBControlAction { self<TLCSCJieSuanSelectCell>(), &TLCSCJieSuanSelectCell::btnJieSuanClicked });
        _btnJieSuan->setTitle("去结算", UIControlState::Normal);
        _btnJieSuan->setTitleColor(cartHex("#EF1C1C"), UIControlState::Normal);
        _btnJieSuan->setTitleColor(cartHex("#C1C1C1"), UIControlState::Disabled);
        _btnJieSuan->titleLabel()->setFont(cartFont(14));
        _btnJieSuan->layer()->cornerRadius = 2;
        _btnJieSuan->layer()->masksToBounds = true;
        _btnJieSuan->layer()->borderWidth = cartHairline();
        _btnJieSuan->layer()->borderColor = cartHex("#EF3030");
        contentView()->addSubview(_btnJieSuan);
    }
    return _btnJieSuan;
}

// The cell may have shown another record before, so both branches at the end set the icon's
// visibility and the name's frame.
void TLCSCJieSuanSelectCell::setModelJieSuan(const Ref<TLMSCJieSuanSelectModel>& model)
{
    _modelJieSuan = model;
    if (!model)
        return;
    double width = cartScreenWidth();
    double h = model->fltHeJiHeight;
    labShopName()->setText(model->strShopName);
    // Both rows' buttons read "去结算": the label names the row's goods for assistive touch.
    btnJieSuan()->accessibilityLabel = "去结算" + model->strShopName;
    labHeJi()->setAttributedText(model->attrStrHeJi);
    // The width has to equal the one used for measuring in setAryData, or the text would wrap
    // differently from what h allows.
    labHeJi()->setFrame(CGRectMake(15, 38, width - 100, h));
    // Centres the button in the row: for h = 16 the row is 69 high and the button's top is (69 -
    // 25) / 2 = 22.
    btnJieSuan()->setFrame(CGRectMake(width - 70, (h + 53 - 25) / 2, 55, 25));
    imgvBottomDivider->setFrame(CGRectMake(15, h + 53, width - 15, cartHairline()));
    contentView()->bringSubviewToFront(imgvBottomDivider);
    if (model->isHaiWaiGou) {
        imgvGoonIcon()->setHidden(false);
        // Both layouts end at the same x, 15 points before the button: at a width of 375, 68 + 222
        // and 15 + 275 both give 290, and the button starts at 305.
        labShopName()->setFrame(CGRectMake(68, 15, width - 153, 15));
    } else {
        // Tests the field itself, as the accessor would create the icon merely to hide it.
        if (_imgvGoonIcon)
            _imgvGoonIcon->setHidden(true);
        labShopName()->setFrame(CGRectMake(15, 15, width - 100, 15));
    }
}

void TLCSCJieSuanSelectCell::btnJieSuanClicked(UIControl&)
{
    // The block may lead to a reload or removal of the table, so the cell keeps itself alive until
    // the call returns.
    auto protectedSelf = self<TLCSCJieSuanSelectCell>();
    if (blockJieSuanBtnClick && _modelJieSuan)
        blockJieSuanBtnClick(_modelJieSuan->isHaiWaiGou);
}

Ref<TLCSCJieSuanSelectView> TLCSCJieSuanSelectView::scJieSuanSelectView()
{
    return TLBView::getWithFrame<TLCSCJieSuanSelectView>(CGRectMake(0, 0, cartScreenWidth(), cartScreenHeight() / 2));
}

void TLCSCJieSuanSelectView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setupSubViews();
}

void TLCSCJieSuanSelectView::setupSubViews()
{
    // Sized from the screen, not from the frame given to initWithFrame, so a view made with
    // another frame still gets a table of half the screen.
    jsTView = TLBTableView::getWithFrame(CGRectMake(0, 0, cartScreenWidth(), cartScreenHeight() / 2),
        self<TLCSCJieSuanSelectView>(), UITableViewStyle::Plain);
    jsTView->allowsSelection = false;
    jsTView->setBackgroundColor(UIColor::whiteColor());
    jsTView->backgroundView = nullptr;
    jsTView->showsVerticalScrollIndicator = false;
    jsTView->separatorColor = UIColor::clearColor();
    addSubview(jsTView);
}

// The vector holds shared references, so the summary text and height are written into the caller's
// own records.
void TLCSCJieSuanSelectView::setAryData(const std::vector<Ref<TLMSCJieSuanSelectModel>>& records)
{
    _aryData = records;
    aryHeight.clear();
    double width = cartScreenWidth();
    for (auto& record : _aryData) {
        if (!record) {
            // A null record still gets an entry, because heights are looked up by row and a gap
            // would shift the later ones. 53 is the height of a row with an empty summary.
            aryHeight.push_back(53);
            continue;
        }
        auto font = cartFont(13);
        auto run = [&](const std::string& text, const char* colour) {
            return NSAttributedString::create(text,
                { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(cartHex(colour)) } });
        };
        std::string count = "共 " + record->strCount + " 件,合计:";
        std::string amount = "¥" + TLBMoneyCompute::twoPlaces(record->strAmount);
        auto summary = NSMutableAttributedString::create("");
        summary->appendAttributedString(*run(count, "#333333"));
        summary->appendAttributedString(*run(amount, "#EF3030"));
        // The plain text is what gets measured, so it has to hold the same characters as the
        // coloured summary, the tax part included.
        std::string plain = count + amount;
        // Tests whether a tax is present, not its value, so a tax of 0 is printed too.
        if (record->strGuanShui) {
            std::string tax = "  (含税费金额¥" + TLBMoneyCompute::twoPlaces(*record->strGuanShui) + ")";
            summary->appendAttributedString(*run(tax, "#999999"));
            plain += tax;
        }
        record->attrStrHeJi = summary;
        record->fltHeJiHeight = TLBUITools::getTextFrameWithText(
            plain, font, CGSize { width - 100, std::numeric_limits<float>::max() }, NSLineBreakMode::ByCharWrapping)
                                    .height;
        // 38 points above the summary and 15 below it make the 53: a summary 16 high gives a row
        // of 69.
        aryHeight.push_back(record->fltHeJiHeight + 53);
    }
    // Comes last, because the reload makes the table ask for the rows and heights prepared above.
    jsTView->reloadData();
}

long TLCSCJieSuanSelectView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(_aryData.size());
}

Ref<UITableViewCell> TLCSCJieSuanSelectView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = TLCSCJieSuanSelectCell::scJieSuanSelectCell(table);
    cell->setModelJieSuan(_aryData.at(static_cast<size_t>(indexPath.row())));
    // The view holds the table and the table its cells, so a strong capture would close a cycle.
    // The view's own block is looked up at the tap and may therefore be set after the cells are
    // made.
    std::weak_ptr<TLCSCJieSuanSelectView> weakSelf = self<TLCSCJieSuanSelectView>();
    cell->blockJieSuanBtnClick = [weakSelf](bool isHaiWaiGou) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockJieSuanBtnClick)
            strongSelf->blockJieSuanBtnClick(isHaiWaiGou);
    };
    return cell;
}

std::optional<CGFloat> TLCSCJieSuanSelectView::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // setAryData adds one height for each record, so the 0 is reached only for a row outside the
    // list.
    return row < aryHeight.size() ? aryHeight[row] : 0;
}
