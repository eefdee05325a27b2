#include "setup/REFRESHFEDTAXTABLES.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "core/DownloadFileWindow.h"
#include "core/ProcedureRegistration.h"
#include "core/module_entry.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/FederalTaxRecords.h"
#include "setup/OpenRefreshFiles.h"
#include "setup/ReadFedTaxFile.h"
#include "setup/SeedFederalTaxData.h"

namespace qal::setup {
namespace {

constexpr const char* kCaption = "Federal Tax Refresh";
constexpr const char* kProbeFile = "zlink.tarnock";

bool is_address(const std::string& source) {
    const std::string s = upper(source);
    return s.starts_with("HTTP://") || s.starts_with("HTTPS://");
}

// A folder of this run's own, readable by this user only, removed at the end.
class CacheFolder {
  public:
    CacheFolder() {
        std::string pattern = temp_folder() + "qalpr-fedtax-XXXXXX";
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~CacheFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Where the yearly files of one run are found.
class YearFiles {
  public:
    explicit YearFiles(const std::string& source) : source_(source), web_(is_address(source)) {
        while (web_ && source_.ends_with('/')) source_.pop_back();
    }

    // The server answers, or the folder is there. Each file fetched shows the download wait
    // window, which leaves a file only when the whole answer arrived with a success status.
    bool reachable() {
        if (source_.empty()) return false;
        if (!web_) return folder_exists(source_);
        if (cache_.path().empty()) return false;
        const std::string probe = join_path(cache_.path(), kProbeFile);
        (void)remove_file(probe);
        (void)core::DownloadFileWindow(probe, source_ + "/" + kProbeFile);
        return file_exists(probe);
    }

    // The path of the year's file, or empty when there is none.
    std::string fetch(int year) {
        const std::string name = "FedTax" + std::to_string(year) + ".ini";
        if (!web_) return join_path(source_, name);
        const std::string local = join_path(cache_.path(), "FedTax.ini");
        (void)remove_file(local);
        (void)core::DownloadFileWindow(local, source_ + "/" + name);
        if (!file_exists(local)) return {};
        return local;
    }

  private:
    std::string source_;
    bool web_;
    CacheFolder cache_;
};

void refuse(int year, const std::string& why) {
    message("The federal tax file for " + std::to_string(year) + " was not used: " + why +
                ".|The federal tax figures of " + std::to_string(year) + " are as they were.",
            kCaption, Icon::Exclamation);
}

// Whether the year is missing or its file newer than its figures.
bool newer(const FedTaxFileData& file) {
    auto& years = Access_PRTAXYR();
    years.Clear();
    PRTY.YEAR = file.tax_year;
    if (years.TryFetch(PRTY_KEYYEAR) != data::Level::Benign) return true;
    return PRTY.MODIFIEDDATE < file.modified_date ||
           (PRTY.MODIFIEDDATE == file.modified_date && PRTY.MODIFIEDTIME < file.modified_time);
}

// Whether a year whose file was read is to be written from it.
bool due(const FedTaxFileData& file, std::int32_t force) {
    if (newer(file) || force == 1) return true;
    for (const auto& table : ReadFederalTables(file.tax_year))
        if (table.name == "Single") return false;
    return true;
}

struct Entry {
    const FedTaxBracket* line;
    bool accounted_for = false;
};

// A stored table stays only when each of its lines equals a line of the file and each line of
// the file was found among them: a table the file leaves as it is is not written again (a
// Head of Household table, which has no pre-2020 lines, included).
bool table_matches(const FederalTable& table, std::vector<Entry> entries) {
    const auto lines = ReadBracketLines(table.id);
    for (const auto& line : lines) {
        const Decimal rate = Decimal::from_double(line.rate).rounded(2);
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.line->schedule == line.schedule && e.line->pay_period == line.pay_period &&
                   e.line->minimum == line.minimum && e.line->rate == rate && e.line->amount == line.amount;
        });
        if (it == entries.end()) return false;
        it->accounted_for = true;
    }
    return !lines.empty() &&
           std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.accounted_for; });
}

