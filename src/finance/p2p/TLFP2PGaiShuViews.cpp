#include "src/finance/p2p/TLFP2PGaiShuViews.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/p2p/TLMP2PGaiShuModel.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <limits>

TULO_REGISTER_CLASS(TLFP2PGaiShuHeadView)
TULO_REGISTER_CLASS(TLFP2PGaiShuFooterView)
TULO_REGISTER_CLASS(TLFP2PGaiShuCell)
TULO_REGISTER_CLASS(TLFP2PGaiShuTeShuCell)

namespace {

Ref<UIColor> p2pActionRed() { return ControlStyle::rgbColor(239, 48, 48); }
Ref<UIColor> p2pGreyButton() { return ControlStyle::rgbColor(210, 210, 210); }
Ref<UIColor> p2pDarkText() { return ControlStyle::rgbColor(51, 51, 51); }
Ref<UIColor> p2pKeyGrey() { return ControlStyle::rgbColor(153, 153, 153); }

// "%@ %@" of a figure: white, bold 12 points, the number's characters bold in `numberSize`.
void p2pShowHeadFigure(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, double numberSize)
{
    auto text = value + " " + unit;
    label->setText(text);
    label->setTextColor(
        UIColor::whiteColor(), UIFont::boldSystemFontOfSize(12), NSRange { 0, Text::utf16Length(text) });
    label->setTextColor(
        UIColor::whiteColor(), UIFont::boldSystemFontOfSize(numberSize), NSRange { 0, Text::utf16Length(value) });
}

// A strip text in action red, its first `darkCount` characters in the dark text colour.
void p2pShowStripText(const Ref<TLBLabel>& label, const std::string& text, size_t darkCount)
{
    label->setText(text);
    label->setTextColor(p2pActionRed(), UIFont::systemFontOfSize(14), NSRange { 0, Text::utf16Length(text) });
    label->setTextColor(p2pDarkText(), nullptr, NSRange { 0, std::min(darkCount, Text::utf16Length(text)) });
}

CGSize p2pMeasured(const std::string& text, const Ref<UIFont>& font, CGSize constraint)
{
    return TLBUITools::getTextFrameWithText(text, font, constraint, NSLineBreakMode::ByWordWrapping);
}

// Seconds from a decimal text; 0 for anything else.
double p2pSecondsOf(const std::string& text)
{
    char* end = nullptr;
    auto value = std::strtod(text.c_str(), &end);
    return end && end != text.c_str() ? value : 0;
}

double p2pArrowWidth()
{
    auto arrow = UIImage::imageNamed("icon_jiantou_small.png");
    return arrow ? arrow->size().width : 7;
}

Ref<UIImageView> p2pMakeArrow(double rowHeight)
{
    auto arrow = UIImage::imageNamed("icon_jiantou_small.png");
    auto size = arrow ? arrow->size() : CGSize { 7, 12 };
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(
        CGRect { financeScreenWidth() - size.width - 10, (rowHeight - size.height) / 2, size.width, size.height });
    view->setImage(arrow);
    return view;
}

}

// MARK: - Head

void TLFP2PGaiShuHeadView::initHeadView()
{
    setBackgroundColor(ControlStyle::rgbColor(235, 69, 69));
    auto caption = [this](const std::string& text) {
        auto label = TLBLabel::getWithFrame(CGRect {}, text, UIColor::whiteColor(), UIFont::systemFontOfSize(13));
        addSubview(label);
        return label;
    };
    labShouYiLv = caption("年化收益率");
    labKeTouJinE = caption("");
    labQiXian = caption("理财期限");
    labShouYiLvValue = caption("");
    labKeTouJinEValue = caption("");
    labQiXianValue = caption("");
    viewP2PTag = std::make_shared<UIView>();
    viewP2PTag->initWithFrame(CGRect {});
    addSubview(viewP2PTag);
}

