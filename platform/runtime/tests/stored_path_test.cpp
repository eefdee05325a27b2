#include "platform/runtime/stored_path.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

struct PathCase {
    const char* path;
    bool fits;
};

// A field of 12: a path of 11, 12 and 13 bytes, and one of 12 letters that takes 13 bytes.
constexpr PathCase kCases[] = {
    {"/co/file.txt", true},    // 12
    {"/co/file.tx", true},     // 11
    {"/co/file.text", false},  // 13
    {"/co/fil\xC3\xA9.txt", false},
};

TEST(StoredPath, KeptWholeOrRefusedNamingThePathAndTheWidth) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        FixedString<12> field = "/before";
        std::string why = "stale";
        EXPECT_EQ(keep_path(field, c.path, why), c.fits);
        if (c.fits) {
            EXPECT_EQ(why, "");
            EXPECT_EQ(field.str(), c.path);
        } else {
            EXPECT_EQ(why, std::string("The path ") + c.path +
                               " is longer than the 12 characters this field keeps.");
            EXPECT_EQ(field.str(), "/before");
        }
        EXPECT_EQ(path_unfit(c.path, 12), why);
    }
}

}  // namespace
}  // namespace qal
