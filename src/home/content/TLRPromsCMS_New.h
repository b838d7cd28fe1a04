#pragma once

#include "src/network/SBRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLMPromsCMS;

// One whole content page for a page key, keeping only the floors whose format the caller's version table
// supports. Set the properties, send, and read modelCMS in the success callback.
class TLRPromsCMS_New : public SBRequest {
    TULO_OBJECT(TLRPromsCMS_New, SBRequest)
public:
    static constexpr const char* path = "/promotion/promscms/promscms.jsp";

    // The promotion content host, then "/mobile".
    static std::string contentServiceBase();
    // Keeps a floor when the major version of its format equals the table's entry for its code; an entry that is
    // missing or no text counts as "". Marks the page when any floor carries tagged goods lists, before
    // filtering, and answers that mark.
    static bool filterTempletList(TLMPromsCMS& page, const Json& versionTable);

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // On the pipeline's queue: maps a reply whose "isSuccess" is "Y", stamps every floor with the page's server
    // time and drops the unsupported floors; a reply that repeats shownReply is not mapped.
    void handleReqSuccResult() override;
    // The page of a successful reply: mapped, every floor stamped with the page's server time, the floors the
    // version table does not support dropped. Sets didTagTemplateAppear when any floor carried tagged goods lists.
    static Ref<TLMPromsCMS> pageOfReply(const Json& reply, const Json& versionTable, bool& didTagTemplateAppear);
    // What a reply that repeats the shown one may change besides its "serverTime": each rush-buy floor's countdown
    // (its "rushBuyTemplet"'s "delayTime", a number or a text), by the floor's place in "templetList". The views map
    // those floors afresh anyway, so a countdown that moved alone needs no new page.
    using RushBuyCountdowns = std::vector<std::pair<size_t, Json>>;
    // The reply's countdowns when it is the shown reply again but for them and its "serverTime"; nothing when
    // anything else differs.
    static std::optional<RushBuyCountdowns> countdownsOfRepeat(const Json& reply, const Json& shown);
    struct TextRepeat {
        std::string serverTime;
        RushBuyCountdowns countdowns;
        bool operator==(const TextRepeat&) const = default;
    };
    // The reply's "serverTime" and countdowns when its text is the shown reply's text but for their values (a
    // plain text for the time, an integer or a plain text for a countdown, as the shown one is), so that it parses
    // as the shown reply with them set (setRepeat); nothing otherwise.
    static std::optional<TextRepeat> repeatOfText(std::string_view text, std::string_view shownText, const Json& shown);
    // Sets a repeat's server time and countdowns on the shown reply (or a copy of it).
    static void setRepeat(Json& reply, Json serverTime, const RushBuyCountdowns& countdowns);
    // A reply whose text repeats shownReplyText but for its server time and countdowns is neither parsed nor
    // copied: it stands as its envelope (isEnvelopeOfRepeat); any other is parsed.
    std::optional<Json> tlDataJSONSerializationToObject(std::string_view data) override;

    std::optional<std::string> strKeyProms;
    Json dicExtendParams; // Merged into the parameters when a non-empty dictionary.
    Json dicVersionControl; // Templet code to supported major version.
    // A table that lasts as long as the program, read instead of dicVersionControl when set: no copy a request.
    const Json* sharedVersionControl { nullptr };
    const Json& versionControl() const { return sharedVersionControl ? *sharedVersionControl : dicVersionControl; }
    // The reply whose page the caller shows, if any. A successful reply that repeats it but for its "serverTime"
    // and countdowns is left unmapped (a page sent again most often is): isRepeatOfShownReply is set, modelCMS stays
    // empty and the caller reuses what it made of the shown reply. Read on the pipeline's queue, so never changed once
    // sent.
    std::shared_ptr<const Json> shownReply;
    // The text shownReply was parsed from, when known.
    std::shared_ptr<const std::string> shownReplyText;
    bool isRepeatOfShownReply { false };
    // The reply's countdowns, with isRepeatOfShownReply.
    RushBuyCountdowns rushBuyCountdownsOfRepeat;
    // Set with isRepeatOfShownReply when the reply's text repeated shownReplyText: idHandleredResult then holds only
    // the reply's marks of success and its "serverTime", the rest being shownReply's.
    bool isEnvelopeOfRepeat { false };
    Ref<TLMPromsCMS> modelCMS;
    bool didTagTemplateAppear { false };

protected:
    virtual std::string requestPath() const { return path; }
};
