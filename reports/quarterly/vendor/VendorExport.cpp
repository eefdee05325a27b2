#include "reports/quarterly/vendor/VendorExport.h"

#include <unistd.h>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::vendor {

using data::Level;

VendorFolders& AatrixFolders() {
    static VendorFolders folders;
    return folders;
}

std::string VendorIniFile() {
    std::error_code error;
    if (!INIPATH.empty() && std::filesystem::is_directory(native_path(INIPATH), error))
        return join_path(INIPATH, "Tarnock.ini");
    return join_path(split_path(INIPATH).folder, "Tarnock.ini");
}

void ReadAatrixFolders(bool program_too) {
    const VendorFolders defaults;
    const IniFile ini(VendorIniFile());
    if (program_too) AatrixFolders().program = ini.read(kVendorSection, "AatrixPath", defaults.program);
    AatrixFolders().data = ini.read(kVendorSection, "AatrixDataPath", defaults.data);
}

bool WriteAatrixFolders() {
    const std::pair<std::string, std::string> values[] = {{"AatrixPath", AatrixFolders().program},
                                                          {"AatrixDataPath", AatrixFolders().data}};
    return IniFile(VendorIniFile()).write_all(kVendorSection, values).ok();
}

bool PeriodOfDefinition(const PRLimitsRecord& limit, PeriodOfRun& period) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string type = limit.AccountFrom.clip(), within = limit.JobFrom.clip();
    const int y = limit.FPFROM;
    period = {};
    if (type == "One Year") {
        period.start = make_date(1, 1, y);
        period.end = make_date(12, 31, y);
    } else if (type == "One Quarter") {
        const int q = within.empty() ? 0 : within[0] - '0';
        if (q < 1 || q > 4) return false;
        period.start = make_date(3 * q - 2, 1, y);
        period.end = last_day_of_month(3 * q, y);
        period.quarter = std::to_string(q);
    } else if (type == "One Month") {
        int m = 0;
        for (int i = 0; i < 12; ++i)
            if (within.substr(0, 3) == kMonths[i]) m = i + 1;
        if (m == 0) return false;
        period.start = make_date(m, 1, y);
        period.end = last_day_of_month(m, y);
        period.month = std::to_string(m);
    } else if (type == "Daily") {
        period.start = period.end = limit.CHECKDATEFROM;
    } else if (type == "Date Range") {
        period.start = limit.DATEFROM;
        period.end = limit.DATETO;
    } else {
        return false;
    }
    return true;
}

namespace {

// The whole file or nothing: written under a temporary name in its folder, owner-only, then put
// in place in one step, so the vendor's program never reads half a run or two runs mixed.
FileResult WriteWhole(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    const PathParts parts = split_path(path);
    const std::string temp =
        join_path(parts.folder, "~" + parts.name + "." + std::to_string(::getpid()) + ".tmp");
    remove_file(temp);
    FileResult r = write_new_file(temp, bytes);
    if (!r.ok()) return r;
    std::error_code error;
    std::filesystem::rename(native_path(temp), native_path(path), error);
    if (error) {
        remove_file(temp);
        return file_error_from_errno(error.value(), path);
    }
    return {};
}

std::string ErrorSuffix(const FileResult& r) {
    return std::to_string(r.code) + (r.message.empty() ? "" : " " + r.message);
}

std::string StateAccount(ItemKind kind, const std::string& state) {
    if (kind != ItemKind::StateWithholding) return {};
    PRS.StateID = state;
    if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) return {};
    // The state record keeps no unemployment account number (its unemployment accounts are
    // ledger accounts), so only withholding carries one.
    return kind == ItemKind::StateWithholding ? PRS.TaxID.clip() : std::string();
}

}  // namespace

