/*
 * Lists promotions in a table that is its own data source and delegate, either plain (type 0) or
 * with choice marks (type 1). The model and the type together pick the promotions, so the type has
 * to be set before the model. Row heights come from a separate measuring cell that runs the same
 * layout as the visible rows, and they are cached until the next model arrives. A tap on a mark
 * travels from the cell's block to the list's block and on to the list's owner.
 */
#include "src/cart/views/TLCSCHomePromView.h"

#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <limits>

TULO_REGISTER_CLASS(TLCSCHomePromViewCell)
TULO_REGISTER_CLASS(TLCSCHomePromView)

Ref<TLCSCHomePromViewCell> TLCSCHomePromViewCell::scHomePromViewCellInTableView(
    UITableView& tableView, long promViewType)
{
    auto cell
        = std::dynamic_pointer_cast<TLCSCHomePromViewCell>(tableView.dequeueReusableCellWithIdentifier(identifier()));
    if (!cell) {
        cell = std::make_shared<TLCSCHomePromViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier());
        cell->setIsDivider(false);
    }
    cell->enumPromViewType = promViewType;
    return cell;
}

void TLCSCHomePromViewCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    // The button and both labels start with empty frames; setDictModel places them for each
    // promotion.
    btnChoice = TLBButton::getWithFrame(
        CGRect {}, TLBControlAction { self<TLCSCHomePromViewCell>(), &TLCSCHomePromViewCell::btnClickSelectedProm });
    imgvChoice = TLBImageView::getWithFrame(CGRectMake(10, 14, 16, 16));
    btnChoice->addSubview(imgvChoice);
    labTitle = TLBLabel::getWithFrame(
        CGRect {}, "", UIColor::whiteColor(), CartViewSupport::cartFont(12), NSTextAlignment::Center);
    labTitle->setBackgroundColor(CartViewSupport::cartHex("#ef3030"));
    labTitle->layer()->cornerRadius = 2;
    labTitle->layer()->masksToBounds = true;
    labContent
        = TLBLabel::getWithFrame(CGRect {}, "", CartViewSupport::cartRGB(51, 51, 51), CartViewSupport::cartFont(13));
    labContent->numberOfLines = 0;
    for (const Ref<UIView>& view : { Ref<UIView>(labTitle), Ref<UIView>(labContent), Ref<UIView>(btnChoice) })
        contentView()->addSubview(view);
}

// Reads enumPromViewType, intIndex and intDataSource, so configure has to run first. Otherwise a
// reused cell would be laid out for its former row.
void TLCSCHomePromViewCell::setDictModel(const Json& promotion)
{
    using namespace CartViewSupport;
    _dictModel = promotion;
    double width = cartScreenWidth();
    bool isChoiceList = enumPromViewType == 1;
    // intIndex counts from 1. The first row gets about 7 points more space on top than the others.
    bool isFirstRow = intIndex <= 1;
    auto label = JsonField::text(promotion, "promLabel");
    auto description = JsonField::text(promotion, "promDesc");
    bool selected = JsonField::text(promotion, "selected") == "Y";

    btnChoice->setHidden(!isChoiceList);
    // Set in both directions, as a reused cell may still carry the former row's choice. A plain
    // list never has a selected button.
    btnChoice->setSelected(isChoiceList && selected);
    imgvChoice->setFrame(CGRectMake(10, isFirstRow ? 14 : 7, 16, 16));
    imgvChoice->setImage(UIImage::imageNamed(btnChoice->isSelected() ? "xuanzhong" : "weixuanzhong"));

    double titleX = isChoiceList ? 40 : 10;
    double titleY = isFirstRow ? 15 : 8;
    // The height limit of 16 keeps the tag to a single line, and the extra 6 points pad its text:
    // a label 24 wide gives a tag of 30.
    double titleWidth = TLBUITools::getTextFrameWithText(label, cartFont(12),
                            CGSize { std::numeric_limits<float>::max(), 16 }, NSLineBreakMode::ByCharWrapping)
                            .width
        + 6;
    double gap = 10;
    bool isNoPromotion = label == TLFSCGoodsPlugModel::noPromotionLabel;
    if (isNoPromotion) {
        // No tag: the description starts where the tag would.
        label.clear();
        // Without a tag the description of a choice row starts at 40.01; with a 30-point tag it
        // starts at 40 + 30 + 10 = 80.
        titleWidth = 0.01;
        gap = 0;
    }
    labTitle->setHidden(isNoPromotion);
    labTitle->setText(label);
    labTitle->setFrame(CGRectMake(titleX, titleY, titleWidth, 14));

    // Leaves the right edge free for the 53-point show-all button of the enclosing cell. At width
    // 320 with a 30-point tag, a plain description runs from 50 to 267, just where that button
    // begins; in a choice list it runs from 80 to 265.
    double contentWidth = isChoiceList ? width - titleWidth - 22 - 53 - 30 : width - titleWidth - 53 - 20;
    labContent->setText(description);
    // Uses the same font, width and wrapping as the label, so the height fits all of its lines.
    auto size = TLBUITools::getTextFrameWithText(description, cartFont(13),
        CGSize { contentWidth, std::numeric_limits<float>::max() }, NSLineBreakMode::ByCharWrapping);
    labContent->setFrame(CGRectMake(titleX + titleWidth + gap, titleY, contentWidth, size.height));
    // The last row gets 15 points below, the others 7. A sole row with a 16-point text is 15 + 16
    // + 15 = 46 high. The button takes this full height, so the whole left strip of 30 points can
    // be tapped.
    double height = cartBottomOf(labContent->frame()) + (intIndex == intDataSource ? 15 : 7);
    btnChoice->setFrame(CGRectMake(0, 0, 30, height));
}

