#include "paychecks/run/CREATEEXPORTFILE.h"

#include <algorithm>
#include <span>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "paychecks/PaycheckModule.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::paychecks {

namespace {

using data::Level;

// One distribution group: the lines of a paycheck sharing job, class, day and other-pay type.
struct Group {
    Day date = 0;
    std::string job, cert;
    double reg_rate = 0, ovt_rate = 0, prem_rate = 0;
    Decimal reg_hours, ovt_hours, prem_hours, fringe;
    std::uint32_t other_pay = 0;
    std::string other_desc;
    Decimal other_amount;
};

std::string amount(const Decimal& v) {
    if (v == Decimal{}) return {};
    return v.rounded(2).to_string(2);
}

std::string rate(double r) {
    return amount(Decimal::from_double(r, 6));
}

std::string date_text(Day d) {
    if (d <= 0) return {};
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(month_of(d)) + "/" + two(day_of(d)) + "/" + std::to_string(year_of(d));
}

// The hours quotient for the vacation and sick rates: "0" without hours.
std::string pay_rate(const Decimal& pay, const Decimal& hours) {
    if (hours == Decimal{}) return "0";
    return amount((pay / hours).rounded(2));
}

// The company's cost code brought into the line's layout: the first COSTCODELEN characters
// padded to 10, then the next four.
std::string company_cost_code(std::string_view code) {
    const std::size_t len = std::min<std::size_t>(COSTCODELEN ? COSTCODELEN : 10, 10);
    const std::string c = trim(code);
    std::string first = cut(c.substr(0, std::min(len, c.size())), 10);
    std::string rest = c.size() > len ? c.substr(len, 4) : std::string();
    return first + cut(rest, 4);
}

bool IsVacationOrSickLine(const SystemsRecord& sys) {
    const std::string type = PRDET.DetailType.clip();
    if (iequal(type, "G/L Account")) {
        for (std::string_view a :
             {sys.VacationPay.view(), sys.VACATIONPAY2.view(), sys.SICKPAY.view(), sys.SICKPAY2.view()})
            if (!clip(a).empty() && text_equal(a, PRDET.GLAccount.view())) return true;
        return false;
    }
    if (iequal(type, "Job")) {
        for (std::string_view c : {sys.VACATIONPAYCOSTCODE.view(), sys.SICKPAYCOSTCODE.view()})
            if (!clip(c).empty() && text_equal(company_cost_code(c), PRDET.CostCode.view())) return true;
    }
    return false;
}

// Set when a walk stopped on a read error rather than at its end: the file would be incomplete.
thread_local bool read_failed = false;

// The walk's next row; a failure other than the end of the rows marks the run as failed.
bool next(data::FileManager& f) {
    if (f.Next() == Level::Benign) return true;
    if (data::errorcode() != data::kRecordNotAvailable) read_failed = true;
    return false;
}

bool other_pay_line() {
    return PRDET.RecordType == 3 || PRDET.RecordType == 4;
}

// The paycheck's distribution groups, in the order their first line was read.
std::vector<Group> gather_groups(std::int32_t trans_id, const SystemsRecord& sys) {
    std::vector<Group> groups;
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans_id;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (next(det) && PRDET.TransID == trans_id) {
        if (IsVacationOrSickLine(sys)) continue;
        const std::uint32_t other = PRDET.OtherPayID;
        const bool hours =
            PRDET.RegHours != Decimal{} || PRDET.OvtHours != Decimal{} || PRDET.PremiumHours != Decimal{};
        if (!hours && other == 0) continue;
        const std::string job = PRDET.JobID.clip(), cert = PRDET.CertID.clip();
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) {
            return x.job == job && x.cert == cert && x.date == PRDET.Date && x.other_pay == other;
        });
        if (g == groups.end()) {
            Group n;
            n.date = PRDET.Date;
            n.job = job;
            n.cert = cert;
            n.reg_rate = PRDET.RegRate;
            n.ovt_rate = PRDET.OvtRate;
            n.prem_rate = PRDET.PremiumRate;
            n.other_pay = other;
            if (other_pay_line()) n.other_desc = PRDET.Description.clip();
            groups.push_back(n);
            g = groups.end() - 1;
        }
        g->reg_hours += PRDET.RegHours;
        g->ovt_hours += PRDET.OvtHours;
        g->prem_hours += PRDET.PremiumHours;
        g->fringe += PRDET.FRTotal;
        if (other_pay_line()) g->other_amount += PRDET.Amount;
    }
    return groups;
}

