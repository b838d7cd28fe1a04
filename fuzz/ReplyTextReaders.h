#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every reader of a form-encoded or query-like text that reaches the app from outside (a token reply, a pay kit's
// answer, a page's or a link's query, a decrypted cashier text, a reply's cookie), each run over one text in the
// carrier it comes in and describing what it found. The fuzz harnesses run one reader each; the table test holds
// what each makes of hostile texts, so a reader added here is a harness and a row at once.
namespace ReplyTextReaders {

struct Reader {
    const char* id; // The harness's name: fuzz_ReplyText_ID, its corpus fuzz/corpus/ReplyText_ID.
    const char* name;
    std::function<std::string(const std::string& text)> read;
};

const std::vector<Reader>& all();
// Nothing when no reader has that id.
const Reader* withId(std::string_view id);

}
