/*
 * Checks how TLFRequestParam turns a JSON object into the query of a URL, either through the
 * static combinationURL or through a record whose type selects the form of the query. The query is
 * decoded back into pairs before it is compared, so a delimiter left unescaped shows up as a wrong
 * or additional pair.
 */
#include "src/network/TLFRequestParam.h"

#include "platform/net/FormEncoding.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The decoded pairs of the URL's query.
FormEncoding::Fields queryOf(const std::string& url)
{
    auto question = url.find('?');
    return question == std::string::npos ? FormEncoding::Fields {}
                                         : FormEncoding::decodeURLEncoded(url.substr(question + 1));
}

TEST(TLFRequestParam, QueryValuesCannotSplitOrAddParameters)
{
    // The keyword holds the characters that delimit a query and one key holds "=", so names need
    // escaping as well as values.
    Json parameters = { { "keyword", "a&b=c#d+e f" }, { "page", 2 }, { "ratio", 0.5 }, { "x=y", "1" } };
    auto url = TLFRequestParam::combinationURL("http://h/mobile/search.jsp", parameters);
    EXPECT_EQ(url.find('#'), std::string::npos) << url;
    EXPECT_EQ(queryOf(url),
        (FormEncoding::Fields { { "keyword", "a&b=c#d+e f" }, { "page", "2" }, { "ratio", "0.5" }, { "x=y", "1" } }));
    EXPECT_EQ(TLFRequestParam::combinationURL("http://h/a.jsp", Json::object()), "http://h/a.jsp");
}

TEST(TLFRequestParam, UrlSetterBuildsTheQueryOfItsType)
{
    Json parameters = { { "ids", Json::array({ 1, 2 }) }, { "name", "会员" } };
    struct Row {
        long long type;
        FormEncoding::Fields query;
    };
    // Types 0 and 3 add no query, 1 gives each key its own pair, and 2 packs the whole object into
    // one pair named body.
    const Row rows[] = {
        { 0, {} },
        { 1, { { "ids", "[\n  1,\n  2\n]" }, { "name", "会员" } } },
        { 2, { { "body", "{\n  \"ids\" : [\n    1,\n    2\n  ],\n  \"name\" : \"会员\"\n}" } } },
        { 3, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        auto record = std::make_shared<TLFRequestParam>();
        record->enumTypeReq = row.type;
        record->dicParam = parameters;
        record->setStrRequestURL("http://h/mobile/list.jsp");
        EXPECT_EQ(queryOf(record->strRequestURL()), row.query);
        EXPECT_TRUE(record->strRequestURL().starts_with("http://h/mobile/list.jsp"));
    }
}

}
