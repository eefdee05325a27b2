#include "timesheets/transfer/import/HandcheckImport.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/column_name.h"
#include "timesheets/HandcheckCheck.h"
#include "timesheets/LineChargeCheck.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/WageRates.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/import/ImportedFiles.h"

namespace qal::transfer {
namespace {

constexpr HandcheckCode kHeaderCodes[] = {
    {'*', "Record Type (H)"},  {'I', "Record ID"},    {'E', "Employee ID"}, {'N', "Employee Name"},
    {'X', "External Emp ID"},  {'C', "Check Number"}, {'K', "Check Date"},  {'P', "Pay Period End Date"},
    {'$', "Net Pay"},          {'F', "Federal Tax"},  {'S', "State Tax"},   {'1', "Local Tax"},
    {'Y', "Social Security"},  {'M', "Medicare"},     {'D', "Disability"},  {'G', "Gross"},
    {'H', "Force FICA Match"}, {'U', "Unused"},
};

constexpr HandcheckCode kDetailCodes[] = {
    {'*', "Record Type (D)"},
    {'I', "Record ID"},
    {'@', "(T)ime or (D)eduction"},
    {'D', "Date"},
    {'R', "Regular Hours"},
    {'O', "Overtime Hours"},
    {'P', "Premium Hours"},
    {'A', "Amount"},
    {'W', "Piecework Units"},
    {'S', "Start Time"},
    {'F', "Finish Time"},
    {'C', "Cost Distribution"},
    {'G', "GL Account"},
    {'1', "Job ID"},
    {'2', "Cost Code"},
    {'3', "Equipment ID"},
    {'4', "Cost Category"},
    {'5', "Description"},
    {'6', "Timesheet Type"},
    {'7', "Deduction Number"},
    {'8', "Certified Craft"},
    {'9', "Workers Comp Craft"},
    {'w', "Workers Comp State"},
    {'L', "Gen Liability Craft"},
    {'l', "Gen Liability State"},
    {'T', "State"},
    {'Y', "Unemployment State"},
    {'%', "Locality"},
    {'#', "Fringe Table"},
    {'U', "Unused"},
};

// Preview columns by field list name: heading, width, right-aligned, picture.
struct HandcheckColumn {
    char code;
    const char* list_name;
    const char* heading;
    int width;
    bool right;
    const char* picture;
};
constexpr HandcheckColumn kHandcheckColumns[] = {
    {0, "Employee Name", "Employee Name", 80, false, "@s50"},
    {'*', "Record Type", " ", 6, false, "@s1"},
    {'I', "Record ID", "Rec ID", 20, true, "@n_5"},
    {'E', "Employee ID", "Emp ID", 30, true, "@n_5"},
    {'X', "External Employee ID", "Ext Emp ID", 40, false, "@s20"},
    {'C', "Check Number", "Check #", 40, false, "@s10"},
    {'K', "Check Date", "Check Date", 37, true, "@d1b"},
    {'P', "Pay Period End Date", "PP End Date", 37, true, "@d1b"},
    {'$', "Net Pay", "Net Pay", 40, true, "@n14.2"},
    {'F', "Federal Tax", "Fed Tax", 40, true, "@n14.2"},
    {'S', "State Tax", "State Tax", 40, true, "@n14.2"},
    {'1', "Local Tax", "Local Tax", 40, true, "@n14.2"},
    {'Y', "Social Security", "Social Sec", 40, true, "@n14.2"},
    {'M', "Medicare", "Medicare", 40, true, "@n14.2"},
    {'D', "Disability", "Disability", 40, true, "@n14.2"},
    {'G', "Gross", "Gross", 40, true, "@n14.2"},
    {'H', "Force FICA Match", "Match", 20, true, "@n1"},
};

const HandcheckColumn* column_of_code(char code) {
    for (const auto& c : kHandcheckColumns)
        if (c.code == code && code != 0) return &c;
    return nullptr;
}

std::span<const HandcheckCode> codes_of(bool detail) {
    return detail ? std::span<const HandcheckCode>(kDetailCodes)
                  : std::span<const HandcheckCode>(kHeaderCodes);
}

// The value's fault (nullptr when it was taken): no number, or too large for its field.
constexpr const char* kNoNumber = "is not a number";
constexpr const char* kTooLarge = "is too large";

// An amount read with the decimal shift.
template <int P, int S>
const char* put_hc_amount(DecimalField<P, S>& field, std::string_view text, int shift) {
    const auto v = ReadShiftedAmount(text, shift);
    if (!v) return kNoNumber;
    return field.assign(*v) ? nullptr : kTooLarge;
}

template <class T>
const char* put_hc_whole(T& field, std::string_view text, std::int64_t most) {
    const auto v = ReadImportNumber(text);
    if (!v) return kNoNumber;
    if (*v < Decimal(0) || *v > Decimal(most)) return kTooLarge;
    field = static_cast<T>(v->to_int64());
    return nullptr;
}

const char* put_hc_byte(std::uint8_t& field, std::string_view text) {
    return put_hc_whole(field, text, 255);
}

const char* put_hc_id(std::uint32_t& field, std::string_view text) {
    return put_hc_whole(field, text, static_cast<std::int64_t>(UINT32_MAX));
}

bool hc_deduction_on_file(std::uint8_t number) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = number;
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
}

constexpr const char* kLineOfRefusedCheck = "The check of this line is refused.";
constexpr const char* kHeaderFile = "Header file: ";
constexpr const char* kDetailFile = "Detail file: ";

bool is_header_line(std::string_view line) {
    const auto h = [&](std::size_t i) { return i < line.size() && (line[i] == 'H' || line[i] == 'h'); };
    return h(0) || h(1);
}

}  // namespace

