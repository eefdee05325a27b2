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

// The folder of yearly files installed with the module (where it should be when it is missing).
std::string ShippedFedTaxFolder();
// The setting when the INI gives one, else the shipped folder.
std::string FedTaxSource(const core::IniManager* ini);
// What the user is told when the source does not answer: the shipped folder missing, or the
// setting's source unreachable.
std::string UnreachedFedTaxSource(const std::string& source);

// What a refresh did, for its caller to tell.
struct RefreshOutcome {
    bool railroad = false;  // a railroad company: nothing is read
    bool reached = false;   // the source answered
    int refreshed = 0;      // years written from their files
    int newer = 0;          // of them, years that were missing or whose file is newer than their figures
    int refused = 0;        // files refused (each said why)
    int failed = 0;         // years whose writing failed (each said so)
};

// force 1 reads every year whose file is found; other values only years that are new, whose
// file is newer than the year's figures, or whose "Single" table is missing. The years read run
// from five before today's to the next one, and from the first year that still holds only the
// seed's figures. Shows a message for each file it refuses; writes nothing from it. A source that
// does not answer leaves the company as it was: no year is seeded without its files.
RefreshOutcome RefreshFedTaxTables(std::int32_t force, const std::string& source);

}  // namespace qal::setup
