// The employee form's list exports: what each of the five lists hands the send-to window.
#include <gtest/gtest.h>

#include <filesystem>

#include "employees/UpdatePREmpExports.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using namespace qal::framework;

// Rows as a list shows them.
class TableFeed final : public ListFeed {
  public:
    std::vector<std::vector<std::string>> rows;
    int row_count() const override { return static_cast<int>(rows.size()); }
    std::string cell(int row, int column) const override {
        const auto& r = rows[static_cast<std::size_t>(row - 1)];
        return column <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(column - 1)] : "";
    }
    bool marked(int) const override { return false; }
};

// A window with the five lists and their send-to buttons, each list with eight columns.
class ListsWindow final : public WindowManager {
  public:
    ListsWindow() : WindowManager("EmpExportLists") {
        for (const auto& e : kEmployeeListExports) {
            auto& list = window_.add(ControlKind::List, e.list);
            for (int c = 1; c <= 8; ++c) list.columns.push_back({.heading = "Column " + std::to_string(c)});
            list.feed = &feed;
            window_.add(ControlKind::Button, e.button, "Send List Contents To...");
        }
    }
    TableFeed feed;
};

class EmpExportsTest : public qal::testing::ModuleTest {
  protected:
    EmpExportsTest() {
        siblings::register_stand_ins();
        APPDATAFOLDER = (company.folder() / "appdata").string();
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Lovelace";
    }
    ~EmpExportsTest() override { APPDATAFOLDER.clear(); }
    std::string out(const std::string& name) const { return (company.folder() / name).string(); }
    ListsWindow lists;
};

TEST_F(EmpExportsTest, EachListGoesOutWithItsTitleFileAndColumns) {
    struct Case {
        const char* button;
        const char* title;
        const char* file;
        int columns;
    };
    const Case cases[] = {
        {"?SENDTO", "Local Tax Setup for Employee (7) Ada Lovelace", "Localities by Employee", 7},
        {"?SENDTO:DOCUMENTS", "Expirations for Employee (7) Ada Lovelace", "Employee Documents", 2},
        {"?SENDTO:2", "Notes for Employee (7) Ada Lovelace", "Employee Notes", 5},
        {"?SENDTO:4", "Dependents for Employee (7) Ada Lovelace", "Employee Dependents", 4},
        {"?SENDTO:3", "Employment History for Employee (7) Ada Lovelace", "Employee History", 7},
    };
    lists.feed.rows = {{"a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1"},
                       {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto* e = ExportOfButton(lists, lists.window().number(c.button));
        ASSERT_NE(e, nullptr);
        const std::string file = out(std::string(c.file) + ".txt");
        session.on_file_dialog(c.title, file);
        EXPECT_TRUE(SendEmployeeList(lists, *e));
        const auto& p = send_to_parameters();
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.default_file, join_path(join_path(APPDATAFOLDER, "Dornvale"), c.file));
        std::string heading, first, second;
        for (int n = 1; n <= c.columns; ++n) {
            const char* tab = n > 1 ? "\t" : "";
            heading += tab + std::string("Column ") + std::to_string(n);
            first += tab + lists.feed.rows[0][static_cast<std::size_t>(n - 1)];
            second += tab + lists.feed.rows[1][static_cast<std::size_t>(n - 1)];
        }
        EXPECT_EQ(read_lines(file).lines, (std::vector<std::string>{heading, first, second}));
    }
    EXPECT_EQ(ExportOfButton(lists, lists.window().number("?LIST")), nullptr);
}

TEST_F(EmpExportsTest, TheStoredNameGoesUnclippedAndAnEmptyListStillGoesOut) {
    PRE.FullName = "Ada Lovelace  ";
    const auto& notes = kEmployeeListExports[2];
    session.on_file_dialog("Notes for Employee (7) Ada Lovelace", std::nullopt);
    EXPECT_FALSE(SendEmployeeList(lists, notes));
    EXPECT_EQ(send_to_parameters().title, "Notes for Employee (7) Ada Lovelace  ");
    EXPECT_TRUE(send_to_parameters().rows.empty());
    EXPECT_EQ(send_to_parameters().headings.size(), 5u);
}

TEST_F(EmpExportsTest, AFailedWriteLeavesNoFileBehind) {
    lists.feed.rows = {{"a1", "b1"}};
    // a folder where the file should go: the finished file cannot take its place
    const std::string target = out("History.txt");
    std::filesystem::create_directories(target);
    session.on_file_dialog("Employment History", target);
    session.expect_message("already exists", "Yes").expect_message("Writing", "OK");
    EXPECT_FALSE(SendEmployeeList(lists, kEmployeeListExports[4]));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

}  // namespace
}  // namespace qal::employees