void TLFP2PGaiShuHeadView::initHeadViewWithFooter()
{
    auto width = frame().size.width;
    viewHeadFooter = std::make_shared<UIView>();
    viewHeadFooter->initWithFrame(CGRect { 0, 166, width, 45 });
    viewHeadFooter->setBackgroundColor(UIColor::whiteColor());
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, 44.5, width, 0.5 });
    viewLine->setBackgroundColor(p2pGreyButton());
    viewHeadFooter->addSubview(viewLine);
    labJinDu = TLBLabel::getWithFrame(CGRect { 25, (45 - 16) / 2.0, (width - 50) / 2, 16 });
    viewHeadFooter->addSubview(labJinDu);
    imgvLabelLine = std::make_shared<UIImageView>();
    imgvLabelLine->initWithFrame(CGRect { width * 2 / 5, (45 - 16) / 2.0, 0.5, 16 });
    imgvLabelLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    viewHeadFooter->addSubview(imgvLabelLine);
    labZongE = TLBLabel::getWithFrame(CGRect { width * 2 / 5 + 10, (45 - 16) / 2.0, (width - 50) / 2 + 25, 16 });
    labZongE->adjustsFontSizeToFitWidth = true;
    labZongE->minimumScaleFactor = 0.5;
    viewHeadFooter->addSubview(labZongE);
    addSubview(viewHeadFooter);
}

void TLFP2PGaiShuHeadView::setViewContent(const Ref<TLMP2PGaiShuModel>& model)
{
    if (!model)
        return;
    auto width = frame().size.width;
    auto captionFont = UIFont::systemFontOfSize(13);
    auto yieldSize = p2pMeasured("年化收益率", captionFont, CGSize { 200, 20 });
    labShouYiLv->setFrame(CGRect { 25, 15, yieldSize.width, yieldSize.height });
    p2pShowHeadFigure(labShouYiLvValue, model->packageRate, model->packageRateUnit, 35);
    labShouYiLvValue->setFrame(CGRect { 25, 15 + yieldSize.height + 8, width - 50, 36 });
    auto tagX = 25 + yieldSize.width + 15;
    viewP2PTag->setFrame(CGRect { tagX, 15, width - 25 - tagX, yieldSize.height });
    setPJTagViewWithArray(model->packageAttr);

    auto state = model->packageStat;
    bool open = state == "05" || state == "A1" || state == "B1" || state == "09";
    auto secondY = CGRectGetMaxY(labShouYiLvValue->frame()) + 15;
    auto columnWidth = (width - 50) / 2;
    labKeTouJinE->setText(open ? "可投金额" : "项目总额");
    labKeTouJinE->setFrame(CGRect { 25, secondY, columnWidth, yieldSize.height });
    p2pShowHeadFigure(labKeTouJinEValue, open ? model->leftAmount : model->packageIssueVal,
        open ? model->leftAmountUnit : model->packageIssueValUnit, 25);
    labKeTouJinEValue->setFrame(CGRect { 25, secondY + yieldSize.height + 8, columnWidth, 26 });
    labQiXian->setFrame(CGRect { 25 + columnWidth + 20, secondY, columnWidth - 20, yieldSize.height });
    p2pShowHeadFigure(labQiXianValue, model->packagePeriod, model->packagePeriodUnit, 25);
    labQiXianValue->setFrame(CGRect { 25 + columnWidth + 20, secondY + yieldSize.height + 8, columnWidth - 20, 26 });

    if (labJinDu && TLMP2PGaiShuModel::isSellingPhase(state)) {
        p2pShowStripText(labJinDu, "已投：" + model->soldPro + model->soldProUnit, 3);
        p2pShowStripText(labZongE, "项目总额：" + model->packageIssueVal + model->packageIssueValUnit, 5);
    }
}

void TLFP2PGaiShuHeadView::setPJTagViewWithArray(const Json& tags)
{
    auto old = viewP2PTag->subviews();
    for (const auto& tag : old)
        tag->removeFromSuperview();
    auto container = viewP2PTag->frame().size;
    double x = 0;
    auto font = UIFont::systemFontOfSize(10);
    size_t taken = 0;
    for (const auto& tag : JsonShape::arrayOrEmpty(tags)) {
        if (taken++ >= 2)
            break;
        auto text = tag.is_string() ? tag.get<std::string>() : std::string();
        if (text.empty())
            break;
        auto tagWidth = p2pMeasured(text, font, CGSize { 320, container.height }).width + 5;
        if (container.width - x <= tagWidth + 10)
            continue;
        auto label = TLBLabel::getWithFrame(
            CGRect { x, 0, tagWidth, container.height }, text, UIColor::whiteColor(), font, NSTextAlignment::Center);
        label->layer()->borderWidth = 0.5;
        label->layer()->borderColor = UIColor::whiteColor();
        viewP2PTag->addSubview(label);
        x += tagWidth + 10;
    }
}

