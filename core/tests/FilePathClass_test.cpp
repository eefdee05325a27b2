#include "core/FilePathClass.h"

#include <gtest/gtest.h>

namespace qal::core {
namespace {

struct SplitCase {
    const char* path;
    bool as_folder;
    const char* drive;
    const char* folder;
    const char* name;
    const char* extension;
    std::uint16_t flags;
};

constexpr SplitCase kSplits[] = {
    {"C:\\Out\\Report.pdf", false, "C:", "\\Out\\", "Report", ".pdf", 30},
    {"  C:\\Out\\Report.pdf  ", false, "C:", "\\Out\\", "Report", ".pdf", 30},
    {"C:\\Out", true, "C:", "\\Out\\", "", "", 24},
    {"C:\\Out\\", true, "C:", "\\Out\\", "", "", 24},
    {"", false, "", "", "", "", 0},
    {"", true, "", "", "", "", 0},
    {"Report", false, "", "", "Report", "", 4},
    {"a.b.pdf", false, "", "", "a.b", ".pdf", 6},
    {".\\Out\\*.pdf", false, "", ".\\Out\\", "*", ".pdf", 15},
    {"/tmp/x.wmf", false, "", "/tmp/", "x", ".wmf", 14},
};

TEST(FilePathClass, SplitTable) {
    for (const SplitCase& c : kSplits) {
        FilePathClass p;
        EXPECT_EQ(p.Split(c.path, c.as_folder), c.flags) << c.path;
        EXPECT_EQ(p.GetDrive(), c.drive) << c.path;
        EXPECT_EQ(p.GetDirectory(), c.folder) << c.path;
        EXPECT_EQ(p.GetName(), c.name) << c.path;
        EXPECT_EQ(p.GetExtension(), c.extension) << c.path;
    }
}

TEST(FilePathClass, MergeGivesTheSplitPathBack) {
    for (const char* path : {"C:\\Out\\Report.pdf", "\\tmp\\pdf1234.pdf", "name.txt", "D:name"}) {
        FilePathClass p;
        p.Split(path);
        EXPECT_EQ(p.Merge(), path);
    }
}

TEST(FilePathClass, SettersRefuseMalformedPartsAndKeepTheOldOne) {
    FilePathClass p;
    p.Split("C:\\Out\\Report.pdf");
    EXPECT_TRUE(p.SetDrive("C"));
    EXPECT_EQ(p.GetDrive(), "C:");
    EXPECT_FALSE(p.SetDrive(""));
    EXPECT_FALSE(p.HasDrive());
    EXPECT_EQ(p.Flags() & FilePathClass::Drive, 0);

    EXPECT_TRUE(p.SetDirectory("Out\\"));
    EXPECT_TRUE(p.SetDirectory("\\Out"));
    EXPECT_EQ(p.GetDirectory(), "\\Out\\");
    EXPECT_FALSE(p.SetDirectory(" .\\Out\\ "));
    EXPECT_EQ(p.GetDirectory(), ".\\Out\\");
    EXPECT_FALSE(p.SetDirectory("\\Out\\"));

    EXPECT_FALSE(p.SetExtension(""));
    EXPECT_EQ(p.Flags() & FilePathClass::Extension, 0);
    EXPECT_TRUE(p.SetExtension("pdf"));
    EXPECT_FALSE(p.HasExtension());
    EXPECT_FALSE(p.SetExtension(".pdf"));
    EXPECT_EQ(p.Flags() & FilePathClass::Extension, FilePathClass::Extension);

    p.SetName("  Paychecks ");
    EXPECT_EQ(p.Merge(), "\\Out\\Paychecks.pdf");
}

TEST(FilePathClass, SetFlagBit) {
    EXPECT_EQ(FilePathClass::SetFlagBit(0, 8, true), 8);
    EXPECT_EQ(FilePathClass::SetFlagBit(30, 8, false), 22);
    EXPECT_EQ(FilePathClass::SetFlagBit(22, 8, false), 22);
}

}  // namespace
}  // namespace qal::core