std::span<const HandcheckCode> HandcheckHeaderCodes() {
    return kHeaderCodes;
}
std::span<const HandcheckCode> HandcheckDetailCodes() {
    return kDetailCodes;
}

std::string HandcheckNameOfCode(bool detail, char code) {
    for (const auto& c : codes_of(detail))
        if (c.code == code) return c.name;
    return "Unused";
}

char HandcheckCodeOfName(bool detail, std::string_view name) {
    const std::string n = clip(name);
    for (const auto& c : codes_of(detail))
        if (n == c.name) return c.code;
    return 'U';
}

std::vector<std::string> HandcheckPickList(bool detail, bool two_files) {
    std::vector<std::string> names{two_files ? "Record ID"
                                             : (detail ? "Record Type (D)" : "Record Type (H)")};
    for (const auto& c : codes_of(detail))
        if (c.code != '*' && c.code != 'I' && c.code != 'N') names.push_back(c.name);
    return names;
}

std::string HandcheckDetailLayout(const PRLimitsRecord& d) {
    return clip(d.NameTo.empty() ? d.NameFrom.clip() : d.NameFrom.str() + d.NameTo.str());
}

void StoreHandcheckDetailLayout(PRLimitsRecord& d, std::string_view layout) {
    const std::string s = clip(cut(layout, kHandcheckLayoutWidth));
    d.NameFrom = cut(s, 50);
    d.NameTo = s.size() > 50 ? s.substr(50) : std::string();
}

std::string EncodeHandcheckLayout(std::span<const LayoutEntry> entries) {
    return cut(EncodeLayout(entries), kHandcheckLayoutWidth);
}

Day ReadHandcheckDate(std::string_view text, std::string_view format) {
    if (clip(format) == "YY-MM-DD") {
        const std::string v = trim(text);
        const auto a = v.find('-');
        const auto b = a == std::string::npos ? a : v.find('-', a + 1);
        if (b == std::string::npos) return 0;
        return ReadImportDate(v.substr(a + 1, b - a - 1) + "/" + v.substr(b + 1) + "/" + v.substr(0, a),
                              "MM/DD/YY");
    }
    return ReadImportDate(text, format);
}

void ClearHandcheckHeader(HandcheckHeaderRow& row) {
    row = HandcheckHeaderRow{};
}

std::vector<std::string> BuildHandcheckFieldList(const PRLimitsRecord& d) {
    auto& fields = TransferModule().ImportFieldQueue;
    fields.clear();
    ImportFieldRow first;
    first.FieldNumber = 1;
    first.Column = siblings::column_name(1);
    first.Contents = "Employee Name";
    fields.push_back(first);
    std::vector<std::string> columns{"Employee Name"};
    int number = 1;
    for (const LayoutEntry& e : DecodeLayout(d.FieldList.clip(), true)) {
        const HandcheckColumn* c = column_of_code(e.code);
        ImportFieldRow row;
        row.FieldNumber = static_cast<std::uint8_t>(number);
        row.Column = siblings::column_name(number);
        row.Contents = c ? c->list_name : "Not Used";
        row.Length = static_cast<std::uint8_t>(e.length);
        row.Code = std::string(1, e.code);
        ++number;
        if (c) columns.push_back(c->list_name);
        fields.push_back(std::move(row));
    }
    return columns;
}

std::string HandcheckColumnText(const HandcheckHeaderRow& r, std::string_view name) {
    const auto money = [](const Decimal& v) { return v.to_string(2); };
    const auto date = [](Day d) { return d ? format(static_cast<std::int64_t>(d), "@d1") : std::string(); };
    if (name == "Employee Name") return r.IQEMPLOYEENAME.clip();
    if (name == "Record Type") return r.IQRECORDTYPE.clip();
    if (name == "Record ID") return std::to_string(r.IQRECORDID);
    if (name == "Employee ID") return std::to_string(r.IQEMPLOYEEID);
    if (name == "External Employee ID") return r.IQEXTERNALEMPLOYEEID.clip();
    if (name == "Check Number") return r.IQCHECKNO.clip();
    if (name == "Check Date") return date(r.IQCHECKDATE);
    if (name == "Pay Period End Date") return date(r.IQENDDATE);
    if (name == "Net Pay") return money(r.IQNETPAY);
    if (name == "Federal Tax") return money(r.IQFEDTAX);
    if (name == "State Tax") return money(r.IQSTATETAX);
    if (name == "Local Tax") return money(r.IQLOCALTAX);
    if (name == "Social Security") return money(r.IQSOCIALSECURITY);
    if (name == "Medicare") return money(r.IQMEDICARE);
    if (name == "Disability") return money(r.IQDISABILITY);
    if (name == "Gross") return money(r.IQGROSS);
    if (name == "Force FICA Match") return r.IQFORCEFICAMATCH.clip();
    return {};
}

