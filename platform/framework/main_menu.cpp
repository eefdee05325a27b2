#include "platform/framework/main_menu.h"

#include <mutex>

#include "platform/data/globals.h"

namespace qal::framework {

namespace {

constexpr MenuGroupCaption kGroups[] = {
    {MenuGroup::SetUp, "&Set-up"},
    {MenuGroup::Employees, "&Employees"},
    {MenuGroup::Timesheets, "&Timesheets"},
    {MenuGroup::Paychecks, "&Paychecks"},
    {MenuGroup::Reports, "&Reports"},
    {MenuGroup::Quarterly, "&Quarterly"},
    {MenuGroup::YearEnd, "&Year-end"},
    {MenuGroup::Compliance, "Co&mpliance"},
    {MenuGroup::EmployeeReports, "Emp&loyees' Reports"},
};

// Filled by the folders' static objects before main, read afterwards.
std::vector<MenuEntry>& table() {
    static std::vector<MenuEntry> entries;
    return entries;
}

std::mutex& table_lock() {
    static std::mutex m;
    return m;
}

}  // namespace

std::span<const MenuGroupCaption> menu_groups() {
    return kGroups;
}

RegisterMenuEntries::RegisterMenuEntries(std::span<const MenuEntry> entries) {
    const std::lock_guard lock(table_lock());
    table().insert(table().end(), entries.begin(), entries.end());
}

void prepare_menu_call(const MenuEntry& entry) {
    if (entry.mode) JOBFIELD = entry.mode;
}

std::vector<MenuEntry> menu_entries() {
    const std::lock_guard lock(table_lock());
    return table();
}

}  // namespace qal::framework
