#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/report/page_files.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/runtime/files.h"

namespace qal::report {
namespace {

using testing::page_strings;

// A letter page of two detail lines under a header, its footer counting the pages.
ReportLayout two_line_layout() {
    ReportLayout l;
    l.body = {500, 1500, 7500, 400};
    l.header({500, 500, 7500, 800}).string("?COMPANYNAME", {0, 0, 4000, 200}, "Dornvale Test Co");
    l.footer({500, 10000, 7500, 400}).page_number("?REPORTPAGENO", {5500, 0, 2000, 200}, "Page {n} of {m}");
    l.detail("?DETAIL", 200).string("?LINE", {0, 0, 7000, 200}, "");
    return l;
}

std::vector<std::string> print_lines(Report& r, int lines) {
    for (int i = 1; i <= lines; ++i) {
        r.control("?LINE")->text = "Line " + std::to_string(i) + std::string(60, 'W');
        EXPECT_TRUE(r.print("?DETAIL"));
    }
    EXPECT_TRUE(r.end_report());
    return r.pages();
}

std::vector<std::uint8_t> file_bytes(const std::string& file) {
    const BinaryContents read = read_binary(file);
    return {read.bytes.begin(), read.bytes.end()};
}

TEST(KeptPages, APageReadBackIsItsFileWithThePageCountsFilledIn) {
    Report r(two_line_layout());
    const std::vector<std::string> pages = print_lines(r, 5);
    ASSERT_EQ(pages.size(), 3u);
    for (const std::string& p : pages) {
        const auto kept = kept_page(p, ~std::size_t{0});
        ASSERT_TRUE(kept) << p;
        EXPECT_EQ(*kept, file_bytes(p)) << p;
        const auto page = WmfPage::load(p);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->bytes(), file_bytes(p));
        const auto header = WmfPage::load_header(p);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->bytes().size(), 40u);  // the placeable header and the metafile's
        EXPECT_EQ(header->bounds(), page->bounds());
    }
    EXPECT_EQ(page_strings(pages[2]),
              (std::vector<std::string>{"Dornvale Test Co", "Line 5" + std::string(60, 'W'), "Page 3 of 3"}));
    r.delete_page_files();
    for (const std::string& p : pages) EXPECT_FALSE(kept_page(p, ~std::size_t{0})) << p;
}

// A page file changed after the report wrote it is read from the file, whatever way it changed.
TEST(KeptPages, AFileChangedSinceItsPageWasKeptIsReadFromTheFile) {
    struct Change {
        const char* what;
        void (*change)(const std::string& file, const std::string& other);
        bool loads;  // the file as changed is a page
    };
    const Change changes[] = {
        {"cut short", [](const std::string& f, const std::string&) { std::filesystem::resize_file(f, 30); },
         false},
        {"written over with another page",
         [](const std::string& f, const std::string& other) {
             std::filesystem::copy_file(other, f, std::filesystem::copy_options::overwrite_existing);
         },
         true},
        {"replaced by another file",
         [](const std::string& f, const std::string& other) {
             const std::string moved = f + ".new";
             std::filesystem::copy_file(other, moved);
             std::filesystem::rename(moved, f);
         },
         true},
        {"removed", [](const std::string& f, const std::string&) { std::filesystem::remove(f); }, false},
    };
    for (const Change& c : changes) {
        Report r(two_line_layout());
        const std::vector<std::string> pages = print_lines(r, 3);
        ASSERT_EQ(pages.size(), 2u);
        c.change(pages[1], pages[0]);
        const auto page = WmfPage::load(pages[1]);
        EXPECT_EQ(page.has_value(), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(page->bytes(), file_bytes(pages[1])) << c.what;
            EXPECT_EQ(page_strings(pages[1]).back(), "Page 1 of 2") << c.what;
        }
        EXPECT_FALSE(kept_page(pages[1], ~std::size_t{0})) << c.what;
        EXPECT_TRUE(kept_page(pages[0], ~std::size_t{0})) << c.what;
        r.delete_page_files();
    }
}

TEST(KeptPages, PagesKeptStayUnderTheBoundTheOldestLetGoFirst) {
    // Pages of about 16 KB, 4 MB kept at most: the first pages of 400 are let go.
    ReportLayout l = two_line_layout();
    l.detail("?WIDE", 200).string("?TEXT", {0, 0, 7000, 200}, std::string(16000, 'x'));
    Report r(std::move(l));
    for (int i = 0; i < 800; ++i) ASSERT_TRUE(r.print("?WIDE"));
    ASSERT_TRUE(r.end_report());
    ASSERT_EQ(r.pages().size(), 400u);
    EXPECT_LE(kept_page_bytes(), std::size_t{4} << 20);
    EXPECT_GT(kept_page_bytes(), std::size_t{3} << 20);
    EXPECT_FALSE(kept_page(r.pages().front(), 40));
    EXPECT_TRUE(kept_page(r.pages().back(), 40));
    // A page let go is read from its file as before.
    const auto first = WmfPage::load(r.pages().front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes(), file_bytes(r.pages().front()));
    r.delete_page_files();
    EXPECT_EQ(kept_page_bytes(), 0u);
}

std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path().string());
    return files;
}

// A report's pages appended to one file read back as the same report's pages written a file each,
// their page counts filled in; the file is its owner's alone and goes with the report's last page.
TEST(KeptPages, PagesInOneFileReadBackAsPagesOfTheirOwnFiles) {
    const std::string folder = page_file_folder();
    ASSERT_FALSE(folder.empty());
    const std::vector<std::string> before = files_in(folder);
    Report each(two_line_layout());
    const std::vector<std::string> files = print_lines(each, 5);
    ASSERT_EQ(files.size(), 3u);
    std::vector<std::string> pages;
    {
        ReportLayout l = two_line_layout();
        l.pages_in_one_file = true;
        Report spilled(std::move(l));
        pages = print_lines(spilled, 5);
        ASSERT_EQ(pages.size(), 3u);
        std::vector<std::string> made = files_in(folder);
        for (const std::string& f : before) std::erase(made, f);
        for (const std::string& f : files) std::erase(made, f);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(std::filesystem::status(made[0]).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_FALSE(std::filesystem::exists(pages[i])) << pages[i];
            const auto page = WmfPage::load(pages[i]);
            ASSERT_TRUE(page) << pages[i];
            EXPECT_EQ(page->bytes(), file_bytes(files[i])) << pages[i];
            const auto header = WmfPage::load_header(pages[i]);
            ASSERT_TRUE(header);
            EXPECT_EQ(header->bytes().size(), 40u);
            EXPECT_EQ(header->bounds(), page->bounds());
        }
        EXPECT_EQ(page_strings(pages[1]).back(), "Page 2 of 3");
        EXPECT_FALSE(WmfPage::load(pages[0] + "0"));
        EXPECT_FALSE(WmfPage::load(pages[0].substr(0, pages[0].size() - 1) + "7"));
        // The pages outlive the report that handed them over, until they are let go.
        (void)spilled.take_pages();
        delete_page_files(std::span(pages).first(1));
        EXPECT_FALSE(WmfPage::load(pages[0]));
        EXPECT_TRUE(WmfPage::load(pages[2]));
    }
    EXPECT_TRUE(WmfPage::load(pages[1]));
    delete_page_files(std::span(pages).subspan(1));
    for (const std::string& p : pages) EXPECT_FALSE(WmfPage::load(p)) << p;
    std::vector<std::string> left = files_in(folder);
    for (const std::string& f : files) std::erase(left, f);
    EXPECT_EQ(left, before);
    each.delete_page_files();
}

}  // namespace
}  // namespace qal::report