VendorRunEnd RunVendorExport(std::uint32_t limit_id) {
    if (!core::UserHasRight(&UserFileRecord::ViewConfidential)) {
        message(
            "The forms-vendor data file holds Social Security numbers.|You do not have the right to view "
            "confidential employee information.",
            "Insufficient Access", Icon::Exclamation);
        return VendorRunEnd::Refused;
    }
    PRLIM.LimitID = limit_id;
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != Level::Benign) return VendorRunEnd::Refused;
    const PRLimitsRecord limit = PRLIM;
    PeriodOfRun period;
    if (!PeriodOfDefinition(limit, period)) {
        message("The form's period type \"" + limit.AccountFrom.clip() + "\" and period \"" +
                    limit.JobFrom.clip() + "\" cannot be used.|Change the form and choose its period again.",
                "Period Not Known", Icon::Exclamation);
        return VendorRunEnd::Refused;
    }

    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != Level::Benign) {
        sys.Clear();
        message("Error: " + std::to_string(data::errorcode()) + "||" + data::error());
    }
    const SystemsRecord company = SYS;

    const std::string folder = clip(AatrixFolders().data);
    const FileResult config =
        WriteWhole(join_path(folder, kConfigFile),
                   ConfigLines(limit.REPORTTYPE.clip(), limit.NameFrom.clip().substr(0, 32), folder,
                               company.FedTaxID.clip()));
    if (!config.ok()) {
        message("Write Import Error" + ErrorSuffix(config) + ", Create_AtrxData.auf_file_03");
        return VendorRunEnd::HeaderFailed;
    }

    std::vector<std::string> head = {VerRecord(company), DatRecord(period)};
    std::vector<std::string> body = {CmpRecord(company)};
    std::set<std::uint16_t> declared;
    bool any_check = false;

    std::map<std::uint32_t, PRPriorRecord> box13;
    auto& prior = Access_PRPrior();
    prior.Set(PRP_KEYEMPLOYEEYEAR);
    while (prior.Next() == Level::Benign)
        if (PRP.EarningsYear == year_of(today())) box13.try_emplace(PRP.EmployeeID, PRP);

    std::vector<PREmpRecord> employees;
    auto& emp = Access_PREmp();
    emp.Set(PRE_KEYEMPLOYEEID);
    while (emp.Next() == Level::Benign) employees.push_back(PRE);

    for (const PREmpRecord& e : employees) {
        bool first = true;
        std::vector<PRTransRecord> checks;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = e.EmployeeID;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID)
            if (PRTR.Paid && period.start <= PRTR.CheckDate && PRTR.CheckDate <= period.end)
                checks.push_back(PRTR);
        for (const PRTransRecord& check : checks) {
            any_check = true;
            if (first) {
                const auto p = box13.find(e.EmployeeID);
                body.push_back(EmpRecord(e, p == box13.end() ? nullptr : &p->second));
                first = false;
            }
            body.push_back(GenRecord(check));
            std::vector<PRDetailRecord> lines;
            auto& det = Access_PRDetail();
            det.Clear();
            PRDET.TransID = check.TransID;
            det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            while (det.Next() == Level::Benign && PRDET.TransID == check.TransID) lines.push_back(PRDET);
            for (const PRDetailRecord& line : lines)
                for (ItemOfLine item : ItemsOfLine(line)) {
                    if (declared.insert(item.code).second) {
                        item.account = StateAccount(item.kind, item.state);
                        head.push_back(PimRecord(item, line.Description.clip()));
                    }
                    body.push_back(ItemRecord(item, check, line));
                }
        }
    }

    if (declared.empty()) {
        message(
            any_check
                ? "The paychecks in the date range you selected carry no state withholding, unemployment, "
                  "disability or workers compensation amounts."
                : "There are no checks in the date range you selected.",
            "No Data Found", Icon::Information);
        return VendorRunEnd::NoData;
    }
    head.insert(head.end(), body.begin(), body.end());
    // The company folder's copy, as the program's own work file, and the vendor's.
    if (!DATAPATH.empty()) WriteWhole(join_path(DATAPATH, "Aatrix.txt"), head);
    const std::string data_file = join_path(folder, kDataFile);
    const FileResult written = WriteWhole(data_file, head);
    if (!written.ok()) {
        message("Aatrix Write Error" + ErrorSuffix(written) + ", Create_AtrxData.auf_file_04");
        return VendorRunEnd::Refused;
    }

    // Only the vendor's own program name in that folder runs, by argument vector.
    const std::string program = join_path(folder, kVendorProgram);
    if (file_exists(program) && !folder_exists(program)) {
        start_program({program}, true, folder);
    } else {
        message(
            "Aatrix Software must be installed correctly to view this form.|Notepad will display the data in "
            "the proper Aatrix format.",
            "Aatrix Form is Unavailable", Icon::Information);
        open_document(data_file, true);
    }
    return VendorRunEnd::Written;
}

}  // namespace qal::vendor