void ColourHandcheckRows(std::vector<HandcheckHeaderRow>& rows, long bar) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Background = i % 2 == 0 ? bar : -1;
}

HandcheckReader::HandcheckReader(const PRLimitsRecord& d)
    : definition_(d),
      header_(DecodeLayout(d.FieldList.clip())),
      detail_(DecodeLayout(HandcheckDetailLayout(d))),
      table_(TranslationTable::Load(d.LimitID)) {
    employees_ = EmployeeIndex::Load();
}

void HandcheckReader::cut_header(std::string_view line, HandcheckHeaderRow& r) const {
    const char format = definition_.REPORTTYPE.empty() ? 'F' : definition_.REPORTTYPE.str()[0];
    const auto values = SplitImportValues(line, format == 'C' || format == 'T' ? format : 'F', header_);
    const int shift = definition_.PRIORYEAR;
    const std::string date_format = definition_.JobFrom.clip();
    const auto checked = [&r](const char* fault, std::string_view v) {
        if (fault && r.ValueError.empty()) r.ValueError = "The value \"" + clip(v) + "\" " + fault;
    };
    for (std::size_t k = 0; k < header_.size(); ++k) {
        const std::string_view v = k < values.size() ? std::string_view(values[k]) : std::string_view();
        switch (header_[k].code) {
            case '*':
                r.IQRECORDTYPE = v;
                break;
            case 'I':
                checked(put_hc_id(r.IQRECORDID, v), v);
                break;
            case 'E':
                checked(put_hc_id(r.IQEMPLOYEEID, v), v);
                break;
            case 'N':
                r.IQEMPLOYEENAME = v;
                break;
            case 'X':
                r.IQEXTERNALEMPLOYEEID = v;
                break;
            case 'C':
                r.IQCHECKNO = v;
                break;
            case 'K':
                r.IQCHECKDATE = ReadHandcheckDate(v, date_format);
                break;
            case 'P':
                r.IQENDDATE = ReadHandcheckDate(v, date_format);
                break;
            case '$':
                checked(put_hc_amount(r.IQNETPAY, v, shift), v);
                break;
            case 'F':
                checked(put_hc_amount(r.IQFEDTAX, v, shift), v);
                break;
            case 'S':
                checked(put_hc_amount(r.IQSTATETAX, v, shift), v);
                break;
            case '1':
                checked(put_hc_amount(r.IQLOCALTAX, v, shift), v);
                break;
            case 'Y':
                checked(put_hc_amount(r.IQSOCIALSECURITY, v, shift), v);
                break;
            case 'M':
                checked(put_hc_amount(r.IQMEDICARE, v, shift), v);
                break;
            case 'D':
                checked(put_hc_amount(r.IQDISABILITY, v, shift), v);
                break;
            case 'G':
                checked(put_hc_amount(r.IQGROSS, v, shift), v);
                break;
            case 'H':
                r.IQFORCEFICAMATCH = v;
                break;
            default:
                break;
        }
    }
}

void HandcheckReader::cut_detail(std::string_view line, HandcheckDetailRow& r) const {
    const char format = definition_.REPORTTYPE.empty() ? 'F' : definition_.REPORTTYPE.str()[0];
    const auto values = SplitImportValues(line, format == 'C' || format == 'T' ? format : 'F', detail_);
    const int shift = definition_.PRIORYEAR;
    const std::string date_format = definition_.JobFrom.clip();
    const auto checked = [&r](const char* fault, std::string_view v) {
        if (fault && r.ValueError.empty()) r.ValueError = "The value \"" + clip(v) + "\" " + fault;
    };
    for (std::size_t k = 0; k < detail_.size(); ++k) {
        const std::string_view v = k < values.size() ? std::string_view(values[k]) : std::string_view();
        switch (detail_[k].code) {
            case '*':
                r.DQRECORDTYPE = v;
                break;
            case 'I':
                checked(put_hc_id(r.DQRECORDID, v), v);
                break;
            case '@':
                r.DQTYPE = upper(trim(v));
                break;
            case 'D':
                r.DQDATE = ReadHandcheckDate(v, date_format);
                break;
            case 'R':
                checked(put_hc_amount(r.DQREGHRS, v, shift), v);
                break;
            case 'O':
                checked(put_hc_amount(r.DQOVTHRS, v, shift), v);
                break;
            case 'P':
                checked(put_hc_amount(r.DQPREMHRS, v, shift), v);
                break;
            case 'A':
                checked(put_hc_amount(r.DQAMOUNT, v, shift), v);
                break;
            case 'W':
                checked(put_hc_amount(r.DQPIECEWORKUNITS, v, shift), v);
                break;
            case 'S':
                checked(put_hc_whole(r.DQSTARTTIME, v, INT32_MAX), v);
                break;
            case 'F':
                checked(put_hc_whole(r.DQFINISHTIME, v, INT32_MAX), v);
                break;
            case 'C':
                r.DQCOSTDISTRIBUTION = v;
                break;
            case 'G':
                r.DQGLACCOUNT = v;
                break;
            case '1':
                r.DQJOBID = v;
                break;
            case '2':
                r.DQCOSTCODE = v;
                break;
            case '3':
                r.DQEQUIPMENT = v;
                break;
            case '4':
                r.DQCATEGORY = v;
                break;
            case '5':
                r.DQDESCRIPTION = v;
                break;
            case '6':
                checked(put_hc_byte(r.DQTIMESHEETTYPE, v), v);
                break;
            case '7':
                checked(put_hc_byte(r.DQDEDUCTION, v), v);
                break;
            case '8':
                r.DQCERTID = v;
                break;
            case '9':
                r.DQWCID = v;
                break;
            case 'w':
                r.DQWCSTATE = v;
                break;
            case 'L':
                r.DQLBID = v;
                break;
            case 'l':
                r.DQLBSTATE = v;
                break;
            case 'T':
                r.DQSTATE = v;
                break;
            case 'Y':
                r.DQUNEMPSTATE = v;
                break;
            case '%':
                r.DQLOCAL = v;
                break;
            case '#':
                checked(put_hc_byte(r.DQFRINGETABLE, v), v);
                break;
            default:
                break;
        }
    }
}

