#pragma once
// The federal tax data refresh: seeds an empty PRTAXYR, then reads the yearly federal tax files
// of the years from five before today's to the next one and brings each year's figures and US
// withholding tables up to date from them. The files come from the source the module's INI names
// (an http or https address, or a local folder), by default the folder shipped with the module.
#include <cstdint>
#include <string>

namespace qal::core {
class IniManager;
}

namespace qal::setup {

// The module INI's setting of the source of the yearly files.
inline constexpr const char* kFedTaxSourceSection = "Federal Tax Refresh";
inline constexpr const char* kFedTaxSourceKey = "Source";

// The folder of yearly files installed with the module; empty when it cannot be found.
std::string ShippedFedTaxFolder();
// The setting when the INI gives one, else the shipped folder.
std::string FedTaxSource(const core::IniManager* ini);

// force 1 reads every year whose file is found; other values only years that are new, whose
// file is newer than the year's figures, or whose "Single" table is missing. Shows a message for
// each file it refuses; writes nothing from it.
void RefreshFedTaxTables(std::int32_t force, const std::string& source);

}  // namespace qal::setup