// A table's lines go together: on a server, one statement instead of one for each line.
bool write_lines(std::uint16_t table_id, const std::vector<Entry>& entries) {
    data::InsertBatch lines(Access_PRTaxItm());
    for (const auto& e : entries) {
        PrimeFederalLine(table_id);
        PRTI.PayPeriod = e.line->pay_period;
        PRTI.Minimum = e.line->minimum;
        PRTI.RATE = e.line->rate.to_double();
        PRTI.TentativeAmount = e.line->amount;
        PRTI.SecondaryTable = e.line->schedule;
        if (lines.Add() != data::Level::Benign) return false;
    }
    return lines.Flush() == data::Level::Benign;
}

// The table's lines go together as they are read, and the file's come together: on a server, a
// statement each instead of a read and a delete for every line.
bool rebuild(const FederalTable& table, const std::vector<Entry>& entries) {
    auto& lines = Access_PRTaxItm();
    data::DeleteBatch gone(lines);
    lines.Clear();
    PRTI.TableID = table.id;
    lines.Set(PRTI_KEYTABLEID, PRTI_KEYTABLEID);
    while (lines.Next() == data::Level::Benign && PRTI.TableID == table.id)
        if (gone.Add() != data::Level::Benign) return false;
    return gone.Flush() == data::Level::Benign && write_lines(table.id, entries);
}

bool write_figures(const FedTaxFileData& file) {
    auto& years = Access_PRTAXYR();
    years.Clear();
    PRTY.YEAR = file.tax_year;
    if (years.TryFetch(PRTY_KEYYEAR) != data::Level::Benign) {
        if (years.PrimeRecord() != data::Level::Benign) return false;
        PRTY.YEAR = file.tax_year;
        if (years.TryInsert() != data::Level::Benign) return false;
    }
    PRTY.EFFECTIVEDATE = file.effective_date;
    PRTY.MODIFIEDDATE = file.modified_date;
    PRTY.MODIFIEDTIME = file.modified_time;
    for (const auto& f : file.figures)
        if (!years.Put(f.field, Value(f.value))) return false;
    return years.TryUpdate() == data::Level::Benign;
}

bool write_tables(const FedTaxFileData& file) {
    const auto entries_of = [&](std::string_view name) {
        std::vector<Entry> out;
        for (const auto& b : file.brackets)
            if (b.table_name == name) out.push_back({&b});
        return out;
    };
    std::vector<std::string> met;
    for (const auto& table : ReadFederalTables(file.tax_year)) {
        const bool known = std::any_of(std::begin(kFilingStatuses), std::end(kFilingStatuses),
                                       [&](const char* s) { return table.name == s; });
        if (!known) continue;  // a table of another name has no lines in the file: left alone
        met.push_back(table.name);
        const auto entries = entries_of(table.name);
        if (!table_matches(table, entries) && !rebuild(table, entries)) return false;
    }
    for (const char* name : kFilingStatuses) {
        if (std::find(met.begin(), met.end(), name) != met.end()) continue;
        if (!InsertFederalTable(file.tax_year, name) || !write_lines(PRTT.TABLEID, entries_of(name)))
            return false;
    }
    return true;
}

// The year's figures and tables are written together or not at all; false when they were not.
bool write_year(const FedTaxFileData& file) {
    data::UnitOfWork t({&Access_PRTAXYR(), &Access_PRTaxTbl(), &Access_PRTaxItm()});
    if (!t) return false;  // the user was told; the tables are as they were
    const std::string year = std::to_string(file.tax_year);
    if (write_figures(file) && write_tables(file) && t.Commit() == data::Level::Benign) return true;
    message("The federal tax figures of " + year + " could not be saved.|They are as they were.", kCaption,
            Icon::Exclamation);
    return false;
}