void TLFP2PGaiShuHeadView::setPartContentValue(const Ref<TLMP2PGSTouZiModel>& check)
{
    if (!check)
        return;
    p2pShowHeadFigure(labKeTouJinEValue, check->leftAmount, check->leftAmountUnit, 25);
    if (labJinDu)
        p2pShowStripText(labJinDu, "已投：" + check->soldPro + check->soldProUnit, 3);
}

// MARK: - Footer

TLFP2PGaiShuFooterView::~TLFP2PGaiShuFooterView()
{
    if (timer)
        timer->stopTimer();
}

void TLFP2PGaiShuFooterView::initFooterViewWithTarget(const TLBControlAction& touZi)
{
    auto size = frame().size;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRect { 0, 0, size.width, size.height });
    background->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(background);
    btnTouZi = TLBButton::getWithFrame(CGRect { (size.width - 235) / 2, 9, 235, 35 }, touZi);
    btnTouZi->setTitle("立即投资", UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Disabled);
    btnTouZi->titleLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    btnTouZi->layer()->cornerRadius = 2;
    addSubview(btnTouZi);
    timer = std::make_shared<TLCTimer>();
    timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFP2PGaiShuFooterView>());
}

void TLFP2PGaiShuFooterView::showDisabled(const std::string& title)
{
    btnTouZi->setTitle(title, UIControlState::Disabled);
    btnTouZi->setEnabled(false);
    btnTouZi->setBackgroundColor(p2pGreyButton());
}

void TLFP2PGaiShuFooterView::setBtnState(
    const std::string& state, const std::string& serverTime, const std::string& format, const std::string& endTime)
{
    if (state == "05" || state == "A1") {
        btnTouZi->setTitle(state == "05" ? "立即投资" : "还有机会", UIControlState::Normal);
        btnTouZi->setEnabled(true);
        btnTouZi->setBackgroundColor(p2pActionRed());
        return;
    }
    if (state != "04") {
        static const std::pair<const char*, const char*> words[]
            = { { "06", "已投满" }, { "B1", "未满到期" }, { "07", "还款中" }, { "08", "已还款" }, { "03", "收益中" } };
        std::string title = "已结束";
        for (const auto& [code, text] : words)
            if (state == code)
                title = text;
        showDisabled(title);
        return;
    }
    showDisabled("即将开始 " + TLComUtil::dateFromTimeinv(p2pSecondsOf(endTime), TLE_TimeShowType::Clock));
    if (serverTime.empty())
        return;
    strEndTime = endTime;
    timer->removeAllBeginTimes();
    // A server time that does not read counts from the reply's arrival rather than never moving.
    NSDateFormatter reader;
    reader.setDateFormat(format);
    auto begin = serverTime;
    if (!reader.dateFromString(serverTime))
        begin = reader.stringFromDate(NSDate::date());
    timer->addBeginTime(begin, format);
    timer->startTimer();
}

void TLFP2PGaiShuFooterView::setBtnState(const std::string& state) { setBtnState(state, "", "", ""); }

void TLFP2PGaiShuFooterView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    if (elapsedSeconds.empty() || strEndTime.empty())
        return;
    auto text = timer->timeHas(p2pSecondsOf(strEndTime), 0);
    if (text != "00:00:00") {
        btnTouZi->setTitle("即将开始 " + text, UIControlState::Disabled);
        return;
    }
    btnTouZi->setEnabled(true);
    btnTouZi->setBackgroundColor(ControlStyle::rgbColor(255, 0, 0));
    btnTouZi->setTitle("立即投资", UIControlState::Normal);
    timer->stopTimer();
}

// MARK: - Rows