bool HandcheckReader::IdentifyHandcheckEmployee(HandcheckHeaderRow& r, std::string& message) const {
    if (!r.ValueError.empty()) {
        message =
            r.ValueError + ", Employee " +
            (r.IQEXTERNALEMPLOYEEID.empty() ? std::to_string(r.IQEMPLOYEEID) : r.IQEXTERNALEMPLOYEEID.clip());
        return false;
    }
    const EmployeeIndex::Entry* e = nullptr;
    if (!r.IQEXTERNALEMPLOYEEID.empty()) {
        const auto m = employees_.by_external(r.IQEXTERNALEMPLOYEEID.clip());
        if (!m) {
            message = !m.shared.empty() ? m.sentence() : "External Employee: " + r.IQEXTERNALEMPLOYEEID.str();
            return false;
        }
        e = m.entry;
    } else {
        e = employees_.by_id(r.IQEMPLOYEEID);
        if (!e) {
            message = "Employee: " + std::to_string(r.IQEMPLOYEEID);
            return false;
        }
    }
    r.IQEMPLOYEEID = e->EmployeeID;
    r.IQEMPLOYEENAME = e->FullName;
    if (e->Executive && !EXECPR) {
        message = "User " + UserID.clip() +
                  " is not authorized to insert timesheets for this executive. Employee " +
                  std::to_string(e->EmployeeID);
        return false;
    }
    // the handcheck form saves no check without one, so the preview refuses it here
    if (!is_valid_date(r.IQENDDATE)) {
        message = "Missing or Invalid Pay Period End Date, Employee " + std::to_string(e->EmployeeID);
        return false;
    }
    const std::string match = upper(r.IQFORCEFICAMATCH.clip());
    r.IQFORCEFICAMATCH = match == "Y" || match == "T" || match == "1" || match == "X" ? "1" : "";
    if (r.IQGROSS.is_zero())
        r.IQGROSS = r.IQNETPAY + r.IQFEDTAX + r.IQSTATETAX + r.IQLOCALTAX + r.IQSOCIALSECURITY +
                    r.IQMEDICARE + r.IQDISABILITY;
    return true;
}

bool HandcheckReader::CheckHandcheckLine(HandcheckDetailRow& r, std::string& message,
                                         std::string_view default_account) const {
    if (!r.ValueError.empty()) {
        message = r.ValueError;
        return false;
    }
    // a line is time (T) or a deduction (D): another type is neither, and taken as time it would pay
    const bool typed =
        std::any_of(detail_.begin(), detail_.end(), [](const LayoutEntry& e) { return e.code == '@'; });
    if (typed && r.DQTYPE != "T" && r.DQTYPE != "D") {
        message = "The type \"" + r.DQTYPE.clip() + "\" is neither T (time) nor D (deduction)";
        return false;
    }
    // a deduction of the file must be one of the company's, or the check would post short
    if (r.DQTYPE == "D") {
        if (!hc_deduction_on_file(r.DQDEDUCTION)) {
            message = "Ded. " + std::to_string(r.DQDEDUCTION) + " does not exist";
            return false;
        }
        return true;
    }
    // the translation first, so what it gives is checked like what the file said
    if (!r.DQCOSTDISTRIBUTION.empty()) {
        TranslationTarget t{r.DQGLACCOUNT.clip(), r.DQJOBID.clip(), r.DQCOSTCODE.clip(), r.DQEQUIPMENT.clip(),
                            r.DQCATEGORY.clip()};
        if (!table_.Apply(r.DQCOSTDISTRIBUTION.clip(), t, message)) return false;
        const auto fits = [&](std::string_view v, std::size_t w, const char* what) {
            if (v.size() <= w) return true;
            message = std::string("The translated ") + what + " \"" + std::string(v) + "\" is too long";
            return false;
        };
        if (!fits(t.GLAccount, 10, "account") || !fits(t.JobID, 10, "job") ||
            !fits(t.CostCode, 14, "cost code") || !fits(t.Equipment, 10, "equipment") ||
            !fits(t.Category, 10, "category"))
            return false;
        r.DQGLACCOUNT = t.GLAccount;
        r.DQJOBID = t.JobID;
        r.DQCOSTCODE = t.CostCode;
        r.DQEQUIPMENT = t.Equipment;
        r.DQCATEGORY = t.Category;
    }
    // what the line is charged to passes the line forms' own check; a G/L line the file gives no
    // account takes the employee's default, as the handcheck's distribution form gives it
    r.DQDTYPE = !r.DQJOBID.empty() ? 1 : !r.DQEQUIPMENT.empty() ? 3 : 2;
    const timesheets::ChargeProblem charge = timesheets::CheckLineCharge(
        {r.DQDTYPE == 1   ? "Job"
         : r.DQDTYPE == 3 ? "Equipment"
                          : "G/L Account",
         r.DQGLACCOUNT.empty() ? clip(default_account) : r.DQGLACCOUNT.clip(), r.DQJOBID.clip(),
         r.DQCOSTCODE.clip(), r.DQEQUIPMENT.clip(), r.DQCATEGORY.clip()});
    if (charge) {
        message = charge.text;
        return false;
    }
    return true;
}

