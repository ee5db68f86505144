/*
 * Checks the text of an outgoing mail without any server: the base64 encoder, the encoded subject
 * and the complete message. Encoded parts are decoded again with the helpers of
 * mail_test_support.h and compared with the input. Line and word lengths are measured on the
 * encoded text itself, because decoding would hide them.
 */
#include "net/mail_message.h"

#include <gtest/gtest.h>

#include "mail_test_support.h"

namespace kuv {
namespace {

TEST(MailMessage, Base64OfEachRemainder) {
    // One byte left over gives two "=", two bytes give one, and none gives none. The last case
    // needs its explicit length, since the zero byte would end the literal, and its bytes above
    // 0x7F show that they are handled as unsigned.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\x80", 3), "/wCA"},
    };
    for (const auto& [bytes, encoded] : cases) EXPECT_EQ(base64(bytes), encoded) << encoded;
}

bool isWholeUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the length: 0xC3, the start of "é", means 2 bytes, and 0xE5 means 3.
        // The unsigned conversion above matters, because a signed char would make these values
        // negative.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A character cut off at the end, such as two bytes of a three-byte one, is not whole.
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST(MailMessage, SubjectWordsAreShortWholeAndDecodeToTheText) {
    std::string longChinese;
    // Eighty characters of three bytes are 240 bytes, too many for one encoded word.
    for (int i = 0; i < 40; ++i) longChinese += "反馈";
    const std::string cases[] = {" (v5.5)", "Hello (v5.5)", "问题 (v5.5)", longChinese + " (v5.5)",
                                 std::string(200, 'x') + "é"};
    for (const std::string& subject : cases) {
        SCOPED_TRACE(subject);
        const std::string header = encodedWords(subject);
        EXPECT_EQ(testing::decodeWords(header), subject);
        std::size_t at = 0;
        while (at < header.size()) {
            std::size_t end = header.find("\r\n ", at);
            if (end == std::string::npos) end = header.size();
            const std::string word = header.substr(at, end - at);
            // RFC 2047 allows 75 characters. The frame "=?UTF-8?B?" and "?=" takes 12, which
            // leaves room for 60 of base64, or 45 bytes.
            EXPECT_LE(word.size(), 75u) << word;
            // Each word is decoded alone, so a character split between two words would show up
            // here.
            EXPECT_TRUE(isWholeUtf8(testing::decodeWords(word))) << word;
            // Skips the line break and the folding blank. After the last word this passes the end
            // and stops the loop.
            at = end + 3;
        }
    }
}

TEST(MailMessage, HeadersAndABodyWithCrlfInShortLines) {
    std::string description;
    for (int i = 0; i < 30; ++i) description += "一行描述\n";
    const SmtpSettings settings{"mail.kuv.test", 25, "account", "from@kuv.test", "to@kuv.test"};
    // 15 March 2021, 08:03:09 UTC, a Monday.
    const std::string message =
        composeMessage(settings, {"Subject (v5.5)", description + "\r\nend"}, 1615795389);
    const testing::ReceivedMail mail = testing::parseMail(message);
    EXPECT_EQ(mail.headers.at("Date"), "Mon, 15 Mar 2021 08:03:09 +0000");
    EXPECT_EQ(mail.headers.at("MIME-Version"), "1.0");
    EXPECT_EQ(mail.headers.at("Content-Transfer-Encoding"), "base64");
    std::string expected;
    // Bare line feeds become CRLF, while the CRLF already in the text stays single.
    for (int i = 0; i < 30; ++i) expected += "一行描述\r\n";
    EXPECT_EQ(mail.body, expected + "\r\nend");
    const std::string encoded = message.substr(message.find("\r\n\r\n") + 4);
    for (std::size_t at = 0; at < encoded.size();) {
        const std::size_t end = encoded.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);  // every line ends with CRLF
        // MIME limits base64 lines to 76 characters, not counting the CRLF.
        EXPECT_LE(end - at, 76u);
        at = end + 2;
    }
}

}  // namespace
}  // namespace kuv
