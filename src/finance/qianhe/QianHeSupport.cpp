#include "src/finance/qianhe/QianHeSupport.h"

#include "src/finance/qianhe/TLMQHDetail.h"

#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

std::string qianHeFirstImage(const Json& images)
{
    return images.is_array() && !images.empty() ? qianHeText(images.front()) : std::string();
}

std::string qianHeText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

bool qianHeIsWebAddress(const std::string& URL)
{
    auto lower = Text::lowercase(URL);
    return Text::hasPrefix(lower, "http://") || Text::hasPrefix(lower, "https://");
}

void qianHeSetDepositState(UIView& view, UIButton& button, const Ref<TLMQHDetail>& detail)
{
    if (!detail) {
        view.setHidden(true);
        return;
    }
    view.setHidden(false);
    button.setEnabled(false);
    if (detail->proStat == "020") {
        button.setTitle("存钱千合", UIControlState::Normal);
        button.setEnabled(detail->qianheIsEnough == "Y");
    } else if (detail->proStat == "030")
        button.setTitle("已抢光", UIControlState::Normal);
}

Ref<UIView> qianHeLine(const Ref<UIColor>& colour, const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(colour);
    return line;
}