Decimal deduction_total(std::int32_t trans_id, std::uint32_t deduction) {
    Decimal sum;
    if (deduction == 0 || deduction > 0xFFFF) return sum;
    auto& d = Access_PRTDed();
    d.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans_id);
    PRTRD.DEDNUMBER = static_cast<std::uint16_t>(deduction);
    d.Set(PRTRD_KEYTRANSDED, PRTRD_KEYTRANSDED);
    while (next(d) && PRTRD.TRANSID == static_cast<std::uint32_t>(trans_id) && PRTRD.DEDNUMBER == deduction)
        sum += PRTRD.AMOUNT;
    return sum;
}

// A field as RFC 4180 writes it: in quotes, its quotes doubled, when it holds a comma, a quote or a line
// break; as it is otherwise, so a reader sees every value in its own column.
std::string csv_field(const std::string& value) {
    return qal::csv_field(value);
}

std::string employee_name(std::uint32_t id) {
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return {};
    return PRE.FullName.clip();
}

// A paycheck line (group == nullptr) or a distribution line of the paycheck in PRTR.
std::string export_line(const std::vector<ExportColumn>& columns, const PRTransRecord& pc, const Group* g,
                        Day check_date, const std::string& name) {
    std::string line;
    for (const ExportColumn& c : columns) {
        const std::string& a = c.abbreviation;
        std::string v;
        if (a == "ID")
            v = std::to_string(pc.EmployeeID);
        else if (a == "FN")
            v = name;
        else if (a == "CD")
            v = date_text(check_date);
        else if (a == "ED")
            v = date_text(pc.PeriodEndDate);
        else if (g) {
            if (a == "TD")
                v = date_text(g->date);
            else if (a == "JI")
                v = g->job;
            else if (a == "CC")
                v = g->cert;
            else if (a == "RH")
                v = amount(g->reg_hours);
            else if (a == "RR")
                v = g->reg_hours != Decimal{} ? rate(g->reg_rate) : "";
            else if (a == "OH")
                v = amount(g->ovt_hours);
            else if (a == "OR")
                v = g->ovt_hours != Decimal{} ? rate(g->ovt_rate) : "";
            else if (a == "PH")
                v = amount(g->prem_hours);
            else if (a == "PR")
                v = g->prem_hours != Decimal{} ? rate(g->prem_rate) : "";
            else if (a == "OP")
                v = g->other_pay != 0 && g->other_pay == c.number ? amount(g->other_amount) : "";
            else if (a == "FR")
                v = amount(g->fringe);
        } else {
            if (a == "VH")
                v = amount(pc.VacationHours);
            else if (a == "VR")
                v = pay_rate(pc.VacationPay, pc.VacationHours);
            else if (a == "SH")
                v = amount(pc.SickHours);
            else if (a == "SR")
                v = pay_rate(pc.SickPay, pc.SickHours);
            else if (a == "DE" && c.number != 0)
                v = amount(deduction_total(pc.TransID, c.number));
        }
        line += csv_field(clip(v));
        line += ',';
    }
    return clip(line);
}

std::vector<std::uint32_t> check_run_employees() {
    const PaycheckModuleState& m = PaycheckModule();
    const Queue<PayListEntry>& source = m.PayListQueue.records() > 0 ? m.PayListQueue : m.AVListQueue;
    std::vector<std::uint32_t> ids;
    for (const PayListEntry& e : source) ids.push_back(e.EmployeeID);
    return ids;
}

struct OpenFiles {
    OpenFiles() {
        for (auto* f : files()) f->Open();
    }
    ~OpenFiles() {
        for (auto* f : files()) f->Close();
    }
    static std::initializer_list<data::FileManager*> files() {
        static const std::initializer_list<data::FileManager*> all = {
            &Access_JCLimits(), &Access_LimList(), &Access_PRDetail(), &Access_PROther(),
            &Access_Systems(),  &Access_PRTDed(),  &Access_PREmp(),    &Access_PRTrans()};
        return all;
    }
};

Value CreateExportFileEntry(std::span<const Value>) {
    CREATEEXPORTFILE();
    return Value();
}

}  // namespace

