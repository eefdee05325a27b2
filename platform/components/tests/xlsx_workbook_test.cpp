// The upload workbook on disk: whole, its owner's alone whatever the umask, never written through
// a link someone planted beside it.
#include "platform/components/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

namespace fs = std::filesystem;

TEST(XlsxWorkbook, TheWorkbookIsItsOwnersAloneAndWholeBesideAPlantedLink) {
    qal::testing::TempFolder folder;
    const std::string target = (folder / "LCPUpload.xlsx").string(), victim = (folder / "victim").string();
    ASSERT_TRUE(qal::testing::plant_file(victim, "theirs").ok());
    ASSERT_TRUE(qal::testing::plant_file(target, "an earlier workbook").ok());
    fs::create_symlink(victim, folder / "~LCPUpload.part.xlsx");  // where a save once put its work
    XlsxWorkbook book("Upload");
    book.write_text(0, 0, "SSN");
    book.write_text(1, 0, "900-00-0201");
    book.write_number(1, 1, 1309.5);
    const mode_t mask = ::umask(022);
    const std::string why = book.save(target);
    ::umask(mask);
    EXPECT_EQ(why, "");
    EXPECT_EQ(read_binary(victim).bytes, "theirs");
    EXPECT_EQ(read_binary(target).bytes.substr(0, 2), "PK");  // a zip container, read back below
    struct stat st {};
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::string out;
    const std::string read_back =
        "import zipfile,sys;z=zipfile.ZipFile(sys.argv[1]);print('900-00-0201' in "
        "z.read('xl/sharedStrings.xml').decode())";
    ASSERT_EQ(run_and_capture({"python3", "-c", read_back, target}, out, true), 0) << out;
    EXPECT_EQ(out, "True\n");
    for (const auto& e : fs::directory_iterator(folder.path())) {
        const std::string name = e.path().filename().string();
        if (name == "~LCPUpload.part.xlsx") continue;  // the planted link, left as it was
        EXPECT_TRUE(name == "LCPUpload.xlsx" || name == "victim") << name;
    }
}

}  // namespace
}  // namespace qal::components
