#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The base of the cinema module's reply models: keeps the reply, decodes its "data" text into `body` and lets
// the subclass read what it needs in parse.
class TLModel : public NSObject {
    TULO_OBJECT(TLModel, NSObject)
public:
    // A dictionary is kept as json(), its "data" text decoded into body (with the "page" values when that is a
    // dictionary), "timeSpan" and "isSuccess" read, and then parse runs. Anything else leaves the model empty and
    // parse does not run.
    void initWithJSON(const Json& value);
    // Reads the reply; nothing here.
    virtual void parse() { }
    const Json& json() const { return _json; }

    // True for nothing, null, "" and " " (a reader's answer for a missing value).
    static bool isempty(const Json& value);
    // A picture address of a reply dictionary: " " when it is missing, null or "".
    static std::string pictureForKey(const Json& dictionary, const char* key);

    // A list reply has more pages exactly when its rows and the pages before it do not add up to the count.
    bool hasMorePages(size_t rowsInThisReply) const;

    Json body; // Null when "data" is missing or not JSON text.
    int pageIndex { 0 };
    int pageSize { 0 };
    long long recordCount { 0 };
    std::string severTime;
    std::string success;

private:
    Json _json;
};
