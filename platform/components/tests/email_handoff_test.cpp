// The hand-off file the e-mail client reads: written and read back whole; a file cut anywhere or
// damaged is refused without reading past its lines; a path in any character set reaches the
// client byte for byte in a file every XML reader takes, and a text that is not UTF-8 is refused.
#include "platform/components/email_handoff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/launch.h"
#include "platform/runtime/whole_file.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

Handoff sample() {
    Handoff h;
    h.company = "Demo & Sons";
    h.subject = "Pay <stubs>";
    h.recipients.push_back(
        {"Ann", "O'Brien", "ann@example.com", "Line one\r\nLine two", "/v/Voucher #1.pdf", {}});
    h.recipients.push_back(
        {"Bob", "Baker", "bob@example.com", "Hi", "/v/Voucher #2.pdf", {"/a/w2.pdf", "/a/x.pdf"}});
    return h;
}

TEST(EmailHandoff, ReadBackWhole) {
    Handoff back;
    ASSERT_TRUE(ParseHandoff(HandoffText(sample()), back));
    ASSERT_EQ(back.recipients.size(), 2u);
    EXPECT_EQ(back.company, "Demo & Sons");
    EXPECT_EQ(back.recipients[0].body, "Line one\r\nLine two");
    EXPECT_EQ(back.recipients[1].attachments.size(), 2u);
}

// Every line and every byte as the last one read: whatever the cut, no read goes past the text.
TEST(EmailHandoff, AFileCutAnywhereIsRefused) {
    const std::string whole = HandoffText(sample());
    for (std::size_t cut = 0; cut + 2 < whole.size(); ++cut) {
        Handoff back;
        std::string why;
        EXPECT_FALSE(ParseHandoff(whole.substr(0, cut), back, &why)) << "cut at " << cut;
        EXPECT_FALSE(why.empty());
    }
}

TEST(EmailHandoff, DamagedFilesAreRefused) {
    const char* cases[] = {
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n<First>A</First>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n</Recipient>\r\n</"
        "Main>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n</Main>\r\n</Main>\r\n",
        "<Main>\r\n<Company>C&#</Company>\r\n<Subject>S&#x;&#99999999999999999999;&</Subject>\r\n<Recipient>",
        "<Main>\r\n<Company></Company>\r\n<Subject><</Subject>\r\n</Main>\r\n",
        "<Main>\r\n<Company>",
        "<Main>",
        "",
        "   \r\n \n",
    };
    for (const char* text : cases) {
        Handoff back;
        EXPECT_FALSE(ParseHandoff(text, back)) << text;
    }
}

// Two hex digits a byte, as the test's Python prints a value's bytes.
std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

// The hand-off read by Python's XML reader: per recipient its voucher's and attachments' bytes in
// hex, each path's bytes taken from its "bytes" attribute when it has one, else its text.
constexpr const char* kReadPaths = R"PY(
import sys, xml.etree.ElementTree as E
m = E.parse(sys.argv[1]).getroot()
def raw(e):
    b = e.get('bytes')
    return bytes.fromhex(b) if b is not None else (e.text or '').encode('utf-8')
for r in m.findall('Recipient'):
    print(' '.join(raw(e).hex() for e in [r.find('Voucher')] + r.findall('Attachment')))
)PY";

struct PathCase {
    const char* what;
    std::string path;
    bool as_text;  // written as the element's text, as a hand-off always was
};

const std::vector<PathCase>& path_cases() {
    static const std::vector<PathCase> cases = {
        {"Latin-1", "/home/pay/Re\xE7us/Caf\xE9 Voucher #7.pdf", false},
        {"a letter cut in two", "/v/Stub \xC3", false},
        {"a control byte",
         "/v/a\x01"
         "b.pdf",
         false},
        {"a non-character", "/v/\xEF\xBF\xBE.pdf", false},
        {"UTF-8 with an accent", "/home/pay/Re\xC3\xA7us/Caf\xC3\xA9.pdf", true},
        {"markup and a line break", "/v/O'Brien & <Sons> \"2\"\nnext.pdf", true},
    };
    return cases;
}

// The hand-off written whole to file, which xmllint takes as well-formed XML; its text.
void write_well_formed(const Handoff& h, const std::string& file, std::string& text) {
    std::string refusal;
    text = HandoffText(h, &refusal);
    ASSERT_FALSE(text.empty()) << refusal;
    ASSERT_TRUE(write_whole_file(file, text).ok());
    std::string out;
    ASSERT_EQ(run_and_capture({"xmllint", "--noout", file}, out, true), 0) << out;
}

