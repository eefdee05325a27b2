#include "platform/runtime/xml_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

// What an import or a paste brings into a text: control characters XML forbids, U+FFFF, and a
// letter cut in two. The file xmllint reads is whole and the user's own; broken text makes none.
TEST(XmlDocument, EveryTextIsWhatXmlAllowsOrNoFileIsWritten) {
    qal::testing::TempFolder dir;
    const std::string file = (dir / "payroll.xml").string();
    {
        XmlDocument doc("Payroll");
        doc.root().child("Name", "a\x01z\x0b\x1f end\xef\xbf\xbf").attribute("note", "tab\tand\x02");
        const mode_t mask = ::umask(022);
        EXPECT_EQ(doc.save(file), "");
        ::umask(mask);
        EXPECT_NE(doc.text().find(">az end</Name>"), std::string::npos) << doc.text();
    }
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", file}, out, true), 0) << out;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    XmlDocument broken("Payroll");
    broken.root().child("Name", "Jos\xc3");
    const std::string other = (dir / "broken.xml").string();
    EXPECT_NE(broken.save(other).find("not proper UTF-8"), std::string::npos);
    EXPECT_FALSE(file_exists(other));
}

}  // namespace
}  // namespace qal