namespace {

std::vector<ImportLine> numbered(const std::vector<std::string>& texts) {
    std::vector<ImportLine> lines;
    for (const auto& t : texts) {
        ImportLine line;
        line.number = static_cast<std::uint32_t>(lines.size() + 1);
        line.text = t;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

void HandcheckReader::ReadOneFile(const std::vector<std::string>& lines, HandcheckPreview& p) {
    ReadOneFile(numbered(lines), p);
}
void HandcheckReader::ReadHeaderLines(const std::vector<std::string>& lines, HandcheckPreview& p) {
    ReadHeaderLines(numbered(lines), p);
}
void HandcheckReader::ReadDetailLines(const std::vector<std::string>& lines, HandcheckPreview& p) {
    ReadDetailLines(numbered(lines), p);
}

void HandcheckReader::ReadOneFile(const std::vector<ImportLine>& lines, HandcheckPreview& p) {
    TransferModule().ErrQue.clear();
    refused_.clear();
    two_files_ = false;
    bool any_header = false;
    std::uint32_t current = 0;  // the record id of the check above
    bool current_refused = false;
    std::string account;  // the default account of its employee
    std::uint32_t next_id = 0;
    std::string message;
    for (const ImportLine& l : lines) {
        const std::string line = clip(l.text);
        if (line.empty()) continue;
        if (const std::string fault = ImportLineFault(l); !fault.empty()) {
            list(File::Header, l.number, fault);
            if (current != 0) refused_.insert(current);
            continue;
        }
        if (is_header_line(line)) {
            any_header = true;
            HandcheckHeaderRow r;
            ClearHandcheckHeader(r);
            cut_header(line, r);
            r.IQRECORDID = current = ++next_id;
            r.IQRECNO = l.number;
            current_refused = !IdentifyHandcheckEmployee(r, message);
            account = account_of(r.IQEMPLOYEEID);
            if (current_refused)
                list(File::Header, l.number, message);
            else
                p.HandcheckHeaderQueue.push_back(std::move(r));
            continue;
        }
        if (!any_header) {
            list(File::Header, l.number, "A detail line above the first check's header line.");
            continue;
        }
        if (current_refused) {
            list(File::Header, l.number, kLineOfRefusedCheck);
            continue;
        }
        HandcheckDetailRow d;
        cut_detail(line, d);
        d.DQRECNO = l.number;
        d.DQRECORDID = current;  // the check above it
        if (CheckHandcheckLine(d, message, account)) {
            p.HandcheckDetailQueue.push_back(std::move(d));
        } else {
            list(File::Header, l.number, message);
            refused_.insert(current);
        }
    }
    settle_refusals(p, true);
}

void HandcheckReader::ReadHeaderLines(const std::vector<ImportLine>& lines, HandcheckPreview& p) {
    TransferModule().ErrQue.clear();
    refused_.clear();
    two_files_ = true;
    std::string message;
    for (const ImportLine& l : lines) {
        const std::string line = clip(l.text);
        if (line.empty()) continue;
        if (const std::string fault = ImportLineFault(l); !fault.empty()) {
            list(File::Header, l.number, fault);
            continue;
        }
        HandcheckHeaderRow r;
        ClearHandcheckHeader(r);
        cut_header(line, r);
        r.IQRECNO = l.number;
        if (IdentifyHandcheckEmployee(r, message))
            p.HandcheckHeaderQueue.push_back(std::move(r));
        else
            list(File::Header, l.number, message);
    }
}

void HandcheckReader::ReadDetailLines(const std::vector<ImportLine>& lines, HandcheckPreview& p) {
    std::string message;
    std::map<std::uint32_t, std::string> ids;  // the checks, with their employee's default account
    for (const auto& h : p.HandcheckHeaderQueue) ids.emplace(h.IQRECORDID, account_of(h.IQEMPLOYEEID));
    for (const ImportLine& l : lines) {
        const std::string line = clip(l.text);
        if (line.empty()) continue;
        if (const std::string fault = ImportLineFault(l); !fault.empty()) {
            list(File::Detail, l.number, fault);
            continue;
        }
        HandcheckDetailRow d;
        cut_detail(line, d);
        d.DQRECNO = l.number;
        const auto check = ids.find(d.DQRECORDID);
        if (check == ids.end()) {
            list(File::Detail, l.number,
                 "No check of the header file has the record id " + std::to_string(d.DQRECORDID) + ".");
            continue;
        }
        if (CheckHandcheckLine(d, message, check->second)) {
            p.HandcheckDetailQueue.push_back(std::move(d));
        } else {
            list(File::Detail, l.number, message);
            refused_.insert(d.DQRECORDID);
        }
    }
    settle_refusals(p, true);
}

void HandcheckReader::CheckHandchecks(HandcheckPreview& p) {
    std::map<std::string, std::uint32_t> numbers;  // the check numbers of the file, by line
    std::vector<const HandcheckHeaderRow*> in_file_order;
    for (const auto& h : p.HandcheckHeaderQueue) in_file_order.push_back(&h);
    std::stable_sort(in_file_order.begin(), in_file_order.end(),
                     [](const auto* a, const auto* b) { return a->IQRECNO < b->IQRECNO; });
    for (const HandcheckHeaderRow* h : in_file_order) {
        timesheets::HandcheckFacts f;
        f.employee = h->IQEMPLOYEEID;
        f.check_no = h->IQCHECKNO.clip();
        f.check_date = h->IQCHECKDATE;
        f.end_date = h->IQENDDATE;
        f.net_pay = h->IQNETPAY.value();
        f.taxes = {h->IQFEDTAX.value(),   h->IQSOCIALSECURITY.value(), h->IQMEDICARE.value(),
                   h->IQSTATETAX.value(), h->IQLOCALTAX.value(),       h->IQDISABILITY.value()};
        Decimal pay, deductions, taxes;
        for (const auto& d : p.HandcheckDetailQueue) {
            if (d.DQRECORDID != h->IQRECORDID) continue;
            if (d.DQTYPE == "D") {
                deductions += d.DQAMOUNT.value();
            } else {
                ++f.distribution_lines;
                pay += d.DQAMOUNT.value();
            }
        }
        for (const auto& t : f.taxes) taxes += t;
        f.computed_net = pay - taxes - deductions;
        std::string problem = timesheets::CheckHandcheck(f).text;
        const auto seen = numbers.find(f.check_no);
        if (problem.empty() && seen != numbers.end())
            problem = "Check number " + f.check_no + " is used twice in the file, on lines " +
                      std::to_string(seen->second) + " and " + std::to_string(h->IQRECNO) + ".";
        if (problem.empty()) {
            numbers.emplace(f.check_no, h->IQRECNO);
            continue;
        }
        list(File::Header, h->IQRECNO, cut(problem + " Employee " + std::to_string(h->IQEMPLOYEEID), 200));
        refused_.insert(h->IQRECORDID);
    }
    settle_refusals(p, false);
}

void HandcheckReader::settle_refusals(HandcheckPreview& p, bool name_checks) {
    if (name_checks)
        for (const auto& h : p.HandcheckHeaderQueue)
            if (refused_.contains(h.IQRECORDID))
                list(File::Header, h.IQRECNO,
                     "The check" + (h.IQCHECKNO.empty() ? "" : " " + h.IQCHECKNO.clip()) +
                         " is refused with its line, Employee " + std::to_string(h.IQEMPLOYEEID));
    std::erase_if(p.HandcheckHeaderQueue, [this](const auto& h) { return refused_.contains(h.IQRECORDID); });
    for (const auto& d : p.HandcheckDetailQueue)
        if (refused_.contains(d.DQRECORDID)) list(File::Detail, d.DQRECNO, kLineOfRefusedCheck);
    std::erase_if(p.HandcheckDetailQueue, [this](const auto& d) { return refused_.contains(d.DQRECORDID); });
    // the header file's lines first, each file's in the order of its lines
    auto& errors = TransferModule().ErrQue;
    const auto file_of = [](const ErrQueRow& e) { return e.EQDESCRIPTION.str().starts_with(kDetailFile); };
    std::stable_sort(errors.begin(), errors.end(), [&](const ErrQueRow& a, const ErrQueRow& b) {
        return std::pair(file_of(a), a.EQRECORD) < std::pair(file_of(b), b.EQRECORD);
    });
    std::stable_sort(p.HandcheckHeaderQueue.begin(), p.HandcheckHeaderQueue.end(),
                     [](const auto& a, const auto& b) { return a.IQEMPLOYEEID < b.IQEMPLOYEEID; });
    std::stable_sort(p.HandcheckDetailQueue.begin(), p.HandcheckDetailQueue.end(),
                     [](const auto& a, const auto& b) { return a.DQRECORDID < b.DQRECORDID; });
}

std::string HandcheckReader::account_of(std::uint32_t employee) const {
    const auto* e = employees_.by_id(employee);
    return e ? e->DefaultAccount : std::string();
}

void HandcheckReader::list(File file, std::uint32_t line, std::string_view text) const {
    // two files number their lines each from 1: the entry says which file the line is of
    if (!two_files_) return AddImportError(line, text);
    AddImportError(line, std::string(file == File::Header ? kHeaderFile : kDetailFile) + std::string(text));
}

void HandcheckReader::LoadHandcheckFile(HandcheckPreview& p) {
    std::string digest;
    const auto lines = LoadImportLines(definition_.W2Filename.clip(), "Import.txt", separator(), &digest);
    p.definition = definition_.LimitID;
    if (!digest.empty()) p.digests.push_back(digest);
    ReadOneFile(lines ? *lines : std::vector<ImportLine>{}, p);
}

void HandcheckReader::LoadHandcheckHeaderFile(HandcheckPreview& p) {
    std::string digest;
    const auto lines = LoadImportLines(definition_.W2Filename.clip(), "Import.txt", separator(), &digest);
    p.definition = definition_.LimitID;
    if (!digest.empty()) p.digests.push_back(digest);
    ReadHeaderLines(lines ? *lines : std::vector<ImportLine>{}, p);
}

void HandcheckReader::LoadHandcheckDetailFile(HandcheckPreview& p) {
    std::string digest;
    const auto lines = LoadImportLines(definition_.Filename.clip(), "Import.txt", separator(), &digest);
    p.definition = definition_.LimitID;
    if (!digest.empty()) p.digests.push_back(digest);
    ReadDetailLines(lines ? *lines : std::vector<ImportLine>{}, p);
}

char HandcheckReader::separator() const {
    return QuoteSeparator(definition_.REPORTTYPE.empty() ? 'F' : definition_.REPORTTYPE.str()[0]);
}

HandcheckPostResult PostHandchecks(std::uint32_t batch, const HandcheckPreview& p) {
    using data::Level;
    HandcheckPostResult result;
    auto& headers = Access_PRTimHd();
    auto& lines = Access_PRTimDet();
    auto& deductions = Access_PRHCkDet();
    data::UnitOfWork work({&headers, &lines, &deductions, &Access_PRImpDig()}, data::UnitOfWork::kWaitSeconds,
                          "Import");
    if (!work) {
        result.failure = "the files " + work.FileNames() + " are in use";
        return result;
    }
    timesheets::LineEditorContext ctx(timesheets::LineEditor::JobTime);
    const std::string batch_text = timesheets::BatchText(batch);
    bool ok = true;
    for (const auto& digest : p.digests)
        ok = ok &&
             KeepImportedFile(digest, p.definition, static_cast<std::uint16_t>(batch), work) == Level::Benign;
    std::string why;  // a failure that is no write's
    for (const HandcheckHeaderRow& h : p.HandcheckHeaderQueue) {
        if (!timesheets::FetchEmployee(h.IQEMPLOYEEID)) {
            why = "employee " + std::to_string(h.IQEMPLOYEEID) + " is no longer on file";
            ok = false;
            break;
        }
        PRTH = PRTimHdRecord{};
        if (headers.PrimeRecord() != Level::Benign) {
            ok = false;
            break;
        }
        PRTH.EmployeeID = h.IQEMPLOYEEID;
        PRTH.BatchID = batch_text;
        PRTH.TYPE = "H";
        PRTH.CheckNo = h.IQCHECKNO.clip();
        PRTH.CHECKDATE = h.IQCHECKDATE;
        PRTH.ENDDATE = h.IQENDDATE;
        PRTH.NETPAY = h.IQNETPAY;
        PRTH.FEDERAL = h.IQFEDTAX;
        PRTH.STATE = h.IQSTATETAX;
        PRTH.LOCAL = h.IQLOCALTAX;
        PRTH.SOCSEC = h.IQSOCIALSECURITY;
        PRTH.MEDICARE = h.IQMEDICARE;
        PRTH.SDI = h.IQDISABILITY;
        PRTH.FICAMATCH = h.IQFORCEFICAMATCH == "1" ? 1 : 0;
        PRTH.PIECEWORK = PRE.PayType == "Piecework" ? 1 : 0;
        if (work.Insert(headers) != Level::Benign) {
            ok = false;
            break;
        }
        const PRTimHdRecord header = PRTH;
        ++result.checks;
        for (const HandcheckDetailRow& d : p.HandcheckDetailQueue) {
            if (d.DQRECORDID != h.IQRECORDID) continue;
            if (d.DQTYPE == "D") {
                if (!hc_deduction_on_file(d.DQDEDUCTION)) {
                    why = "deduction " + std::to_string(d.DQDEDUCTION) + " is no longer on file";
                    ok = false;
                    break;
                }
                PRHCD = PRHCkDetRecord{};
                if (deductions.PrimeRecord() != Level::Benign) {
                    ok = false;
                    break;
                }
                PRHCD.TIMESHEETID = static_cast<std::int32_t>(header.TimesheetID);
                PRHCD.DEDNUMBER = d.DQDEDUCTION;
                PRHCD.DESCRIPTION = PRD.Description.clip();
                PRHCD.AMOUNT = d.DQAMOUNT.value();
                if (work.Insert(deductions) != Level::Benign) {
                    ok = false;
                    break;
                }
                ++result.deductions;
                continue;
            }
            PRTD = PRTimDetRecord{};
            if (lines.PrimeRecord() != Level::Benign) {
                ok = false;
                break;
            }
            const std::uint32_t id = PRTD.DetailID;
            PRTD = PRTimDetRecord{};
            PRTD.DetailID = id;
            PRTD.TIMESHEETID = header.TimesheetID;
            PRTD.EmployeeID = header.EmployeeID;
            PRTD.BATCHID = static_cast<std::uint16_t>(batch);
            PRTD.RecordType = 2;
            PRTD.DETAILTYPE = d.DQDTYPE == 1 ? "Job" : d.DQDTYPE == 3 ? "Equipment" : "G/L Account";
            if (d.DQDTYPE == 1) {
                PRTD.JobID = d.DQJOBID.clip();
                PRTD.CostCode = d.DQCOSTCODE.clip();
            }
            if (d.DQDTYPE == 3) {
                PRTD.EquipmentID = d.DQEQUIPMENT.clip();
                PRTD.CostCategory = d.DQCATEGORY.clip();
            }
            if (d.DQDTYPE == 2)
                PRTD.GLAccount = d.DQGLACCOUNT.empty() ? PRE.DefaultAccount.clip() : d.DQGLACCOUNT.clip();
            PRTD.Date =
                is_valid_date(d.DQDATE) ? d.DQDATE : (header.CHECKDATE ? header.CHECKDATE : header.ENDDATE);
            PRTD.REGHOURS = d.DQREGHRS.value();
            PRTD.OVTHOURS = d.DQOVTHRS.value();
            PRTD.PREMIUMHOURS = d.DQPREMHRS.value();
            PRTD.REGRATE = PRE.RegularRate;
            PRTD.OVTRATE = PRE.OvertimeRate;
            PRTD.PREMIUMRATE = PRE.PremiumRate;
            // the posting pays a handcheck line its earnings: the file's amount is the line's pay
            PRTD.AMOUNT = d.DQAMOUNT.value();
            PRTD.REGEARNINGS = d.DQAMOUNT.value();
            PRTD.CertID = d.DQCERTID.empty() ? PRE.Certified.clip() : d.DQCERTID.clip();
            PRTD.WCID = d.DQWCID.empty() ? PRE.WComp.clip() : cut(d.DQWCID.clip(), 8);
            PRTD.WCState = d.DQWCSTATE.empty() ? PRE.WCompState.clip() : d.DQWCSTATE.clip();
            PRTD.LiabID = d.DQLBID.empty() ? PRE.Liability.clip() : cut(d.DQLBID.clip(), 8);
            PRTD.LBState = d.DQLBSTATE.empty() ? PRE.LBState.clip() : d.DQLBSTATE.clip();
            PRTD.State = d.DQSTATE.empty() ? PRE.TaxState.clip() : d.DQSTATE.clip();
            PRTD.UnempState = d.DQUNEMPSTATE.empty() ? PRE.UnempState.clip() : d.DQUNEMPSTATE.clip();
            PRTD.Locality = d.DQLOCAL.empty() ? PRE.DefaultLocality1.clip() : d.DQLOCAL.clip();
            PRTD.FRTable = d.DQFRINGETABLE != 0 ? d.DQFRINGETABLE : PRE.DefaultUnion;
            const PRTimDetRecord line = PRTD;
            if (!PRTD.WCState.empty()) timesheets::LookupWCRates(ctx);
            if (!PRTD.LBState.empty()) timesheets::LookupLiabilityRates(ctx);
            timesheets::LookupUnemploymentRates(ctx);
            // the look-ups read other files into their buffers: keep the line's own fields
            const PRTimDetRecord rated = PRTD;
            PRTD = line;
            PRTD.WCEMPLRRATE = rated.WCEMPLRRATE;
            PRTD.WCEMPLERATE = rated.WCEMPLERATE;
            PRTD.LBEMPLRRATE = rated.LBEMPLRRATE;
            PRTD.LBEMPLERATE = rated.LBEMPLERATE;
            PRTD.UNEMPEMPLRRATE = rated.UNEMPEMPLRRATE;
            PRTD.UNEMPEMPLERATE = rated.UNEMPEMPLERATE;
            if (work.Insert(lines) != Level::Benign) {
                ok = false;
                break;
            }
            ++result.lines;
        }
        if (!ok) break;
    }
    if (!ok || work.Commit() != Level::Benign) {
        HandcheckPostResult failed;
        failed.failure = !why.empty()             ? why
                         : data::errorcode() != 0 ? data::warning_error_text() + " " + data::errorfile()
                                                  : "a record could not be numbered or read";
        (void)work.Rollback();
        return failed;
    }
    result.ok = true;
    return result;
}

}  // namespace qal::transfer
