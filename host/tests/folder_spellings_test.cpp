// The host's call on a company folder however it is spelled: relative, "./", "../", a name with a
// blank, a link to the folder, from the root. Every folder the sign-in keeps is the folder's path
// from the root, so a procedure that makes another folder current still finds the company's
// files. On copies of the demo's company (QALPR_DEMO_COMPANY).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "qalpr/host_script.h"
#include "testing/temp_folder.h"

namespace qal::host {
namespace {

namespace fs = std::filesystem;

// The sign-in's folders as the procedure sees them once another folder is current, and whether a
// file written in the company's own folder then lands there.
Value folders_after_a_move(std::span<const Value>) {
    const std::string before = current_folder();
    (void)set_current_folder("/");
    const bool wrote = write_lines(join_path(APPDATAFOLDER, "probe.txt"), {"probe"}, LineEnding::Lf).ok();
    (void)set_current_folder(before);
    return Value(DATAPATH + "|" + CONTROLPATH + "|" + APPDATAFOLDER + "|" + INIPATH + "|" +
                 (wrote ? "1" : "0"));
}
const RegisterProcedure probe{{"HostFoldersAfterAMove", ProcedureKind::Function, "", &folders_after_a_move}};

std::string slurp(std::FILE* f) {
    std::string s;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

// The company's data and settings, without the outputs the demo printed.
void copy_company_files(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* name : {"company.db", "suite.ini", "qalpr.ini"})
        if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
}

TEST(CallFolderSpellings, EverySpellingSignsInOnTheFolderFromTheRoot) {
    const char* demo = std::getenv("QALPR_DEMO_COMPANY");
    ASSERT_TRUE(demo && fs::exists(fs::path(demo) / "company.db")) << "no demo company";
    testing::TempFolder work;
    const fs::path root = fs::canonical(work.path());
    copy_company_files(demo, root / "co");
    copy_company_files(demo, root / "co y");
    copy_company_files(demo, root / "real");
    fs::create_directory_symlink(root / "real", root / "link");
    fs::create_directories(root / "sub");
    struct Case {
        std::string folder;
        fs::path current;  // the folder the call starts from
        fs::path company;  // where the company is
    };
    const Case cases[] = {
        {"co", root, root / "co"},
        {"./co", root, root / "co"},
        {"co/", root, root / "co"},
        {"../co", root / "sub", root / "co"},
        {"co y", root, root / "co y"},
        {"./co y/", root, root / "co y"},
        {"link", root, root / "real"},
        {(root / "co").string(), "/", root / "co"},
        {(root / "link").string(), root / "sub", root / "real"},
    };
    const std::string before = current_folder();
    for (const Case& c : cases) {
        fs::remove(c.company / "probe.txt");
        ASSERT_TRUE(set_current_folder(c.current.string()).ok());
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        const int rc = call_procedure({c.folder, "HostFoldersAfterAMove", {}, "", "ADM"}, o, e);
        const std::string out = slurp(o), err = slurp(e);
        ASSERT_TRUE(set_current_folder(before).ok());
        ASSERT_EQ(rc, 0) << c.folder << ": " << err;
        const std::string at = c.company.string();
        EXPECT_EQ(out,
                  "HostFoldersAfterAMove answered: " + at + "|" + at + "|" + at + "|" + at + "/qalpr.ini|1\n")
            << c.folder;
        EXPECT_TRUE(fs::exists(c.company / "probe.txt")) << c.folder;
    }
}

}  // namespace
}  // namespace qal::host