std::vector<std::string> posted_timesheet_export_lines(const std::vector<ExportColumn>& columns,
                                                       const std::vector<std::uint32_t>& employees,
                                                       Day check_date) {
    read_failed = false;
    SystemsRecord sys{};
    Access_Systems().Set();
    if (Access_Systems().Next() == Level::Benign) sys = SYS;

    std::vector<std::string> lines;
    std::string heading;
    for (const ExportColumn& c : columns) heading += csv_field(clip(c.heading)) + ",";
    lines.push_back(clip(heading));

    std::vector<std::uint32_t> seen;
    for (std::uint32_t id : employees) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        // The unpaid paychecks first: reading the distribution moves other files only.
        std::vector<PRTransRecord> paychecks;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = id;
        PRTR.FPPaid = 0;
        tr.Set(PRTR_KEYEMPLOYEEFPPAID, PRTR_KEYEMPLOYEEFPPAID);
        while (next(tr) && PRTR.EmployeeID == id && PRTR.FPPaid == 0) paychecks.push_back(PRTR);
        if (paychecks.empty()) continue;
        const std::string name = employee_name(id);
        for (const PRTransRecord& pc : paychecks) {
            lines.push_back(export_line(columns, pc, nullptr, check_date, name));
            for (const Group& g : gather_groups(pc.TransID, sys))
                lines.push_back(export_line(columns, pc, &g, check_date, name));
        }
    }
    return lines;
}

bool export_read_failed() {
    return read_failed;
}

std::string export_file_name(const std::string& folder, Day day) {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const std::string stem =
        "Next HR Export " + two(month_of(day)) + "-" + two(day_of(day)) + "-" + std::to_string(year_of(day));
    std::string name = join_path(folder, stem + ".csv");
    for (int n = 1; file_exists(name); ++n)
        name = join_path(folder, stem + " (" + std::to_string(n) + ").csv");
    return name;
}

std::optional<std::string> write_export_file(const std::string& folder, const std::vector<std::string>& lines,
                                             std::string& error) {
    const std::string dest = native_path(clip(folder));
    if (!folder_exists(dest)) {
        error = "The folder " + clip(folder) + " does not exist.";
        return std::nullopt;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Never over another file: a name taken meanwhile moves on to the next number.
    for (int tries = 0; tries < 1000; ++tries) {
        const std::string name = export_file_name(dest, today());
        WholeFile out(name);
        FileResult r = out.open();
        if (r.ok()) r = out.write(text);
        if (r.ok()) r = out.commit_new();
        if (r.ok()) return name;
        if (!file_exists(name)) {
            error = "The export could not be saved as " + name + ": " + r.message;
            return std::nullopt;
        }
    }
    error = "No free file name was found in " + clip(folder) + ".";
    return std::nullopt;
}

void CREATEEXPORTFILE() {
    if (core::RefusePayrollReadOnly()) return;
    OpenFiles files;
    if (!fetch_export_settings()) {
        message("Please complete the settings.", "Settings Incomplete", Icon::Asterisk);
        return;
    }
    const std::string folder = JCL.NameTo.clip();
    const std::uint32_t limit_id = JCL.LIMITID;
    if (folder.empty()) {
        message(
            "You cannot export the file without first specifying|a destination folder for saving the "
            "exported file.",
            "No Destination Folder", Icon::Asterisk);
        return;
    }
    const std::vector<ExportColumn> columns = load_export_columns(limit_id);
    const std::vector<std::string> lines =
        posted_timesheet_export_lines(columns, check_run_employees(), PaycheckModule().CHECKDATE);
    if (export_read_failed()) {
        message("The export was not written: the payroll files could not be read.||" + data::error(),
                "Export Not Created", Icon::Exclamation);
        return;
    }
    std::string error;
    const auto written = write_export_file(folder, lines, error);
    if (!written) {
        message("The export was not written.||" + error, "Export Not Created", Icon::Exclamation);
        return;
    }
    LaunchRequest show;
    show.kind = LaunchRequest::Kind::OpenDocument;
    show.argv = {native_path(folder)};
    const LaunchResult shown = launch(show);
    if (!shown.ok()) {
        const std::string_view why = core::launch_error_text(shown.code);
        message("An export file has been created in the following folder:|" + folder +
                    ".||The folder could not be shown: " + std::string(why.empty() ? shown.message : why),
                "Folder Not Shown", Icon::Exclamation);
        return;
    }
    message("An export file has been created in the following folder:|" + folder + ".", "File Created",
            Icon::Asterisk);
}

QALPR_PROCEDURE(CREATEEXPORTFILE, Function, "", &CreateExportFileEntry);

}  // namespace qal::paychecks
