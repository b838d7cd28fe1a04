/*
 * Builds a sheet with a product header, a scrolling SKU picker and a deposit button, and passes
 * the user's choices to the screen that owns it. initWithSuperVC makes the header; a detail then
 * fills it and hands its SKU data to setMdicSku, which creates the main area on first use and a
 * new picker on each call. The picker reports to skuChosen, which notifies the screen by selector
 * and keeps the name of the attribute still to choose. The deposit button reads that name to
 * decide whether to ask for a choice or go on to the screen.
 */
#include "src/finance/qianhe/TLCQHPopView.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCQHPopView)

void TLCQHPopView::initWithSuperVC(const Ref<NSObject>& vc)
{
    init();
    vcSuper = vc;
    auto width = ControlStyle::screenWidth();
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRect { 0, 0, width, 88 });
    top->setBackgroundColor(UIColor::whiteColor());
    imgIcon = TLBImageView::getWithFrame(CGRect { 15, 15, 58, 58 });
    imgIcon->layer()->borderWidth = 1;
    imgIcon->layer()->borderColor = ControlStyle::rgbColor(190, 190, 190);
    top->addSubview(imgIcon);
    // The icon ends at 73, so the texts start at 83; on a 320-point screen the title is 177 points
    // wide.
    auto x = CGRectGetMaxX(imgIcon->frame()) + 10;
    labTitle = TLBLabel::getWithFrame(
        CGRect { x, 15, width - 60 - x, 30 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    labTitle->numberOfLines = 2;
    top->addSubview(labTitle);
    labPrice = TLBLabel::getWithFrame(
        CGRect { x, 58, width - 15 - x, 15 }, "", ControlStyle::rgbColor(52, 52, 52), UIFont::systemFontOfSize(14));
    top->addSubview(labPrice);
    initTopViewWithView(top);
    initRightBtnWithImage(UIImage::imageNamed("ZXKF_guanbi_zuijinliulan"));
}

void TLCQHPopView::setModQHGoodInf(const Ref<TLMQHDetail>& detail)
{
    modQHGoodInf = detail;
    if (detail) {
        auto icon = qianHeFirstImage(detail->mainProImages);
        // Without an image address the icon shown so far stays.
        if (!icon.empty())
            imgIcon->setImageURL(icon);
        labTitle->setText(detail->proDesc);
        labTitle->sizeToFit();
        auto frame = labTitle->frame();
        // sizeToFit may change the width as well as the height, so the original width is put back
        // and only the fitted height is kept.
        frame.size.width = ControlStyle::screenWidth() - 60 - CGRectGetMaxX(imgIcon->frame()) - 10;
        labTitle->setFrame(frame);
        Json dictionary = Json::object();
        // Null lists are left out of the dictionary instead of being passed on as null entries;
        // skuID is always set.
        if (!detail->salesPropertyList.is_null())
            dictionary["salesPropertyList"] = detail->salesPropertyList;
        if (!detail->skuList.is_null())
            dictionary["skuList"] = detail->skuList;
        dictionary["skuID"] = detail->skuId;
        setMdicSku(dictionary);
    }
    // Has to come after setMdicSku, whose first call creates the button. While there is no button
    // yet, a missing detail hides the sheet.
    if (btnQHBuy)
        qianHeSetDepositState(*this, *btnQHBuy, detail);
    else if (!detail)
        setHidden(true);
}

void TLCQHPopView::setStrPrice(const std::string& price)
{
    strPrice = price;
    auto text = "需存放金额：" + price;
    labPrice->setText(text);
    labPrice->setTextColor(ControlStyle::rgbColor(243, 45, 39));
    // NSRange counts UTF-16 units, not bytes. For "100.00" the text has 12 units and the price 6,
    // so the first 6 go back to grey and the amount stays red; in UTF-8 bytes the prefix would be
    // 18.
    auto prefix = Text::utf16Length(text) - Text::utf16Length(price);
    labPrice->setTextColor(ControlStyle::rgbColor(51, 51, 51), labPrice->font(), NSRange { 0, prefix });
}

void TLCQHPopView::setMdicSku(const Json& skuDictionary)
{
    mdicSku = skuDictionary;
    // The old picker is taken out first, or it would stay in the scroll view beneath the new one.
    if (viewSKU)
        viewSKU->removeFromSuperview();
    auto width = ControlStyle::screenWidth();
    // The 88 points are the header's height, so header and main area together take 60% of the
    // screen: 568 points give 340.8 in all and 252.8 here.
    auto mainHeight = 0.6 * UIScreen::mainScreen()->bounds().size.height - 88;
    // The scroll view doubles as the mark that the main area exists; later calls reuse it and
    // replace only the picker.
    bool isFirst = !viewScrol;
    if (isFirst) {
        auto main = std::make_shared<UIView>();
        main->initWithFrame(CGRect { 0, 0, width, mainHeight });
        viewScrol = std::make_shared<UIScrollView>();
        viewScrol->initWithFrame(CGRect { 0, 0, width, mainHeight - 47 });
        main->addSubview(viewScrol);
        initMainViewWithView(main);
    }
    // The block is handed to the picker, which this sheet holds, so a strong reference in it could
    // keep both alive.
    WeakRef<TLCQHPopView> weakSelf = self<TLCQHPopView>();
    auto block = Value(Value::Callback([weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return Value();
        // An absent or non-string argument gives nothing. That is kept for the SKU id, while the
        // two texts fall back to an empty string.
        auto text = [&](size_t index) -> std::optional<std::string> {
            auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
            return json && json->is_string() ? std::optional(json->get<std::string>()) : std::nullopt;
        };
        auto* height = arguments.size() > 3 ? arguments[3].json() : nullptr;
        strongSelf->skuChosen(text(0), text(1).value_or(""), text(2).value_or(""),
            height && height->is_number() ? height->get<double>() : 0);
        return Value();
    }));
    auto picker = TLBCommonTool::sendMessageToPodManagerCanBack(
        "TLFJRPodManager", "podJRComeBackSkuViewWithMdic:clickBlock:", { Value(skuDictionary), block });
    // Stays empty when the plug-in returns no view; the scroll view then keeps its previous
    // content size.
    viewSKU = picker.objectAs<UIView>();
    if (viewSKU) {
        viewScrol->addSubview(viewSKU);
        viewScrol->setContentSize(CGSize { width, viewSKU->frame().size.height });
    }
    auto main = viewMain;
    auto mainBottom = main ? main->frame().size.height : mainHeight;
    auto line = std::make_shared<UIView>();
    // The lowest 47 points lie outside the scroll view: this line at their top, then the button 5
    // points further down, 37 high, with 5 left below it.
    line->initWithFrame(CGRect { 0, mainBottom - 47, width, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    if (main)
        main->addSubview(line);
    if (isFirst) {
        btnQHBuy = TLBButton::getTypeB20WithFrame(CGRect { 10, mainBottom - 42, width - 20, 37 },
            TLBControlAction { self<TLCQHPopView>(), &TLCQHPopView::btnQHSkuMoreTouZi }, "存钱千合");
        if (main)
            main->addSubview(btnQHBuy);
    }
}

void TLCQHPopView::skuChosen(
    const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height)
{
    // The calls into the screen may release the sheet, so a strong reference keeps it alive until
    // the method ends.
    auto protectedSelf = self<TLCQHPopView>();
    auto screen = vcSuper.lock();
    bool isComplete = skuId && !skuId->empty();
    // A complete choice sends an empty value in place of the chosen texts.
    if (screen && screen->respondsToSelector("showSheetChoice:"))
        screen->performSelector("showSheetChoice:", { isComplete ? Value() : Value(values) });
    if (isComplete && screen) {
        // The screen gets the new id before it is asked to reload.
        if (screen->respondsToSelector("setStrSkuid:"))
            screen->performSelector("setStrSkuid:", { Value(*skuId) });
        if (screen->respondsToSelector("req_URL_QHGoodInf:"))
            screen->performSelector("req_URL_QHGoodInf:", { Value(true) });
    }
    // Kept for the deposit button: a non-empty text holds it back.
    strMsgInf = missing;
    if (viewSKU) {
        auto frame = viewSKU->frame();
        frame.size.height = height;
        viewSKU->setFrame(frame);
    }
    // Only the height follows the picker's report; the width set in setMdicSku remains.
    viewScrol->setContentSize(CGSize { viewScrol->contentSize().width, height });
}

void TLCQHPopView::btnQHSkuMoreTouZi(UIControl&)
{
    auto protectedSelf = self<TLCQHPopView>();
    auto screen = vcSuper.lock();
    // With "颜色" still to choose, the toast reads "请选择颜色" and the tap ends here, even if the screen
    // is gone or cannot show a toast. An unset or empty text lets the tap through.
    if (strMsgInf && !strMsgInf->empty()) {
        if (auto page = std::dynamic_pointer_cast<SBViewController>(screen))
            page->showToastWithMessage("请选择" + *strMsgInf);
        return;
    }
    if (screen && screen->respondsToSelector("btnQHTouZi:"))
        screen->performSelector("btnQHTouZi:", {});
}
