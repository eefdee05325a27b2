#pragma once
// The forms-vendor export: a saved form definition's period of posted paychecks handed to the
// vendor's program as "config.ini" and "AtrixData.auf" in the vendor data folder.
#include <cstdint>
#include <string>

#include "platform/data/records/PRLimits.h"
#include "reports/quarterly/vendor/VendorFiles.h"

namespace qal::reports::quarterly::vendor {

// The two folders of the vendor's program and data files, once per process.
struct VendorFolders {
    std::string program = "c:\\Program Files\\Aatrix Software";
    std::string data = "c:\\Program Files\\Aatrix Software\\Aatrix Forms";
};
VendorFolders& AatrixFolders();
std::string VendorIniFile();  // "Tarnock.ini" beside the suite's settings
inline constexpr const char* kVendorSection = "Dornvale Tarnock";
void ReadAatrixFolders(bool program_too);
bool WriteAatrixFolders();

// The period of a definition; false when its type or period is none the run knows.
bool PeriodOfDefinition(const PRLimitsRecord& limit, PeriodOfRun& period);

enum class VendorRunEnd { Refused, NoData, Written, HeaderFailed };
// Runs the export for the definition; HeaderFailed asks the list to close.
VendorRunEnd RunVendorExport(std::uint32_t limit_id);

}  // namespace qal::reports::quarterly::vendor
