/*
 * Builds the goods page's row for the chosen attributes, measured and filled from the same record
 * and page model. The cell puts in a new summary view when the record offers something to choose
 * and a page model is set, and the quantity stepper otherwise. Height and text are worked out
 * apart, in viewHeightWithModel and handleData, and agree because both use the same helpers for
 * the text, its height and the conditions of the optional lines. The page model must be in place
 * before data is handed over, since it holds the choices.
 */
#include "src/product/TLFPTGDSelectedAttributeView.h"

#include "src/product/TLFPTGDShuLiangView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDSelectAttributeData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLFPTGDSelectedAttributeView)
TULO_REGISTER_CLASS(TLFPTGDSelectedAttributeCell)

namespace {

constexpr double chosenLeft = 45; // Points.
constexpr double chosenTop = 12;
// placeLine spells out the 5 and the 12 itself, so a new step has to be changed there too or the
// lines and the row height drift apart.
constexpr double chosenLineStep = 17; // 5 points of gap and a 12-point line.
constexpr double chosenQuantityHeight = 45;

std::string chosenAttributeText(const TLMPTGDModel& model)
{
    return model.strCurrentAttributeValue + " " + std::to_string(model.buyCount) + "个";
}

// Font and width must equal those of labAttribute_ in initWithFrame, else the text wraps at other
// places than measured here.
double chosenAttributeHeight(const std::string& text)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(13),
        CGSizeMake(ControlStyle::screenWidth() - 95, 10000), NSLineBreakMode::ByWordWrapping)
        .height;
}

bool chosenHasWarranty(const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model)
{
    return data.isHaveWarranty && model.modelSelectWarranty;
}

bool chosenHasSuits(const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model)
{
    return data.isHaveSuit && !model.marySelectSuitsIndex.empty();
}

// Asked by both handleData and heightWithModel, so the row is sized for the same view that is put
// in it. isHeYueJi counts here although it adds no line of its own.
bool chosenHasSomethingToChoose(const TLMPTGDSelectAttributeData& data)
{
    return data.isMultiSku || data.isHaveSuit || data.isHaveWarranty || data.isHeYueJi;
}

}

void TLFPTGDSelectedAttributeView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // The 95 is the 45 on the left plus 50 kept free on the right: on a 375-point screen the
    // labels run from 45 to 325 and the arrow starts at 356.
    double width = ControlStyle::screenWidth() - 95;
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    addSubview(TLBLabel::getWithFrame(CGRectMake(10, chosenTop, 35, 15), "已选", grey, UIFont::systemFontOfSize(13)));
    labAttribute_ = TLBLabel::getWithFrame(CGRectMake(chosenLeft, chosenTop, width, 15), "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13));
    labAttribute_->numberOfLines = 0;
    // The zero y of this label and the next two is provisional; placeLine sets it for the lines
    // that are shown, and the others keep an empty text.
    labSelectDesc_ = TLBLabel::getWithFrame(CGRectMake(chosenLeft, 0, width, 12), "", grey, UIFont::systemFontOfSize(12));
    labYanBao_ = TLBLabel::getWithFrame(
        CGRectMake(chosenLeft, 0, width, 12), "", ControlStyle::rgbColor(93, 155, 196), UIFont::systemFontOfSize(12));
    labSuit_ = TLBLabel::getWithFrame(
        CGRectMake(chosenLeft, 0, width, 12), "", ControlStyle::rgbColor(93, 155, 196), UIFont::systemFontOfSize(12));
    for (const auto& label : { labAttribute_, labSelectDesc_, labYanBao_, labSuit_ })
        addSubview(label);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(ControlStyle::screenWidth() - 19, chosenTop, 9, 14));
    arrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
    addSubview(arrow);
}

std::string TLFPTGDSelectedAttributeView::selectDescWithModel(
    const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model)
{
    bool suitOpen = data.isHaveSuit && model.marySelectSuitsIndex.empty();
    if (data.isHaveWarranty && !model.modelSelectWarranty)
        return suitOpen ? "可选延保，搭配购" : "可选延保";
    return suitOpen ? "可选搭配购" : "";
}

