#include "timesheets/transfer/import/TimeImportRows.h"

#include <algorithm>
#include <unordered_map>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PROther.h"
#include "platform/runtime/message.h"
#include "timesheets/LineChargeCheck.h"
#include "timesheets/WageRates.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportFileReader.h"

namespace qal::transfer {
namespace {

constexpr std::size_t kValueWidth = 100;
constexpr std::int32_t kHundredthsPerHour = 360000;

template <int P, int S>
void put_amount(ImportRow& row, DecimalField<P, S>& field, const Decimal& v, std::string_view text) {
    if (!field.assign(v) && row.ValueError.empty())
        row.ValueError = "The value \"" + clip(text) + "\" is too large";
}

void refuse_value(ImportRow& row, std::string_view text) {
    if (row.ValueError.empty()) row.ValueError = "The value \"" + clip(text) + "\" is not a number";
}

// A value read by the strict readers: refused when it is no number, or too large for its field.
template <int P, int S>
void put_read(ImportRow& row, DecimalField<P, S>& field, const std::optional<Decimal>& v,
              std::string_view text) {
    if (!v) return refuse_value(row, text);
    put_amount(row, field, v->rounded(S), text);
}

void put_byte(ImportRow& row, std::uint8_t& field, std::string_view text) {
    const auto read = ReadImportNumber(text);
    if (!read) return refuse_value(row, text);
    const Decimal v = *read;
    if (v < Decimal(0) || v > Decimal(255)) {
        if (row.ValueError.empty()) row.ValueError = "The value \"" + clip(text) + "\" is too large";
        return;
    }
    field = static_cast<std::uint8_t>(v.to_int64());
}

// Hours between two clock times; false when the finish lies before the start.
bool span_hours(Time start, Time finish, Decimal& hours) {
    if (finish < start) return false;
    hours = (Decimal(static_cast<std::int64_t>(finish - start)) / Decimal(kHundredthsPerHour)).rounded(2);
    return true;
}

Decimal quarter_up(const Decimal& h) {
    const Decimal whole = int_part(h);
    const Decimal f = h - whole;
    if (f.is_zero()) return h;
    if (f <= Decimal::from_parts(25, 2)) return whole + Decimal::from_parts(25, 2);
    if (f <= Decimal::from_parts(50, 2)) return whole + Decimal::from_parts(50, 2);
    if (f <= Decimal::from_parts(75, 2)) return whole + Decimal::from_parts(75, 2);
    return whole + Decimal(1);
}

// The line's own row, then one more row per kind of tips it carries.
void add_with_tips(std::vector<ImportRow>& rows, ImportRow row, const TimeImportPreview& p) {
    const Decimal reported = row.ReportedTips, retained = row.RetainedTips;
    row.ReportedTips = 0;
    row.RetainedTips = 0;
    rows.push_back(row);
    if (reported.is_zero() && retained.is_zero()) return;
    row.RegHrs = row.OvtHrs = row.PremHrs = 0;
    row.RegEarn = row.OvtEarn = row.PremEarn = 0;
    row.SalaryAmount = 0;
    row.PieceworkUnits = 0;
    row.StartTime = row.FinishTime = 0;
    row.FedTax = row.StateTax = 0;
    if (!reported.is_zero()) {
        row.ReportedTips = reported;
        row.OtherPay = Decimal(p.reported_tips_type);
        rows.push_back(row);
        row.ReportedTips = 0;
    }
    if (!retained.is_zero()) {
        row.RetainedTips = retained;
        row.OtherPay = Decimal(p.retained_tips_type);
        rows.push_back(row);
    }
}

std::string merge_key(const ImportRow& r) {
    std::string k = std::to_string(r.EmployeeID) + '|' + std::to_string(r.Date);
    for (const Decimal* d :
         {static_cast<const Decimal*>(&r.RegRate), static_cast<const Decimal*>(&r.OvtRate),
          static_cast<const Decimal*>(&r.PremRate), static_cast<const Decimal*>(&r.OtherPay)})
        k += '|' + d->to_string(2);
    for (const std::string& s :
         {r.GLAccount.clip(), r.JobID.clip(), r.CostCode.clip(), r.Equipment.clip(), r.Category.clip(),
          r.TType.clip(), r.CertID.clip(), r.WCID.clip(), r.WCState.clip(), r.LBID.clip(), r.LBState.clip(),
          r.State.clip(), r.UnempState.clip(), r.Local1.clip(), r.Local2.clip(), r.ExternalEmployeeID.clip()})
        k += '|' + s;
    k += '|' + std::to_string(r.FringeTable) + '|' + std::to_string(r.DeductionNo) +
         (r.EarningsGiven ? "|given" : "");
    return k;
}

// A value a line may leave out at its end, taken as blank: the description, or a place the
// definition does not use.
bool may_be_blank(char code) {
    return code == '5' || FindTimeCode(code) == nullptr;
}

}  // namespace

TimeImportDefinition ReadTimeImportDefinition(const PRLimitsRecord& d) {
    TimeImportDefinition t;
    t.LimitID = d.LimitID;
    t.Title = d.ReportTitle.clip();
    t.File = DefinitionFile(d);
    const std::string format = trim(d.REPORTTYPE.str());
    t.Format = format.empty() ? ' ' : format[0];
    t.DateFormat = d.JobFrom.clip();
    t.Shift = d.PRIORYEAR;
    t.Layout = DecodeLayout(StoredLayout(d), true);
    t.HeaderRecord = d.QUARTER == 1;
    t.RoundQuarterHours = d.INCLUDEOTHER == 1;
    t.DailyOvertime = d.LABOR == 1;
    t.WeeklyOvertime = d.MATERIAL == 1;
    t.WarnOverBudget = d.INCLUDEJOBS == 1;
    t.WarnTimeOff = d.OTHERINCOME == 1;
    return t;
}

void StoreImportValue(ImportRow& row, char code, std::string_view value, const TimeImportDefinition& d) {
    const std::string v(value.substr(0, std::min(value.size(), kValueWidth)));
    const int shift = d.Shift;
    switch (code) {
        case 'E': {
            const auto read = ReadImportNumber(v);
            if (!read) {
                if (row.ValueError.empty())
                    row.ValueError = "The employee id \"" + clip(v) + "\" is not a number";
                break;
            }
            const Decimal n = *read;
            if (n < Decimal(0) || n > Decimal(static_cast<std::int64_t>(UINT32_MAX))) {
                if (row.ValueError.empty())
                    row.ValueError = "The employee id \"" + clip(v) + "\" is too large";
            } else {
                row.EmployeeID = static_cast<std::uint32_t>(n.to_int64());
            }
            break;
        }
        case '^':
            row.EmployeeName = v;
            break;
        case '<':
            row.FirstName = v;
            break;
        case '>':
            row.LastName = v;
            break;
        case 'X':
            row.ExternalEmployeeID = v;
            break;
        case 'C': {
            const std::string code_text = cut(v, 60);
            row.CostDistribution = row.CostDistribution.empty()
                                       ? code_text
                                       : left_justify(row.CostDistribution.clip() + "|" + code_text);
            break;
        }
        case 'D':
            row.Date = ReadImportDate(v, d.DateFormat);
            break;
        case 'v':
            put_read(row, row.Hours_, ReadImportHours(v, shift), v);
            break;
        case 'R':
        case 'W':
            put_read(row, row.RegHrs, ReadImportHours(v, shift), v);
            break;
        case 'O':
            put_read(row, row.OvtHrs, ReadImportHours(v, shift), v);
            break;
        case 'P':
            put_read(row, row.PremHrs, ReadImportHours(v, shift), v);
            break;
        case 'y':
            row.RateType = v;
            break;
        case 'S':
            row.StartTime = ReadImportTime(v);
            break;
        case 'F':
            row.FinishTime = ReadImportTime(v);
            break;
        case 's':
            row.StartTime2 = ReadImportTime(v);
            break;
        case 'f':
            row.FinishTime2 = ReadImportTime(v);
            break;
        case 'G':
            row.GLAccount = v;
            break;
        case '1':
            row.JobID = v;
            break;
        case '2':
            row.CostCode = CompleteCostCode(v, COSTCODELEN);
            break;
        case '3':
            row.Equipment = v;
            break;
        case '4':
            row.Category = v;
            break;
        case '5':
            row.Description = v;
            break;
        case '6':
            row.TType = v;
            break;
        case '7':
            put_byte(row, row.DeductionNo, v);
            break;
        case '8':
            row.CertID = v;
            break;
        case '9':
            row.WCID = v;
            break;
        case 'w':
            row.WCState = v;
            break;
        case 'L':
            row.LBID = v;
            break;
        case 'l':
            row.LBState = v;
            break;
        case 'T':
            row.State = v;
            break;
        case 'Y':
            row.UnempState = v;
            break;
        case '%':
            row.Local1 = v;
            break;
        case '&':
            row.Local2 = v;
            break;
        case '#':
            put_byte(row, row.FringeTable, v);
            break;
        case ']':
            put_read(row, row.FedTax, ReadShiftedAmount(v, shift), v);
            break;
        case '}':
            put_read(row, row.StateTax, ReadShiftedAmount(v, shift), v);
            break;
        case 'H':
            put_read(row, row.OtherPay, ReadImportNumber(v), v);
            if (!trim(v).empty()) row.OtherPayGiven = true;
            break;
        case 'r':
            put_read(row, row.RegEarn, ReadShiftedAmount(v, shift), v);
            if (!trim(v).empty()) row.EarningsGiven = true;
            break;
        case 'o':
            put_read(row, row.OvtEarn, ReadShiftedAmount(v, shift), v);
            if (!trim(v).empty()) row.EarningsGiven = true;
            break;
        case 'p':
            put_read(row, row.PremEarn, ReadShiftedAmount(v, shift), v);
            if (!trim(v).empty()) row.EarningsGiven = true;
            break;
        case 'b':
            put_read(row, row.RegRate, ReadShiftedAmount(v, shift), v);
            break;
        case 'c':
            put_read(row, row.OvtRate, ReadShiftedAmount(v, shift), v);
            break;
        case 'd':
            put_read(row, row.PremRate, ReadShiftedAmount(v, shift), v);
            break;
        case 'a':
            put_read(row, row.SalaryAmount, ReadShiftedAmount(v, shift), v);
            break;
        case 'A':
            put_read(row, row.OtherPayAmount, ReadShiftedAmount(v, shift), v);
            break;
        case 't':
            put_read(row, row.ReportedTips, ReadShiftedAmount(v, shift), v);
            break;
        case 'h':
            put_read(row, row.RetainedTips, ReadShiftedAmount(v, shift), v);
            break;
        case 'e':
            row.EquipmentUsed = v;
            break;
        default:
            break;
    }
}

bool IdentifyImportEmployee(ImportRow& row, const EmployeeIndex& employees, std::string& message) {
    message.clear();
    auto take = [&row](const EmployeeIndex::Entry& e) {
        row.EmployeeID = e.EmployeeID;
        row.ExternalEmployeeID = e.ExternalID;
        row.EmployeeName = e.FullName;
        row.FirstName = e.FirstName;
        row.LastName = e.LastName;
    };
    if (row.ExternalEmployeeID.empty() || row.EmployeeID != 0) {
        if (row.EmployeeID != 0) {
            const auto* e = employees.by_id(row.EmployeeID);
            if (!e) {
                message = "Employee with Employee ID \"" + std::to_string(row.EmployeeID) + "\" not found";
                return false;
            }
            take(*e);
        } else if (!row.EmployeeName.empty()) {
            const std::string name = clip(left_justify(row.EmployeeName.str()));
            const auto last = name.rfind(' '), first = name.find(' ');
            if (last == std::string::npos) {
                message = "Employee full name \"" + name + "\" is invalid";
                return false;
            }
            row.LastName = clip(name.substr(last + 1));
            row.FirstName = name.substr(0, first);
        }
    } else {
        const auto m = employees.by_external(row.ExternalEmployeeID.clip());
        if (!m) {
            message = !m.shared.empty()
                          ? m.sentence()
                          : "Employee with External ID \"" + row.ExternalEmployeeID.clip() + "\" not found";
            return false;
        }
        take(*m.entry);
    }
    if (row.EmployeeID == 0 && !row.FirstName.empty() && !row.LastName.empty()) {
        const auto m = employees.by_name(row.FirstName.clip(), row.LastName.clip());
        if (!m) {
            message = !m.shared.empty()
                          ? m.sentence()
                          : "Employee \"" + row.FirstName.clip() + " " + row.LastName.clip() + "\" not found";
            return false;
        }
        take(*m.entry);
    }
    return true;
}

RowCheck CompleteImportRow(ImportRow& row, const TimeImportDefinition& d, const TranslationTable& table,
                           std::string& message, const EmployeeIndex::Entry* person) {
    message.clear();
    const std::string employee = std::to_string(row.EmployeeID);
    auto reject = [&message](std::string text) {
        message = std::move(text);
        return RowCheck::Rejected;
    };
    if (!row.ValueError.empty()) return reject(row.ValueError + ", Employee " + employee + ".");
    Decimal span;
    if (row.StartTime != 0 && row.FinishTime != 0) {
        if (!span_hours(row.StartTime, row.FinishTime, span))
            return reject("Finish time before start time, Employee " + employee + ".");
        put_amount(row, row.RegHrs, span, span.to_string(2));
    }
    if (row.StartTime2 != 0 && row.FinishTime2 != 0) {
        if (!span_hours(row.StartTime2, row.FinishTime2, span))
            return reject("Finish time 2 before start time 2, Employee " + employee + ".");
        put_amount(row, row.RegHrs, row.RegHrs + span, span.to_string(2));
    }
    if (!row.RegRate.is_zero()) {
        if (row.OvtRate.is_zero()) put_amount(row, row.OvtRate, row.RegRate * Decimal::from_parts(15, 1), "");
        if (row.PremRate.is_zero()) put_amount(row, row.PremRate, row.RegRate * Decimal(2), "");
    }
    if (!row.Hours_.is_zero()) {
        const std::string kind = upper(left_justify(row.RateType.str()).substr(0, 1));
        if (kind == "O")
            put_amount(row, row.OvtHrs, row.OvtHrs + row.Hours_, "");
        else if (kind == "P" || kind == "D")
            put_amount(row, row.PremHrs, row.PremHrs + row.Hours_, "");
        else
            put_amount(row, row.RegHrs, row.RegHrs + row.Hours_, "");
    }
    if (d.RoundQuarterHours) {
        row.RegHrs = quarter_up(row.RegHrs);
        row.OvtHrs = quarter_up(row.OvtHrs);
        row.PremHrs = quarter_up(row.PremHrs);
    }
    if (!row.ValueError.empty())
        return reject("The hours or earnings are too large, Employee " + employee + ".");
    if (!row.CostDistribution.empty()) {
        TranslationTarget t{row.GLAccount.clip(), row.JobID.clip(), row.CostCode.clip(), row.Equipment.clip(),
                            row.Category.clip()};
        std::string why;
        if (!table.Apply(row.CostDistribution.clip(), t, why)) return reject(why);
        row.GLAccount = t.GLAccount;
        row.JobID = t.JobID;
        row.CostCode = t.CostCode;
        row.Equipment = t.Equipment;
        row.Category = t.Category;
    }
    // a deduction line is charged to nothing, as its form asks for nothing; another line the file
    // charges to nothing is charged as the line forms charge a new one
    const bool deduction = text_number(row.TType.str()) == Decimal(5);
    if (!deduction && person && row.JobID.empty() && row.Equipment.empty() && row.GLAccount.empty()) {
        if (!person->DefaultAccount.empty()) {
            row.GLAccount = person->DefaultAccount;
        } else if (!person->DefaultJob.empty() &&
                   timesheets::MakeCostCodeCurrent(person->DefaultJob, person->DefaultCostCode)) {
            row.JobID = person->DefaultJob;
            row.CostCode = person->DefaultCostCode;
        }
    }
    // what the line is charged to passes the line forms' check; a job takes the line when both a
    // job and equipment are given, as it is written
    row.DType = !row.JobID.empty() ? 1 : !row.Equipment.empty() ? 3 : 2;
    const timesheets::LineCharge charge{row.DType == 1   ? "Job"
                                        : row.DType == 3 ? "Equipment"
                                                         : "G/L Account",
                                        row.GLAccount.clip(),
                                        row.JobID.clip(),
                                        row.CostCode.clip(),
                                        row.Equipment.clip(),
                                        row.Category.clip()};
    if (!deduction)
        if (const timesheets::ChargeProblem p = timesheets::CheckLineCharge(charge)) return reject(p.text);
    if (text_number(row.TType.str()).is_zero()) row.TType = "1";
    std::string note;
    if (row.Date == 0)
        note = "NOTE: Missing or Invalid Date, Employee " + employee +
               ". This timesheet will inherit the Period End Date.";
    // a correction may take hours back; imported, but told as the timesheet form tells it
    if (row.RegHrs < Decimal(0) || row.OvtHrs < Decimal(0) || row.PremHrs < Decimal(0))
        note += std::string(note.empty() ? "" : " ") + "NOTE: Negative hours, Employee " + employee +
                ". Posting this timesheet may result in a negative total amount.";
    if (note.empty()) return RowCheck::Accepted;
    message = cut(note, 200);
    return RowCheck::Warned;
}

TimeImportPreview ReadImportLines(const TimeImportDefinition& d, const std::vector<std::string>& texts) {
    std::vector<ImportLine> lines;
    for (const auto& t : texts) {
        ImportLine line;
        line.number = static_cast<std::uint32_t>(lines.size() + 1);
        line.text = t;
        lines.push_back(std::move(line));
    }
    return ReadImportLines(d, lines);
}

TimeImportPreview ReadImportLines(const TimeImportDefinition& d, const std::vector<ImportLine>& lines,
                                  std::span<const PREmpRecord> planned) {
    TimeImportPreview p;
    {
        auto& other = Access_PROther();
        const PROtherRecord saved = PRO;
        other.Set();
        while (other.Next() == data::Level::Benign) {
            if (PRO.TIPTYPE == 0) continue;
            if (PRO.Description == "Retained Tips")
                p.retained_tips_type = PRO.RECORDID;
            else
                p.reported_tips_type = PRO.RECORDID;
        }
        PRO = saved;
    }
    const EmployeeIndex employees = EmployeeIndex::Load(planned);
    const TranslationTable table = TranslationTable::Load(d.LimitID);
    std::string message;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n == 0 && d.HeaderRecord) continue;
        const ImportLine& line = lines[n];
        const std::uint32_t at = line.number;
        if (line.text.empty()) continue;
        if (const std::string fault = ImportLineFault(line); !fault.empty()) {
            AddImportError(at, fault);
            continue;
        }
        if (const std::string fault = ShortLineFault(line, d.Format, d.Layout, may_be_blank);
            !fault.empty()) {
            AddImportError(at, fault);
            continue;
        }
        const std::vector<std::string> values = SplitImportValues(line.text, d.Format, d.Layout);
        ImportRow row;
        for (std::size_t k = 0; k < d.Layout.size(); ++k)
            StoreImportValue(row, d.Layout[k].code,
                             k < values.size() ? std::string_view(values[k]) : std::string_view(), d);
        if (row.EmployeeID == 0 && !row.ValueError.empty()) {
            AddImportError(at, row.ValueError + ".");
            continue;
        }
        if (!IdentifyImportEmployee(row, employees, message)) {
            AddImportError(at, message);
            continue;
        }
        if (row.EmployeeID == 0) {
            AddImportError(at, "No employee is named on the line.");
            continue;
        }
        const auto* e = employees.by_id(row.EmployeeID);
        if (e && e->Executive && !EXECPR) {
            AddImportError(at, "User " + UserID.clip() +
                                   " is not authorized to insert timesheets for this executive. Employee " +
                                   std::to_string(row.EmployeeID));
            continue;
        }
        const RowCheck check = CompleteImportRow(row, d, table, message, e);
        if (check != RowCheck::Accepted) AddImportError(at, message);
        if (check == RowCheck::Rejected) continue;
        row.RecNo = at;
        add_with_tips(p.rows, std::move(row), p);
    }
    std::stable_sort(p.rows.begin(), p.rows.end(), [](const ImportRow& a, const ImportRow& b) {
        return a.EmployeeID != b.EmployeeID ? a.EmployeeID < b.EmployeeID : a.Date < b.Date;
    });
    return p;
}

