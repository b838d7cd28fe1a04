#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class SBRequest;
class UIWebView;

// One rich-text page of a group-buy goods: the introduction ("商品介绍") or the specifications ("规格参数"), asked
// of the goods summary and shown in a web view without a base address or script bridge. A failed request leaves
// the bar alone; a page without text shows "暂无商品详情". Main thread.
class TLGroupSubDetailVC : public SBViewController {
    TULO_OBJECT(TLGroupSubDetailVC, SBViewController)
public:
    static constexpr const char* summaryPath = "/product/productSummaryInfo.jsp";
    static constexpr const char* emptyPage = "<span style='font-size:15px;color:#999999;'>暂无商品详情</span></br>";

    ~TLGroupSubDetailVC() override;

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    void reqProductSummaryInfo_URL();
    void showPage(const Json& reply);
    // The introduction's HTML with the viewport text after its first "<head>"; unchanged without one.
    static std::string withViewport(const std::string& html, double screenWidth);

    std::string goodsNo;
    std::string curSkuId;
    bool isGoodsIntroduce { true };
    std::string htmlStr;
    Ref<SBRequest> reqProductSummaryInfo;
    Ref<UIWebView> introduceView;
};