double TLFPTGDSelectedAttributeView::viewHeightWithModel(
    const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model)
{
    // A text 16 points high with a hint and a warranty line gives 12 + 16 + 17 + 17 + 12 = 74.
    double height = chosenAttributeHeight(chosenAttributeText(model)) + chosenTop;
    if (!selectDescWithModel(data, model).empty())
        height += chosenLineStep;
    if (chosenHasWarranty(data, model))
        height += chosenLineStep;
    if (chosenHasSuits(data, model))
        height += chosenLineStep;
    return height + chosenTop;
}

void TLFPTGDSelectedAttributeView::handleData(const TLMPTGDSelectAttributeData& data)
{
    if (!modelPTGD)
        return;
    const auto& model = *modelPTGD;
    auto text = chosenAttributeText(model);
    auto frame = labAttribute_->frame();
    labAttribute_->setText(text);
    labAttribute_->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, chosenAttributeHeight(text)));
    double y = CGRectGetMaxY(labAttribute_->frame());
    // Each call moves y down one step, so the call order is the order on screen and a skipped line
    // leaves no gap. With the text ending at 28, the first line sits at 33 and the next at 50.
    auto placeLine = [&](const Ref<TLBLabel>& label, const std::string& line) {
        auto lineFrame = label->frame();
        label->setText(line);
        label->setFrame(CGRectMake(lineFrame.origin.x, y + 5, lineFrame.size.width, 12));
        y += chosenLineStep;
    };
    auto hint = selectDescWithModel(data, model);
    if (!hint.empty())
        placeLine(labSelectDesc_, hint);
    if (chosenHasWarranty(data, model))
        placeLine(labYanBao_, model.modelSelectWarranty->displayName + " " + model.modelSelectWarranty->price);
    if (chosenHasSuits(data, model)) {
        auto count = std::to_string(model.marySelectSuitsIndex.size());
        // NaN is ruled out before the comparison; without a positive saving the line gives the
        // count alone.
        bool saves = !model.fltSuitSavePrice.isNaN() && model.fltSuitSavePrice.compare(Decimal::zero()) > 0;
        placeLine(labSuit_, saves ? "搭配购" + count + "件 已省￥" + model.suitSavePriceText() : "搭配购" + count + "件");
    }
}

void TLFPTGDSelectedAttributeCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    // The loop walks a copy, because each removal shortens the parent's own list.
    for (const auto& subview : std::vector<Ref<UIView>>(contentView()->subviews()))
        subview->removeFromSuperview();
    auto record = std::dynamic_pointer_cast<TLMPTGDSelectAttributeData>(data);
    if (!record)
        return;
    double width = ControlStyle::screenWidth();
    if (chosenHasSomethingToChoose(*record) && modelPTGD) {
        auto view = std::make_shared<TLFPTGDSelectedAttributeView>();
        view->initWithFrame(
            CGRectMake(0, 0, width, TLFPTGDSelectedAttributeView::viewHeightWithModel(*record, *modelPTGD)));
        // Has to come before handleData, which returns at once without a model.
        view->modelPTGD = modelPTGD;
        view->handleData(*record);
        contentView()->addSubview(view);
        return;
    }
    auto quantity = std::make_shared<TLFPTGDShuLiangView>();
    quantity->initWithFrame(CGRectMake(0, 0, width, chosenQuantityHeight));
    // The model comes first: it brings the count that setStockNum then limits and draws.
    quantity->setModelPTGD(modelPTGD);
    quantity->setStockNum(record->intStockNum, record->strStockNumDesc, record->intGoodsMaxCount);
    contentView()->addSubview(quantity);
}

double TLFPTGDSelectedAttributeCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    fltCellHeight = heightWithModel(data, modelPTGD);
    return fltCellHeight;
}

double TLFPTGDSelectedAttributeCell::heightWithModel(const Ref<NSObject>& data, const Ref<TLMPTGDModel>& page)
{
    auto record = std::dynamic_pointer_cast<TLMPTGDSelectAttributeData>(data);
    // A record of another type or a missing page gets the stepper's 45 points.
    return record && chosenHasSomethingToChoose(*record) && page
        ? TLFPTGDSelectedAttributeView::viewHeightWithModel(*record, *page)
        : chosenQuantityHeight;
}
