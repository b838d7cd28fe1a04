/*
 * Registers the project card models, derives the state of the cities bubble from the cities text,
 * and spreads a posted follower count over the cards of one project.
 */
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLZCHPShowMsgModel, TULO_PROPERTY(packageProTitle), TULO_PROPERTY(packageProUnit),
    TULO_PROPERTY(packageFinishAmountTitle), TULO_PROPERTY(packageFinishAmountUnit), TULO_PROPERTY(leftTmTitle),
    TULO_PROPERTY(leftTmUnit))

TULO_REGISTER_CLASS(TLZCHPPageListModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageType),
    TULO_PROPERTY(packageStat), TULO_PROPERTY(packageSnm), TULO_PROPERTY(packagePro),
    TULO_PROPERTY(packageFinishAmount), TULO_PROPERTY(leftTm), TULO_PROPERTY(attentionCount), TULO_PROPERTY(imgPath),
    TULO_PROPERTY(showInfo), TULO_PROPERTY(supportCity))

TLZCHPPageListModel::TLZCHPPageListModel() { enumPageType = 3; }

void TLZCHPPageListModel::setSupportCity(const std::string& text)
{
    supportCity = text;
    // Text that isn't empty gives 2 even when the bubble was open (1), so setting the cities again
    // closes it.
    enumShowMap = text.empty() ? 0 : 2;
}

bool takeProjectFollowers(const std::vector<Ref<TLZCHPPageListModel>>& cards, const Json& userInfo)
{
    auto packageNo = JsonField::text(userInfo, "packageNo");
    auto count = JsonField::text(userInfo, "attentionCount");
    bool changed = false;
    for (const auto& card : cards) {
        // A message lacking either text changes nothing. An equal count is skipped too, so the
        // result reports real changes only: with "6" posted, a matching card at "5" changes and
        // gives true, one already at "6" does not.
        if (!card || packageNo.empty() || count.empty() || card->packageNo != packageNo || card->attentionCount == count)
            continue;
        card->attentionCount = count;
        changed = true;
    }
    return changed;
}
