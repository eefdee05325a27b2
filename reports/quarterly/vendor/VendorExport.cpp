#include "reports/quarterly/vendor/VendorExport.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <unordered_map>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::quarterly::vendor {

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
    std::string config_text;
    for (const auto& l : ConfigLines(limit.REPORTTYPE.clip(), limit.NameFrom.clip().substr(0, 32), folder,
                                     company.FedTaxID.clip()))
        config_text += l + "\r\n";
    const FileResult config = write_whole_file(join_path(folder, kConfigFile), config_text);
    if (!config.ok()) {
        message("Write Import Error" + ErrorSuffix(config) + ", Create_AtrxData.auf_file_03");
        return VendorRunEnd::HeaderFailed;
    }

    std::vector<std::string> head = {VerRecord(company), DatRecord(period)};
    std::string body = CmpRecord(company) + "\r\n";

    std::map<std::uint32_t, PRPriorRecord> box13;
    auto& prior = Access_PRPrior();
    prior.Set(PRP_KEYEMPLOYEEYEAR);
    while (prior.Next() == Level::Benign)
        if (PRP.EarningsYear == year_of(today())) box13.try_emplace(PRP.EmployeeID, PRP);

    // One walk a file, each reading only what the records show: the employees, the period's
    // paid paychecks (by employee, as the records follow), then every line by paycheck.
    std::vector<PREmpRecord> employees;
    {
        auto& emp = Access_PREmp();
        const data::FieldsRead fields(emp, EmpRecordFields());
        emp.Set(PRE_KEYEMPLOYEEID);
        while (emp.Next() == Level::Benign) employees.push_back(PRE);
    }
    struct Paycheck {
        std::int32_t trans = 0;
        Day check_date = 0, period_end = 0;
        std::string records;  // GEN and its lines' items, each ending CR LF
    };
    std::vector<Paycheck> checks;  // in the records' order
    std::unordered_map<std::uint32_t, std::pair<std::size_t, std::size_t>> checks_of;  // employee: range
    std::unordered_map<std::int32_t, std::size_t> check_at;                            // TransID: index
    {
        std::unordered_map<std::uint32_t, std::vector<Paycheck>> taken;
        auto& tr = Access_PRTrans();
        const data::FieldsRead fields(tr, PaycheckRecordFields());
        tr.Set(PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid && period.start <= PRTR.CheckDate && PRTR.CheckDate <= period.end)
                taken[PRTR.EmployeeID].push_back(
                    {PRTR.TransID, PRTR.CheckDate, PRTR.PeriodEndDate, GenRecord(PRTR) + "\r\n"});
        for (const PREmpRecord& e : employees) {
            const auto at = taken.find(e.EmployeeID);
            if (at == taken.end()) continue;
            checks_of[e.EmployeeID] = {checks.size(), checks.size() + at->second.size()};
            for (Paycheck& check : at->second) {
                check_at.try_emplace(check.trans, checks.size());
                checks.push_back(std::move(check));
            }
            taken.erase(at);
        }
    }
    const bool any_check = !checks.empty();

    // Each item code is declared (PIM) where it first appears in the records: the least
    // (paycheck, line, item) place met.
    struct Declared {
        std::tuple<std::size_t, std::size_t, std::size_t> first;
        ItemOfLine item;
        std::string description;
    };
    std::map<std::uint16_t, Declared> declared;
    if (any_check) {
        // Paychecks are numbered as they are made: the lines walked are those from the period's
        // first paycheck to its last.
        const auto [low, high] = std::minmax_element(
            check_at.begin(), check_at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::int32_t last = high->first;
        auto& det = Access_PRDetail();
        const data::FieldsRead fields(det, LineRecordFields());
        det.Clear();
        PRDET.TransID = low->first;
        det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        std::int32_t trans = 0;
        std::size_t line_no = 0;
        Paycheck* check = nullptr;
        std::size_t check_no = 0;
        while (det.Next() == Level::Benign && PRDET.TransID <= last) {
            if (!check || PRDET.TransID != trans) {
                trans = PRDET.TransID;
                line_no = 0;
                const auto at = check_at.find(trans);
                check = at == check_at.end() ? nullptr : &checks[at->second];
                check_no = at == check_at.end() ? 0 : at->second;
                if (!check) continue;
            }
            const std::vector<ItemOfLine> items = ItemsOfLine(PRDET);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const ItemOfLine& item = items[i];
                const auto place = std::make_tuple(check_no, line_no, i);
                const auto [d, made] = declared.try_emplace(item.code, Declared{place, item, {}});
                if (made || place < d->second.first) d->second = {place, item, PRDET.Description.clip()};
                check->records += ItemRecord(item, check->check_date, check->period_end, PRDET);
                check->records += "\r\n";
            }
            ++line_no;
        }
    }
    std::vector<const Declared*> in_order;
    for (const auto& [code, d] : declared) in_order.push_back(&d);
    std::sort(in_order.begin(), in_order.end(),
              [](const Declared* a, const Declared* b) { return a->first < b->first; });
    for (const Declared* d : in_order) {
        ItemOfLine item = d->item;
        item.account = StateAccount(item.kind, item.state);
        head.push_back(PimRecord(item, d->description));
    }

    for (const PREmpRecord& e : employees) {
        const auto range = checks_of.find(e.EmployeeID);
        if (range == checks_of.end()) continue;
        const auto p = box13.find(e.EmployeeID);
        body += EmpRecord(e, p == box13.end() ? nullptr : &p->second);
        body += "\r\n";
        for (std::size_t c = range->second.first; c < range->second.second; ++c) body += checks[c].records;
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
    std::string bytes;
    for (const auto& l : head) bytes += l + "\r\n";
    bytes += body;
    // The company folder's copy, as the program's own work file, and the vendor's.
    if (!DATAPATH.empty()) write_whole_file(join_path(DATAPATH, "Aatrix.txt"), bytes);
    const std::string data_file = join_path(folder, kDataFile);
    const FileResult written = write_whole_file(data_file, bytes);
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

}  // namespace qal::reports::quarterly::vendor