TEST(EmailHandoff, APathInAnyCharacterSetIsCarriedByteForByteInWellFormedXml) {
    const qal::testing::TempFolder folder;
    Handoff h = sample();
    for (const PathCase& c : path_cases())
        h.recipients.push_back({"Ann", "Able", "a@example.com", "Hi", c.path, {c.path}});
    const std::string file = (folder / "handoff.xml").string();
    std::string text;
    ASSERT_NO_FATAL_FAILURE(write_well_formed(h, file, text));

    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", kReadPaths, file}, out, true), 0) << out;
    std::string want = hex("/v/Voucher #1.pdf") + "\n" + hex("/v/Voucher #2.pdf") + " " + hex("/a/w2.pdf") +
                       " " + hex("/a/x.pdf") + "\n";
    for (const PathCase& c : path_cases()) want += hex(c.path) + " " + hex(c.path) + "\n";
    EXPECT_EQ(out, want);

    Handoff back;
    std::string why;
    ASSERT_TRUE(ParseHandoff(text, back, &why)) << why;
    ASSERT_EQ(back.recipients.size(), 2 + path_cases().size());
    for (std::size_t i = 0; i < path_cases().size(); ++i) {
        const PathCase& c = path_cases()[i];
        const HandoffRecipient& r = back.recipients[2 + i];
        EXPECT_EQ(r.voucher, c.path) << c.what;
        ASSERT_EQ(r.attachments.size(), 1u) << c.what;
        EXPECT_EQ(r.attachments[0], c.path) << c.what;
        // A name XML holds as it is keeps the form every stored hand-off has.
        EXPECT_EQ(text.find("<Attachment bytes=\"" + hex(c.path) + "\">") == std::string::npos, c.as_text)
            << c.what;
    }
    EXPECT_NE(text.find("    <Attachment>/home/pay/Re\xC3\xA7us/Caf\xC3\xA9.pdf</Attachment>\r\n"),
              std::string::npos);
}

// The client, given a file any XML reader takes, attaches the very file a Latin-1 name names, not
// the UTF-8 file whose name reads the same: the message written to its outbox, read by Python's
// e-mail reader.
TEST(EmailHandoff, TheClientAttachesTheFileALatin1NameNames) {
    const qal::testing::TempFolder folder;
    const std::string latin1 = (folder / "Caf\xE9 Voucher.pdf").string();
    const std::string utf8 = (folder / "Caf\xC3\xA9 Voucher.pdf").string();
    const std::string other = (folder / "Re\xE7u.txt").string();
    ASSERT_TRUE(write_whole_file(latin1, "the Latin-1 voucher").ok());
    ASSERT_TRUE(write_whole_file(utf8, "the UTF-8 voucher").ok());
    ASSERT_TRUE(write_whole_file(other, "the Latin-1 receipt").ok());
    Handoff h;
    h.company = "Demo & Sons";
    h.subject = "Pay stub";
    h.recipients.push_back({"Ann", "Able", "ann@example.com", "Attached.", latin1, {other}});
    const std::string file = (folder / "EmailClient-handoff.xml").string();
    std::string text;
    ASSERT_NO_FATAL_FAILURE(write_well_formed(h, file, text));

    std::string out;
    ASSERT_EQ(run_and_capture({QALPR_EMAIL_CLIENT, file}, out, true), 0) << out;
    const std::string script = R"PY(
import sys, glob, email
from email import policy
mails = glob.glob(sys.argv[1] + '/Outbox/*.eml')
print(len(mails))
m = email.message_from_binary_file(open(mails[0], 'rb'), policy=policy.default)
for part in m.iter_attachments():
    print(part.get_content_type(), part.get_filename(), part.get_payload(decode=True).decode())
import re, urllib.parse
raw = open(mails[0], 'rb').read().decode('ascii')
names = re.findall(r"filename\*0\*=UTF-8''([^;\r\n]*)", raw)
for value in names:
    urllib.parse.unquote_to_bytes(value).decode('utf-8')  # strict: the charset named is the one used
print(len(names), 'names in UTF-8')
)PY";
    ASSERT_EQ(run_and_capture({"python3", "-c", script, folder.path().string()}, out, true), 0) << out;
    // The names the message gives them are UTF-8, the Latin-1 letter as U+FFFD.
    EXPECT_EQ(out,
              "1\napplication/pdf Caf\xEF\xBF\xBD Voucher.pdf the Latin-1 voucher\n"
              "text/plain Re\xEF\xBF\xBDu.txt the Latin-1 receipt\n2 names in UTF-8\n");
}

