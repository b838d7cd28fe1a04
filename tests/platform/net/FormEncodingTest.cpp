#include "platform/net/FormEncoding.h"

#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(FormEncoding, EscapesEveryByteButLettersDigitsAndFourMarks)
{
    struct Case {
        std::string text;
        const char* escaped;
    } cases[] = {
        { "", "" },
        { "azAZ09-._~", "azAZ09-._~" },
        { " &=+#%/?", "%20%26%3D%2B%23%25%2F%3F" },
        { std::string("\0\x7f\x80\xff", 4), "%00%7F%80%FF" },
        { "手机", "%E6%89%8B%E6%9C%BA" },
        { "{\n  \"q\" : 1\n}", "%7B%0A%20%20%22q%22%20%3A%201%0A%7D" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.escaped);
        EXPECT_EQ(FormEncoding::escape(row.text), row.escaped);
    }
    // Every byte, after a run of escaped bytes of each length from none to eight.
    const std::string unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    for (int byte = 0; byte < 256; ++byte) {
        auto character = static_cast<char>(byte);
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", byte);
        std::string expected = unreserved.find(character) == std::string::npos ? hex : std::string(1, character);
        auto lead = static_cast<size_t>(byte % 9);
        std::string leadEscaped;
        for (size_t index = 0; index < lead; ++index)
            leadEscaped += "%25";
        EXPECT_EQ(FormEncoding::escape(std::string(lead, '%') + character), leadEscaped + expected) << byte;
    }
}

TEST(FormEncoding, URLEncodedFieldsDecodeToThemselvesAtAnyLength)
{
    // Every byte, and a field long enough that the body's spare room is given back.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    std::string longValue(5000, 'a');
    FormEncoding::Fields fields { { "sn", "0123abcd" }, { "empty", "" }, { "bytes", everyByte },
        { "long", longValue } };
    auto body = FormEncoding::urlEncoded(fields);
    EXPECT_EQ(body.substr(0, 21), "sn=0123abcd&empty=&by");
    EXPECT_EQ(body.size(), 11 + 7 + 7 + (66 + 190 * 3) + 6 + 5000u);
    EXPECT_LE(body.capacity(), 2 * body.size() + 1024);
    // The decoder refuses text that is not UTF-8, so the bytes field is compared as escaped.
    auto decoded = FormEncoding::decodeURLEncoded(body);
    ASSERT_EQ(decoded.size(), 3u);
    EXPECT_EQ(decoded[0], fields[0]);
    EXPECT_EQ(decoded[1], fields[1]);
    EXPECT_EQ(decoded[2], fields[3]);
}

TEST(FormEncoding, APicturePartIsNamedAndTypedByItsBytes)
{
    const std::string jpeg = "\xFF\xD8\xFF\xE0rest";
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "rest";
    struct Case {
        std::string fileName;
        std::string declared;
        std::string data;
        const char* sentName;
        const char* sentType;
    } cases[] = {
        { "image.png", "image/png", jpeg, "image.jpg", "image/jpeg" },
        { "temp", "application/octet-stream", png, "temp.png", "image/png" },
        { "photo.jpeg", "application/octet-stream", jpeg, "photo.jpeg", "image/jpeg" },
        { "a.gif", "", png, "a.png", "image/png" },
        { "notes.txt", "text/plain", "plain words", "notes.txt", "text/plain" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fileName);
        FormEncoding::MultipartWriter writer;
        writer.addFile("file", row.fileName, row.declared, row.data);
        auto received = FakeBackEnd::recordedRequest("POST", "/upload",
            { { "Content-Type", "multipart/form-data; boundary=" + writer.boundary() } }, writer.body(),
            FakeBackEnd::Transport::HTTP);
        ASSERT_EQ(received.files.size(), 1u);
        EXPECT_EQ(received.files[0].fileName, row.sentName);
        EXPECT_EQ(received.files[0].contentType, row.sentType);
        EXPECT_EQ(received.files[0].data, row.data);
    }
}