TimeImportPreview LoadImportFile(const TimeImportDefinition& d, std::span<const PREmpRecord> planned) {
    TransferModule().ErrQue.clear();
    std::string digest;
    const auto lines = LoadImportLines(d.File, "TempTimeImport.txt", QuoteSeparator(d.Format), &digest);
    if (!lines) {
        message("Unable to load the file " + clip(d.File) + " into memory.", "Preview Failed",
                Icon::Information);
        TimeImportPreview p;
        p.failed = true;
        return p;
    }
    TimeImportPreview p = ReadImportLines(d, *lines, planned);
    p.digest = std::move(digest);
    return p;
}

Value ImportRowValue(const ImportRow& r, std::string_view name) {
    auto text = [](const auto& f) { return Value(f.clip()); };
    auto number = [](const Decimal& d) { return Value(d); };
    auto whole = [](std::int64_t n) { return Value(static_cast<long long>(n)); };
    if (name == "Employee Name") return text(r.EmployeeName);
    char code = 0;
    for (const auto& c : TimeFieldCodes())
        if (text_equal(c.list_name, name)) {
            code = c.code;
            break;
        }
    switch (code) {
        case 'E':
            return whole(r.EmployeeID);
        case 'X':
            return text(r.ExternalEmployeeID);
        case '<':
            return text(r.FirstName);
        case '>':
            return text(r.LastName);
        case 'C':
            return text(r.CostDistribution);
        case 'D':
            return whole(r.Date);
        case 'v':
            return number(r.Hours_);
        case 'R':
            return number(r.RegHrs);
        case 'O':
            return number(r.OvtHrs);
        case 'P':
            return number(r.PremHrs);
        case 'y':
            return text(r.RateType);
        case 'S':
            return whole(r.StartTime);
        case 'F':
            return whole(r.FinishTime);
        case 's':
            return whole(r.StartTime2);
        case 'f':
            return whole(r.FinishTime2);
        case 'G':
            return text(r.GLAccount);
        case '1':
            return text(r.JobID);
        case '2':
            return text(r.CostCode);
        case '3':
            return text(r.Equipment);
        case '4':
            return text(r.Category);
        case '5':
            return text(r.Description);
        case '6':
            return text(r.TType);
        case '7':
            return whole(r.DeductionNo);
        case '8':
            return text(r.CertID);
        case '9':
            return text(r.WCID);
        case 'w':
            return text(r.WCState);
        case 'L':
            return text(r.LBID);
        case 'l':
            return text(r.LBState);
        case 'T':
            return text(r.State);
        case 'Y':
            return text(r.UnempState);
        case '%':
            return text(r.Local1);
        case '&':
            return text(r.Local2);
        case '#':
            return whole(r.FringeTable);
        case ']':
            return number(r.FedTax);
        case '}':
            return number(r.StateTax);
        case 'H':
            return number(r.OtherPay);
        case 'r':
            return number(r.RegEarn);
        case 'o':
            return number(r.OvtEarn);
        case 'p':
            return number(r.PremEarn);
        case 'b':
            return number(r.RegRate);
        case 'c':
            return number(r.OvtRate);
        case 'd':
            return number(r.PremRate);
        case 'a':
            return number(r.SalaryAmount);
        case 'A':
            return number(r.OtherPayAmount);
        case 't':
            return number(r.ReportedTips);
        case 'h':
            return number(r.RetainedTips);
        case 'e':
            return text(r.EquipmentUsed);
        default:
            return Value();
    }
}

