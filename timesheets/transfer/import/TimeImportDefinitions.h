#pragma once
// The two definitions every company has ("*Timesheets Exported from Tarnock", "*Timesheets
// Exported from About Time"), made or brought up to date when the import window opens, and the
// field list of a definition as the import window shows it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PRLimits.h"

namespace qal::transfer {

// "Import from Tarnock" or "Import from About Time"; any other name adds a bare definition.
void CreateBuiltInDevice(std::string_view offered);
// The Tarnock definition's layout brought up to the fields the timesheet export writes.
void UpgradeBuiltInDevice();
// Both of the above as the window opens.
void EnsureBuiltInDevices();

// Fills the thread's ImportFieldQueue from the definition (a first row for the employee name)
// and answers the field list names of the preview's columns, in order.
std::vector<std::string> BuildImportFieldList(const PRLimitsRecord& d);

}  // namespace qal::transfer