void TLFP2PGaiShuCell::initCellContent()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    labCellKey = TLBLabel::getWithFrame(CGRect {}, "", p2pKeyGrey(), UIFont::systemFontOfSize(13));
    labCellValue = TLBLabel::getWithFrame(
        CGRect {}, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    contentView()->addSubview(labCellKey);
    contentView()->addSubview(labCellValue);
}

double TLFP2PGaiShuCell::getCellHeight(const std::string& value)
{
    auto width = (financeScreenWidth() - 30) * 3.2 / 5;
    auto lines = TLBUITools::getTextAllRowWithText(value.empty() ? "--" : value, UIFont::systemFontOfSize(13),
        CGSize { width, std::numeric_limits<float>::max() }, NSLineBreakMode::ByWordWrapping);
    return lines <= 1 ? 44 : 54;
}

std::vector<std::pair<std::string, std::string>> TLFP2PGaiShuCell::facts(const TLMP2PGaiShuModel& model)
{
    std::vector<std::pair<std::string, std::string>> rows { { "产品名称", model.packageNm },
        { "购买时间", model.buyTime }, { "计息时间", model.rateStartTm }, { "还款方式", model.returnType } };
    if (!model.agencyName.empty())
        rows.emplace_back("担保机构", model.agencyName);
    if (!model.securityMode.empty())
        rows.emplace_back("保障方式", model.securityMode);
    return rows;
}

std::pair<std::string, std::string> TLFP2PGaiShuCell::afterSaleRow(const TLMP2PGaiShuModel& model, long row)
{
    if (row == 0)
        return { "购买人数", model.buyCount.empty() ? std::string() : model.buyCount + "人次" };
    return { "应还款本息", model.totalAmount + model.totalAmountUnit };
}

void TLFP2PGaiShuCell::show(const std::pair<std::string, std::string>& row)
{
    auto width = financeScreenWidth();
    auto value = row.second.empty() ? std::string("--") : row.second;
    bool oneLine = getCellHeight(value) == 44;
    double height = oneLine ? 44 : 54;
    auto valueWidth = (width - 30) * 3.2 / 5;
    labCellKey->setText(row.first);
    labCellKey->setFrame(CGRect { 15, 0, (width - 30) * 1.8 / 5, height });
    labCellValue->setFont(UIFont::systemFontOfSize(oneLine ? 13 : 12));
    labCellValue->numberOfLines = oneLine ? 1 : 2;
    labCellValue->setText(value);
    labCellValue->setFrame(CGRect { width - 15 - valueWidth, 0, valueWidth, height });
}

void TLFP2PGaiShuCell::setCellValue(const Ref<TLMP2PGaiShuModel>& model)
{
    if (!model || !indexPath())
        return;
    auto rows = facts(*model);
    auto row = static_cast<size_t>(std::max(0L, indexPath()->row()));
    if (row < rows.size())
        show(rows[row]);
}

void TLFP2PGaiShuCell::setCellContent(const Ref<TLMP2PGaiShuModel>& model)
{
    if (!model || !indexPath())
        return;
    if (!TLMP2PGaiShuModel::isSellingPhase(model->packageStat) && indexPath()->section() == 2) {
        show(afterSaleRow(*model, indexPath()->row()));
        return;
    }
    setCellValue(model);
}

void TLFP2PGaiShuTeShuCell::initCellContent()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    auto width = financeScreenWidth();
    labCellKey = TLBLabel::getWithFrame(
        CGRect { 15, 0, (width - 30) / 2, 44 }, "", p2pKeyGrey(), UIFont::systemFontOfSize(13));
    labCellValue = TLBLabel::getWithFrame(CGRect { 15 + (width - 30) / 2, 0, (width - 30) / 2 - p2pArrowWidth(), 44 },
        "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    imgvMore = p2pMakeArrow(44);
    contentView()->addSubview(labCellKey);
    contentView()->addSubview(labCellValue);
    contentView()->addSubview(imgvMore);
}

void TLFP2PGaiShuTeShuCell::setCellContent(const std::string& caption, const std::string& value)
{
    labCellKey->setText(caption);
    labCellValue->setText(value);
}