// A name, address, subject or message that is not UTF-8 writes nothing, and the message says which.
TEST(EmailHandoff, ATextThatIsNotUtf8IsRefusedByName) {
    struct Case {
        void (*spoil)(Handoff&);
        const char* named;
    };
    const Case cases[] = {
        {[](Handoff& h) { h.company = "Caf\xE9 Builders"; },
         "The text of the company's name is not proper UTF-8"},
        {[](Handoff& h) { h.subject = "Re\xE7u"; }, "The text of the subject is not"},
        {[](Handoff& h) { h.recipients[1].first = "Ren\xE9"; },
         "the first name of the recipient bob@example.com"},
        {[](Handoff& h) { h.recipients[0].last = "M\xFCller"; },
         "the last name of the recipient ann@example.com"},
        {[](Handoff& h) {
             h.recipients[1].address =
                 "b\xF6"
                 "b@example.com";
         },
         "The text of an e-mail address is not"},
        {[](Handoff& h) { h.recipients[0].body = "Line \xC3"; },
         "the message of the recipient ann@example.com"},
    };
    for (const Case& c : cases) {
        Handoff h = sample();
        c.spoil(h);
        std::string refusal;
        EXPECT_EQ(HandoffText(h, &refusal), "") << c.named;
        EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("Nothing was handed to the e-mail client"), std::string::npos) << refusal;
    }
}

TEST(EmailHandoff, AReferenceToAnyCharacterReadsAsThatCharacter) {
    Handoff back;
    ASSERT_TRUE(ParseHandoff(
        "<Main>\r\n<Company>Caf&#233; &#x20AC;&#10;</Company>\r\n<Subject>S</Subject>\r\n</Main>\r\n", back));
    EXPECT_EQ(back.company, "Caf\xC3\xA9 \xE2\x82\xAC\n");
}

// A file an earlier version wrote, its Latin-1 path as raw bytes, still reads with the path whole.
TEST(EmailHandoff, AHandOffWrittenWithRawBytesStillReads) {
    const std::string text =
        "<Main>\r\n  <Company>C</Company>\r\n  <Subject>S</Subject>\r\n  <Recipient>\r\n    "
        "<First>A</First>\r\n"
        "    <Last>B</Last>\r\n    <Email>a@b.c</Email>\r\n    <Body>H</Body>\r\n"
        "    <Voucher>/v/Caf\xE9.pdf</Voucher>\r\n    <Attachment>/a/Re\xE7u &amp; co.txt</Attachment>\r\n"
        "  </Recipient>\r\n</Main>\r\n";
    Handoff back;
    ASSERT_TRUE(ParseHandoff(text, back));
    ASSERT_EQ(back.recipients.size(), 1u);
    EXPECT_EQ(back.recipients[0].voucher, "/v/Caf\xE9.pdf");
    EXPECT_EQ(back.recipients[0].attachments, std::vector<std::string>{"/a/Re\xE7u & co.txt"});
}

TEST(EmailHandoff, ADamagedBytesAttributeIsRefused) {
    const char* cases[] = {
        "<Attachment bytes=\"2f6\">x</Attachment>", "<Attachment bytes=\"2g\">x</Attachment>",
        "<Attachment bytes=\"\">x</Attachment>",    "<Attachment bytes=\"2f>x</Attachment>",
        "<Attachment bytes='2f'>x</Attachment>",    "<Attachment bytes=\"2f\" >x</Attachment>",
    };
    const std::string head =
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n<First>A</First>\r\n"
        "<Last>B</Last>\r\n<Email>a@b.c</Email>\r\n<Body>H</Body>\r\n<Voucher>/v.pdf</Voucher>\r\n";
    const std::string tail = "\r\n</Recipient>\r\n</Main>\r\n";
    Handoff back;
    ASSERT_TRUE(ParseHandoff(head + "<Attachment bytes=\"2f41\">x</Attachment>" + tail, back));
    EXPECT_EQ(back.recipients.at(0).attachments.at(0), "/A");
    for (const char* line : cases) EXPECT_FALSE(ParseHandoff(head + line + tail, back)) << line;
    // Only a path is carried so.
    EXPECT_FALSE(ParseHandoff(
        "<Main>\r\n<Company bytes=\"43\">C</Company>\r\n<Subject>S</Subject>\r\n</Main>\r\n", back));
}

}  // namespace
}  // namespace qal::components