// The first year that holds only the seed's figures (never read from a file), or none.
std::optional<int> first_seeded_year() {
    std::optional<int> first;
    auto& years = Access_PRTAXYR();
    years.Set();
    while (years.Next() == data::Level::Benign)
        if (PRTY.MODIFIEDDATE == 0 && PRTY.YEAR > 0 && (!first || PRTY.YEAR < *first)) first = PRTY.YEAR;
    return first;
}

void repair_year_zero(int year) {
    auto& years = Access_PRTAXYR();
    std::vector<std::int64_t> zero;
    years.Set();
    while (years.Next() == data::Level::Benign)
        if (PRTY.YEAR == 0) zero.push_back(years.Position());
    for (auto position : zero)
        if (years.Reget(position) == data::Level::Benign) {
            PRTY.YEAR = year;
            (void)years.TryUpdate();
        }
}

Value RefreshEntry(std::span<const Value> args) {
    const auto force = args.empty() ? 0 : static_cast<std::int32_t>(args[0].as_int());
    const std::string source = FedTaxSource(core::ini_manager());
    const auto done = RefreshFedTaxTables(force, source);
    if (!done.railroad && !done.reached)
        message(UnreachedFedTaxSource(source) + "|The federal tax figures are as they were.", kCaption,
                Icon::Exclamation);
    return Value();
}

}  // namespace

std::string ShippedFedTaxFolder() {
    return shipped_path("fedtax");
}

std::string UnreachedFedTaxSource(const std::string& source) {
    if (source.empty()) return "No source of the federal tax files is set.";
    if (source == ShippedFedTaxFolder()) return "The shipped tax files are missing from " + source + ".";
    return "Could not reach " + source + ".";
}

std::string FedTaxSource(const core::IniManager* ini) {
    if (ini) {
        const std::string set = clip(ini->Fetch(kFedTaxSourceSection, kFedTaxSourceKey));
        if (!set.empty()) return set;
    }
    return ShippedFedTaxFolder();
}

RefreshOutcome RefreshFedTaxTables(std::int32_t force, const std::string& source) {
    RefreshOutcome outcome;
    OpenRefreshFiles();
    auto& systems = Access_Systems();
    systems.Clear();
    systems.Set();
    outcome.railroad = systems.Next() == data::Level::Benign && SYS.PAYROLLTYPE != 0;
    if (!outcome.railroad) {
        const int this_year = year_of(today());
        YearFiles files(source);
        outcome.reached = files.reachable();
        if (outcome.reached) {
            if (Access_PRTAXYR().Records() == 0)
                SeedFederalTaxData();
            else
                repair_year_zero(this_year);
        }

        // a year the seed wrote keeps its figures only where no file exists for it
        const int first = std::min(this_year - 5, first_seeded_year().value_or(this_year));
        if (outcome.reached)
            for (int year = first; year <= this_year + 1; ++year) {
                const std::string path = files.fetch(year);
                if (path.empty()) continue;
                const auto read = ReadFedTaxFile(path);
                if (read.status == FedTaxFileStatus::Missing) continue;
                if (read.status == FedTaxFileStatus::Refused) {
                    refuse(year, read.problem);
                    ++outcome.refused;
                    continue;
                }
                if (read.data.tax_year != year) {
                    refuse(year, "it is for the tax year " + std::to_string(read.data.tax_year));
                    ++outcome.refused;
                    continue;
                }
                const bool is_newer = newer(read.data);
                if (!due(read.data, force)) continue;
                if (write_year(read.data)) {
                    ++outcome.refreshed;
                    if (is_newer) ++outcome.newer;
                } else {
                    ++outcome.failed;
                }
            }
    }
    CloseRefreshFiles();
    return outcome;
}

QALPR_PROCEDURE(REFRESHFEDTAXTABLES, Process, "(LONG)", &RefreshEntry);

}  // namespace qal::setup
