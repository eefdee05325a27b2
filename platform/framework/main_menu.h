#pragma once
// The main menu of the desktop as one table each module folder adds its windows to: the group a
// window is listed under and the title it is listed by (the window's own), and the designed-layout
// reports with the layout each runs. The groups are fixed
// here, in the menu's order, so the report folders file their windows under groups that exist.
#include <span>
#include <vector>

namespace qal::framework {

enum class MenuGroup {
    SetUp,
    Employees,
    Timesheets,
    Paychecks,
    Reports,
    Quarterly,
    YearEnd,
    Compliance,
    EmployeeReports,
};

struct MenuGroupCaption {
    MenuGroup group;
    const char* caption;  // with its access key
};
// Every group in the menu's order.
std::span<const MenuGroupCaption> menu_groups();

struct MenuEntry {
    const char* procedure;
    const char* title;
    MenuGroup group;
    // A designed-layout report: the layout file (in the company's data folder) the desktop names
    // in the report writer's settings before it calls the procedure, as the suite's menus do.
    const char* layout = nullptr;
    // A window two modules share opens in the mode its menu gives (JOBFIELD: "PR" payroll).
    const char* mode = nullptr;
};

// What the menu hands a window before it opens it: the entry's mode.
void prepare_menu_call(const MenuEntry& entry);

// A module folder's entries, added when the program starts (one static object per folder).
struct RegisterMenuEntries {
    explicit RegisterMenuEntries(std::span<const MenuEntry> entries);
};

// Every entry added so far.
std::vector<MenuEntry> menu_entries();

}  // namespace qal::framework
