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
    // dictionary), "timeSpan" and "isSuccess" read, and then parse runs. Anything else is kept too, but parse
    // does not run.
    void initWithJSON(const Json& value);
    // Reads the reply; nothing here.
    virtual void parse() { }
    const Json& json() const { return _json; }

    Json body; // Null when "data" is missing or not JSON text.
    long long pageIndex { 0 };
    long long pageSize { 0 };
    long long recordCount { 0 };
    std::string timeSpan;
    std::string isSuccess;

private:
    Json _json;
};
