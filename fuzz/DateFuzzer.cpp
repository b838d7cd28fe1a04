// Dates as the server and the cookies write them: the first line is a format, the rest a date text read with
// it, with the server's fixed formats and as a cookie's "Expires".
#include "fuzz/FuzzInput.h"

#include "src/foundation/Date.h"

#include "platform/core/NSDateFormatter.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookie.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto lines = FuzzInput::lines(FuzzInput::text(data, size), 2);
    const std::string& format = lines[0];
    const std::string& text = lines.size() > 1 ? lines[1] : lines[0];
    // A format is the app's own text, never a reply's; still, it must not crash the formatter.
    NSDateFormatter formatter;
    formatter.setDateFormat(format.substr(0, 64));
    if (auto date = formatter.dateFromString(text))
        (void)formatter.stringFromDate(*date);
    (void)Date::getTimeType(text, "yyyy年MM月dd日");
    (void)Date::getTimeType(text, "MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss");
    (void)NSHTTPCookie::cookiesWithResponseHeaderFields(
        HTTPHeaders { { "Set-Cookie", "a=1; Expires=" + text } }, "https://m.tulo.example/");
    return 0;
}
