#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>

class UIImageView;
class UILabel;

// The chat widget of goods pages and the title of a chat. As a chat's title (type 3) it shows the service's name
// centred with a small mark to its right saying whether an agent is online. Main thread.
class TLFZXKFNumTitleView final : public UIView {
    TULO_OBJECT(TLFZXKFNumTitleView, UIView)
public:
    static constexpr long chatTitleType = 3;

    // Right bound in points; the widget's types 0, 2, 4 and 5 belong to goods pages, 3 is the chat title.
    void initWithRightbouds(double rightBound, long type, const std::string& strPageName, const std::string& goodsType,
        const std::string& strPinjie, const std::string& bbcShopId, const Json& goodsDic);
    using UIView::initWithFrame;

    // The goods page's new routing text and goods data, kept for the widget's next state request.
    void resetPingJieZhiFu(const std::string& pinjie) { strPinjie = pinjie; }
    void resetGoodsDic(const Json& goods) { goodsDic = goods; }

    // The title's text and whether the service shows as online; the text is at most screen width − 176 wide.
    void setImgvIsOnline(bool isOnline, const std::string& title);

    long type { 0 };
    std::string strPageName;
    std::string strPinjie;
    Json goodsDic;
    Ref<UILabel> labTitle;
    Ref<UIImageView> imgvState;
    bool isOnline { false };
};
