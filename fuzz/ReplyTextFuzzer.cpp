// One reader of form-like texts (TULO_REPLY_TEXT_READER, an id of fuzz/ReplyTextReaders.cpp) over any bytes: it reads
// the keys it looks up whether the text holds them or not, and nothing may crash, hang or read past a field.
#include "fuzz/FuzzInput.h"
#include "fuzz/ReplyTextReaders.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto* reader = [] {
        auto* found = ReplyTextReaders::withId(TULO_REPLY_TEXT_READER);
        // A harness without its reader would let every input pass unread: the harness is then broken.
        if (!found)
            std::abort();
        return found;
    }();
    (void)reader->read(std::string(FuzzInput::text(data, size)));
    return 0;
}