void MergeImportRows(std::vector<ImportRow>& rows) {
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [it, fresh] = first.try_emplace(merge_key(rows[i]), i);
        if (fresh) continue;
        ImportRow& keep = rows[it->second];
        keep.Hours_ = keep.Hours_ + rows[i].Hours_;
        keep.RegHrs = keep.RegHrs + rows[i].RegHrs;
        keep.OvtHrs = keep.OvtHrs + rows[i].OvtHrs;
        keep.PremHrs = keep.PremHrs + rows[i].PremHrs;
        keep.RegEarn = keep.RegEarn + rows[i].RegEarn;
        keep.OvtEarn = keep.OvtEarn + rows[i].OvtEarn;
        keep.PremEarn = keep.PremEarn + rows[i].PremEarn;
        keep.SalaryAmount = keep.SalaryAmount + rows[i].SalaryAmount;
        keep.PieceworkUnits = keep.PieceworkUnits + rows[i].PieceworkUnits;
        keep.OtherPayAmount = keep.OtherPayAmount + rows[i].OtherPayAmount;
        keep.ReportedTips = keep.ReportedTips + rows[i].ReportedTips;
        keep.RetainedTips = keep.RetainedTips + rows[i].RetainedTips;
        keep.FedTax = keep.FedTax + rows[i].FedTax;
        keep.StateTax = keep.StateTax + rows[i].StateTax;
        rows[i].DeleteMe = true;
    }
    std::erase_if(rows, [](const ImportRow& r) { return r.DeleteMe; });
}

}  // namespace qal::transfer