// Overwrites the content of the cell it is called on, which is why the list measures with a cell
// of its own. The sum has to stay equal to the button height in setDictModel.
double TLCSCHomePromViewCell::calculateHeigthWithData(const Json& promotion)
{
    setDictModel(promotion);
    return CartViewSupport::cartBottomOf(labContent->frame()) + (intIndex == intDataSource ? 15 : 7);
}

void TLCSCHomePromViewCell::btnClickSelectedProm(UIControl&)
{
    // The handler may reload the table and release this cell while the event is still running.
    auto protectedSelf = self<TLCSCHomePromViewCell>();
    if (!blockBtnClickSelectedProm)
        return;
    // The promotion already chosen raises the event as well; the cart screen decides.
    Json params = { { "promotionId", JsonField::text(_dictModel, "promId") } };
    blockBtnClickSelectedProm(params);
}

Ref<TLCSCHomePromView> TLCSCHomePromView::scHomePromViewWithType(long promViewType)
{
    auto list = std::make_shared<TLCSCHomePromView>();
    list->initWithFrame(CGRect {}, UITableViewStyle::Plain);
    list->enumPromViewType = promViewType;
    // Rows themselves cannot be selected; a choice is made only through the button in the cell.
    list->allowsSelection = false;
    list->setClipsToBounds(true);
    list->alwaysBounceVertical = false;
    list->bounces = false;
    list->setBackgroundColor(UIColor::clearColor());
    list->setDataSource(std::static_pointer_cast<UITableViewDataSource>(list));
    list->setDelegate(std::static_pointer_cast<UITableViewDelegate>(list));
    return list;
}

void TLCSCHomePromView::setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model)
{
    _modelGoodsPlug = model;
    // Heights are stored by position alone, so old ones would be applied to the new promotions.
    dictCacheForCell.clear();
    if (model) {
        // A category row takes its list whatever the view type; for a shop row the type decides
        // between plain and choosable promotions.
        if (model->enumModelType == TLFSCGoodsPlugModel::categoryPromotionRow)
            aryData = model->aryPinLeiProm();
        else if (model->enumModelType == TLFSCGoodsPlugModel::shopPromotionRow && enumPromViewType == 0)
            aryData = model->isTuloProm ? model->aryDianPuProm : model->aryDianPuManZengProm();
        else if (model->enumModelType == TLFSCGoodsPlugModel::shopPromotionRow && enumPromViewType == 1)
            aryData = model->aryDianPuSelectProm;
    }
    reloadData();
}

long TLCSCHomePromView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return aryData.is_array() ? static_cast<long>(aryData.size()) : 0;
}

void TLCSCHomePromView::configure(TLCSCHomePromViewCell& cell, long row)
{
    cell.enumPromViewType = enumPromViewType;
    cell.intIndex = static_cast<unsigned long>(row + 1);
    cell.intDataSource = aryData.is_array() ? aryData.size() : 0;
    cell.enumModelType = _modelGoodsPlug ? _modelGoodsPlug->enumModelType : 0;
    // The table holds the cell and the cell holds this block, so a strong reference back would
    // form a cycle.
    std::weak_ptr<TLCSCHomePromView> weakSelf = self<TLCSCHomePromView>();
    cell.blockBtnClickSelectedProm = [weakSelf](const Json& params) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockBtnClickSelectedProm)
            strongSelf->blockBtnClickSelectedProm(params);
    };
}

Ref<UITableViewCell> TLCSCHomePromView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = TLCSCHomePromViewCell::scHomePromViewCellInTableView(table, enumPromViewType);
    // Has to come before setDictModel, which uses the row number and row count set here for its
    // margins.
    configure(*cell, indexPath.row());
    cell->setDictModel(aryData.at(static_cast<size_t>(indexPath.row())));
    return cell;
}

std::optional<CGFloat> TLCSCHomePromView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    char key[48];
    // Section and row are joined without a separator, so row 12 of section 0 becomes "012". Such
    // keys are unique only within one section, and calculateHeigth uses section 0. Two 64-bit
    // numbers take at most 40 characters, so the buffer holds them.
    std::snprintf(key, sizeof key, "%ld%ld", indexPath.section(), indexPath.row());
    auto cached = dictCacheForCell.find(key);
    if (cached == dictCacheForCell.end()) {
        // Made once and kept for later rows; it is never added to the table.
        if (!_measuringCell) {
            _measuringCell = std::make_shared<TLCSCHomePromViewCell>();
            _measuringCell->initWithStyle(UITableViewCellStyle::Default, TLCSCHomePromViewCell::identifier());
            _measuringCell->setIsDivider(false);
        }
        configure(*_measuringCell, indexPath.row());
        double height = _measuringCell->calculateHeigthWithData(aryData.at(static_cast<size_t>(indexPath.row())));
        cached = dictCacheForCell.emplace(key, height).first;
    }
    // Rounded to float on the way out, so the table and calculateHeigth work with the same value.
    return static_cast<CGFloat>(static_cast<float>(cached->second));
}

// Adds up the same heights the table is given, which also fills the cache before the table asks.
// An empty list gives 0.
double TLCSCHomePromView::calculateHeigth()
{
    double height = 0;
    long rows = tableViewNumberOfRowsInSection(*this, 0);
    for (long row = 0; row < rows; ++row)
        height += tableViewHeightForRowAtIndexPath(*this, NSIndexPath::indexPathForRow(row, 0)).value_or(0);
    return height;
}
