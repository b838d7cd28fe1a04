#pragma once

#include "src/network/SBRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // Whether a reply is the shown one again, its "serverTime" aside.
    static bool isRepeatOfReply(const Json& reply, const Json& shown);
    // The reply's "serverTime" when its text is the shown reply's text but for that server time's value (a plain
    // text), so that it parses as the shown reply with that server time; nothing otherwise.
    static std::optional<std::string> serverTimeOfRepeat(
        std::string_view text, std::string_view shownText, const Json& shown);
    // A reply whose text repeats shownReplyText but for its server time is neither parsed nor copied: it stands as
    // its envelope (isEnvelopeOfRepeat); any other is parsed.
    std::optional<Json> tlDataJSONSerializationToObject(std::string_view data) override;

    std::optional<std::string> strKeyProms;
    Json dicExtendParams; // Merged into the parameters when a non-empty dictionary.
    Json dicVersionControl; // Templet code to supported major version.
    // The reply whose page the caller shows, if any. A successful reply that repeats it but for its "serverTime"
    // is left unmapped (a page sent again most often is): isRepeatOfShownReply is set, modelCMS stays empty and the
    // caller reuses what it made of the shown reply. Read on the pipeline's queue, so never changed once sent.
    std::shared_ptr<const Json> shownReply;
    // The text shownReply was parsed from, when known.
    std::shared_ptr<const std::string> shownReplyText;
    bool isRepeatOfShownReply { false };
    // Set with isRepeatOfShownReply when the reply's text repeated shownReplyText: idHandleredResult then holds only
    // the reply's marks of success and its "serverTime", the rest being shownReply's.
    bool isEnvelopeOfRepeat { false };
    Ref<TLMPromsCMS> modelCMS;
    bool didTagTemplateAppear { false };

protected:
    virtual std::string requestPath() const { return path; }
};
