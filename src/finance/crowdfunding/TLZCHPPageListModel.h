#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The captions and units of a project card's three figures, as the server words them.
class TLZCHPShowMsgModel : public SBModel {
    TULO_OBJECT(TLZCHPShowMsgModel, SBModel)
public:
    std::string packageProTitle;
    std::string packageProUnit;
    std::string packageFinishAmountTitle;
    std::string packageFinishAmountUnit;
    std::string leftTmTitle;
    std::string leftTmUnit;
};

// One crowdfunding project of a list: a project card row (enumPageType 3), or the search list's "no result" row
// (4). Every figure is a text of the server's, shown as received. enumShowMap is the cities bubble's state: 0 no
// cities (no button), 1 the bubble open, 2 closed; the card keeps it here, so a reused card opens the bubble again.
class TLZCHPPageListModel : public TLFZCHomePageBaseModel {
    TULO_OBJECT(TLZCHPPageListModel, TLFZCHomePageBaseModel)
public:
    TLZCHPPageListModel();

    // Sets the cities and the bubble state they give: 0 without cities, else 2.
    void setSupportCity(const std::string& text);

    std::string packageNo;
    std::string packageType;
    std::string packageStat; // "020" announced (the hot badge), "030" open for support.
    std::string packageSnm;
    std::string packagePro;
    std::string packageFinishAmount;
    std::string leftTm;
    std::string attentionCount;
    std::string imgPath;
    Ref<TLZCHPShowMsgModel> showInfo;
    std::string supportCity;
    long long enumShowMap { 0 };
};

// Posted by a project's page once the store counted a new follower ("packageNo", "attentionCount" in its user
// info): the lists that show the project take the count, so a card never counts fewer than its page.
inline constexpr const char* TLZCProjectFollowersChanged = "TLZCProjectFollowersChanged";
// Takes a posted count into the cards of that project; true when any of them changed.
bool takeProjectFollowers(const std::vector<Ref<TLZCHPPageListModel>>& cards, const Json& userInfo);
