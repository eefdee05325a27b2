#include "timesheets/transfer/import/EmployeeInfoImport.h"

#include <unordered_map>
#include <vector>

#include "core/DuplicateSsn.h"
#include "core/EmployeeName.h"
#include "core/EmployeeRates.h"
#include "core/EmployeeRequired.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "timesheets/transfer/import/ImportEmployees.h"
#include "timesheets/transfer/import/ImportFileReader.h"

namespace qal::transfer {
namespace {

using data::Level;

// Characters from..to (1-based) of the line, blank-padded when the line is short.
std::string part(std::string_view line, int from, int to) {
    std::string s = sub(line, from, to - from + 1);
    s.resize(static_cast<std::size_t>(to - from + 1), ' ');
    return s;
}

std::string digits_only(std::string_view s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

std::string zip_of(std::string_view z) {
    if (z.substr(0, 4) == "0000") return clip(z.substr(4, 5));
    return std::string(z.substr(0, 5)) + "-" + clip(z.substr(5, 4));
}

std::string phone_of(std::string_view p) {
    if (p.substr(0, 3) == "000") return std::string(p.substr(3, 3)) + "-" + std::string(p.substr(6, 4));
    return "(" + std::string(p.substr(0, 3)) + ") " + std::string(p.substr(3, 3)) + "-" +
           std::string(p.substr(6, 4));
}

// An MMDDYY date: nullopt when it is no date; 0 for "000000" or none given.
std::optional<Day> mmddyy(std::string_view six) {
    if (six == "000000" || clip(six).empty()) return Day{0};
    if (digits_only(six).size() != 6) return std::nullopt;
    const int month = (six[0] - '0') * 10 + (six[1] - '0'), day = (six[2] - '0') * 10 + (six[3] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto v = deformat(std::string(six.substr(0, 2)) + "/" + std::string(six.substr(2, 2)) + "/" +
                                std::string(six.substr(4, 2)),
                            "@d1");
    if (!v || v->as_int() == 0) return std::nullopt;
    return static_cast<Day>(v->as_int());
}

std::string mmddyy_text(Day d) {
    if (d == 0) return "000000";
    auto two = [](int n) {
        return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
    };
    return two(month_of(d)) + two(day_of(d)) + two(year_of(d) % 100);
}

std::string edit_currency(const Decimal& amount) {
    const std::vector<Value> args{Value(amount), Value("Amount"), Value("")};
    const auto r = ProcedureTable::instance().call("EDITCURRENCY", args);
    if (const auto* v = std::get_if<Value>(&r)) return clip(v->as_text());
    return amount.to_string(2);
}

struct Line {
    std::string external, last, first, middle, address1, address2, city, state, zip, phone, sex, ssn;
    std::string birth, marital, pay_type, hire, termination, status;
    Decimal rate;
};

Line read_line(std::string_view l) {
    Line x;
    x.external = clip(part(l, 7, 21));
    x.last = part(l, 22, 36);
    x.first = part(l, 37, 50);
    x.middle = clip(part(l, 51, 51));
    x.address1 = part(l, 52, 81);
    x.address2 = part(l, 82, 111);
    x.city = part(l, 112, 127);
    x.state = part(l, 128, 129);
    x.zip = zip_of(part(l, 130, 138));
    x.phone = phone_of(part(l, 139, 148));
    x.sex = upper(part(l, 149, 149)) == "M" ? "Male" : "Female";
    x.ssn = digits_only(part(l, 150, 158));
    x.birth = part(l, 159, 164);
    x.marital = upper(part(l, 175, 175));
    x.rate = text_number(part(l, 181, 185)) + text_number(part(l, 186, 187)) / Decimal(100);
    x.pay_type = upper(part(l, 236, 236)) == "S" ? "Salary" : "Hourly";
    x.hire = part(l, 237, 242);
    x.termination = part(l, 243, 248);
    x.status = upper(part(l, 252, 252));
    return x;
}

// Reads the companion file into what Import will write; writes nothing.
class EmployeeInfoRun {
  public:
    explicit EmployeeInfoRun(EmployeeInfoPlan& plan) : plan_(plan), refused(plan.refused) {}

    void load_employees() {
        employees_ = EmployeeIndex::Load();
        next_id_ = employees_.next_id();
        auto& file = Access_PREmp();
        file.Set();
        while (file.Next() == Level::Benign)
            if (PRE.SSN != 0)
                ssns_.try_emplace(PRE.SSN, Holder{PRE.EmployeeID, PRE.FullName.clip(), PRE.Executive == 1});
    }

    // One line of the file, by its external id: an employee added or changed, or the line refused.
    bool take(std::string_view text, std::uint32_t number) {
        const Line x = read_line(text);
        line_ = number;
        const std::string at = "Line " + std::to_string(number) + ": ";
        if (x.external.empty()) {
            refused.push_back(at + "no external employee id (positions 7 to 21).");
            return true;
        }
        const auto m = employees_.by_external(x.external);
        if (!m.shared.empty()) {
            refused.push_back(at + m.shared);
            return true;
        }
        if (!m) {
            add(x);
            return true;
        }
        change(x, m.entry->EmployeeID);
        return true;
    }

  private:
    EmployeeInfoPlan& plan_;

  public:
    std::vector<std::string>& refused;

  private:
    // A date of the file that is no date is refused with the employee named.
    std::optional<Day> date_of(const Line& x, std::string_view what, const std::string& six) {
        const auto d = mmddyy(six);
        if (!d)
            refused.push_back(at() + "Employee " + x.external + ": " + std::string(what) + " " + six +
                              " is not a date.");
        return d;
    }

    void add(const Line& x) {
        std::string state = clip(x.state);
        if (state.empty()) {
            Access_Systems().Set();
            if (Access_Systems().Next() == Level::Benign) state = SYS.DEFAULTSTATE.clip();
        }
        // the employee form keeps no employee without a tax state, and takes only one set up
        if (state.empty()) {
            refused.push_back(at() + "Employee " + x.external +
                              ": no tax state is given and the company has no default state; not added.");
            return;
        }
        {
            PRS = PRStateRecord{};
            PRS.StateID = state;
            if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) {
                refused.push_back(at() + "Employee " + x.external + ": Tax state " + state +
                                  " is not set up.");
                return;
            }
        }
        PRE = PREmpRecord{};
        PRE.EmployeeID = next_id_++;
        // primed as the employee form primes a new employee
        PRE.PayPeriods = 52;
        PRE.FICA = 1;
        PRE.EXPIRATIONWARNINGS = 1;
        PRE.MAILINGLABEL = 1;
        PRE.W4FormYear = "2019";
        PRE.ExternalID = x.external;
        PRE.LastName = clip(x.last);
        PRE.FirstName = clip(x.first);
        PRE.Middle = x.middle;
        PRE.FullName = core::EmployeeDisplayName(PRE);
        PRE.Address1 = clip(x.address1);
        PRE.Address2 = clip(x.address2);
        PRE.City = clip(x.city);
        PRE.State = clip(x.state);
        PRE.Zip = x.zip;
        PRE.Phone = x.phone;
        PRE.Sex = x.sex;
        PRE.SSN = static_cast<std::int32_t>(text_number(x.ssn).to_int64());
        if (const auto d = date_of(x, "Birth date", x.birth)) PRE.BirthDate = *d;
        PRE.FedMaritalStatus = x.marital == "M" ? "Married" : "Single";
        PRE.PayType = x.pay_type;
        if (const auto d = date_of(x, "Hire date", x.hire)) PRE.HireDate = *d;
        if (const auto d = date_of(x, "Termination date", x.termination)) PRE.TerminationDate = *d;
        PRE.Status = x.status == "A" ? 1 : 0;
        set_pay(x.rate);
        // the employee form keeps no employee without the entries it requires
        if (const auto* missing = core::MissingEmployeeEntry(PRE)) {
            refused.push_back(at() + "Employee " + x.external + ": " + missing->text + ".");
            --next_id_;
            return;
        }
        // the company's duplicate-SSN warning, as the employee form gives it
        // the number not taken is not stored: two employees never share it on a W-2 file
        if (const auto other = ssns_.find(PRE.SSN); other != ssns_.end() && core::WarnsDuplicateSsn()) {
            const Holder& h = other->second;
            refused.push_back(at() + "Employee " + x.external + ": " +
                              core::DuplicateSsnText(PRE.SSN, h.id, h.name, h.executive) +
                              " The employee is added without a Social Security number.");
            PRE.SSN = 0;
        }
        PRE.TaxState = state;
        PRE.WCompState = state;
        PRE.UnempState = state;
        PRE.LBState = state;
        employees_.Add(PRE);
        if (PRE.SSN != 0) ssns_.try_emplace(PRE.SSN, Holder{PRE.EmployeeID, PRE.FullName.clip(), false});
        EmployeeInfoPlan::Added a{PRE, state, 0};
        PRTT = PRTaxTblRecord{};
        PRTT.StateID = state;
        a.tax_table = Access_PRTaxTbl().TryFetch(PRTT_KEYSTATEID) == Level::Benign ? PRTT.TABLEID : 0;
        plan_.added.push_back(std::move(a));
    }

    // The file's figure for PRE (the yearly salary of a salaried employee, else the regular
    // rate) with the rates the employee form sets with it.
    static void set_pay(const Decimal& figure) {
        if (PRE.PayType.clip() == "Salary") {
            PRE.YearlySalary = figure;
            core::SetSalaryRates(PRE);
        } else {
            core::SetRegularRate(PRE, figure);
        }
    }

    void change(const Line& x, std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return;
        if (PRE.Executive == 1 && !EXECPR) {
            refused.push_back(at() + "Employee " + x.external + ": User " + UserID.clip() +
                              " is not authorized to change this executive.");
            return;
        }
        const core::RequiredEmployeeEntry* lacking = core::MissingEmployeeEntry(PRE);
        std::vector<std::string> changes;
        Decimal new_wage;
        auto text = [&changes](auto& field, const std::string& value, const char* what) {
            if (upper(field.clip()) == upper(clip(value))) return;
            changes.push_back(cut(std::string(what) + " changed from " + field.clip() + " to " + value, 100));
            field = clip(value);
        };
        text(PRE.LastName, x.last, "Last name");
        text(PRE.FirstName, x.first, "First name");
        PRE.FullName = core::EmployeeDisplayName(PRE);  // as the employee form keeps it with the names
        text(PRE.Address1, x.address1, "First address line");
        text(PRE.Address2, x.address2, "Second address line");
        text(PRE.City, x.city, "City");
        text(PRE.State, x.state, "State");
        if (PRE.Zip.clip() != x.zip) {
            changes.push_back("Zip code changed from " + PRE.Zip.clip() + " to " + x.zip);
            PRE.Zip = x.zip;
        }
        if (PRE.Phone.clip() != x.phone) {
            changes.push_back("Phone code changed from " + PRE.Phone.clip() + " to " + x.phone);
            PRE.Phone = x.phone;
        }
        if (x.marital == "M" && PRE.FedMaritalStatus != "Married") {
            changes.push_back("Fed tax table changed to Married");
            PRE.FedMaritalStatus = "Married";
        } else if (x.marital == "S" && PRE.FedMaritalStatus != "Single") {
            changes.push_back("Fed tax table changed to Single");
            PRE.FedMaritalStatus = "Single";
        }
        // a salaried employee's figure is the yearly salary, an hourly one's the regular rate
        const bool salaried = PRE.PayType == "Salary";
        const Decimal old_rate =
            salaried ? PRE.YearlySalary.value() : Decimal::from_double(PRE.RegularRate, 2);
        if (old_rate != x.rate) {
            changes.push_back(std::string(salaried ? "Yearly salary" : "Regular rate") + " changed from " +
                              edit_currency(old_rate) + " to " + edit_currency(x.rate));
            set_pay(x.rate);
            new_wage = x.rate;
        }
        // a date the file leaves blank changes nothing
        if (!clip(x.hire).empty() && mmddyy_text(PRE.HireDate) != x.hire) {
            if (const auto d = date_of(x, "Hire date", x.hire)) {
                changes.push_back("Hire date changed from " + clip(format_date(PRE.HireDate, "@d01")) +
                                  " to " + x.hire);
                PRE.HireDate = *d;
            }
        }
        if (x.termination != "000000" && !clip(x.termination).empty() &&
            mmddyy_text(PRE.TerminationDate) != x.termination) {
            if (const auto d = date_of(x, "Termination date", x.termination)) {
                changes.push_back("Termination date changed from " +
                                  clip(format_date(PRE.TerminationDate, "@d01")) + " to " + x.termination);
                PRE.TerminationDate = *d;
            }
        }
        if (x.status == "A" && PRE.Status == 0) {
            changes.push_back("Set to Active");
            PRE.Status = 1;
        } else if (x.status != "A" && PRE.Status == 1) {
            changes.push_back("Set to Inactive");
            PRE.Status = 0;
        }
        if (changes.empty()) return;
        // a change takes away nothing the employee form requires (what was missing before is the
        // form's to ask for)
        if (const auto* missing = core::MissingEmployeeEntry(PRE); missing && missing != lacking) {
            refused.push_back(at() + "Employee " + x.external + ": " + missing->text + ".");
            return;
        }
        plan_.changed.push_back({PRE, new_wage, std::move(changes)});
    }

    EmployeeIndex employees_;
    struct Holder {
        std::uint32_t id;
        std::string name;
        bool executive;
    };
    std::unordered_map<std::int32_t, Holder> ssns_;  // the first employee with each SSN
    std::uint32_t line_ = 0;
    std::string at() const { return "Line " + std::to_string(line_) + ": "; }
    std::uint32_t next_id_ = 1;
};

}  // namespace

std::string CompanionEmployeeFile(std::string_view time_file) {
    const std::string name = clip(time_file);
    // in the file's own name: letters of a folder name do not make a companion file
    const auto slash = name.find_last_of("/\\");
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    const auto at = upper(name).find("PXP", from);
    if (at == std::string::npos) return {};
    return name.substr(0, at) + "PXE" + name.substr(at + 3);
}

EmployeeInfoPlan PlanEmployeeInfo(const PRLimitsRecord& definition) {
    EmployeeInfoPlan plan;
    const std::string companion = CompanionEmployeeFile(DefinitionFile(definition));
    if (companion.empty()) return plan;
    const auto lines = file_exists(companion) ? LoadImportLines(companion, "Import.txt", '\0') : std::nullopt;
    if (!lines) {
        message("Import File: " + companion + " is unavailable.", "Employee Info Not Imported",
                Icon::Exclamation);
        return plan;
    }
    const PREmpRecord saved = PRE;
    EmployeeInfoRun run(plan);
    run.load_employees();
    for (const auto& line : *lines) {
        const std::string l = cut(line.text, 1024);
        const std::string first = left_justify(l).substr(0, 1);
        if (first == "B" || clip(l).empty()) continue;
        if (const std::string fault = ImportLineFault(line); !fault.empty()) {
            run.refused.push_back("Line " + std::to_string(line.number) + ": " + fault);
            continue;
        }
        (void)run.take(l, line.number);
    }
    PRE = saved;
    return plan;
}

void ShowEmployeeInfoPlan(const EmployeeInfoPlan& plan) {
    std::string text;
    for (const auto& a : plan.added)
        text += "|Employee " + std::to_string(a.employee.EmployeeID) + " " + a.employee.FullName.clip() +
                " (" + a.employee.ExternalID.clip() + ") will be added.";
    for (const auto& c : plan.changed) {
        text += "|Employee " + std::to_string(c.employee.EmployeeID) + " " + c.employee.FullName.clip() + ":";
        for (const auto& t : c.changes) text += "|   " + t;
    }
    if (!text.empty())
        message("Import will make these changes to the employees:" + text, "Employee Information",
                Icon::Information);
    if (!plan.refused.empty()) {
        std::string refused = "These values of the employee file were not taken:";
        for (const auto& r : plan.refused) refused += "|" + r;
        message(refused, "Employee Information", Icon::Exclamation);
    }
}

namespace {

// The employee form keeps the hire and termination dates in the employee's employment periods and
// works the record's dates out of them when it saves: the first period starts at the hire date,
// the last ends at the termination date, and an employee without one is given one.
data::Level keep_employment_period(const PREmpRecord& e, data::UnitOfWork& work) {
    auto& periods = Access_PREmpTrm();
    std::vector<std::int32_t> ids;
    PRET = PREmpTrmRecord{};
    PRET.EMPLOYEEID = e.EmployeeID;
    periods.Set(PRET_KEYEMPLOYEEHIREDATE, PRET_KEYEMPLOYEEHIREDATE);
    while (periods.Next() == Level::Benign && PRET.EMPLOYEEID == e.EmployeeID) ids.push_back(PRET.RECORDID);
    if (ids.empty()) {
        if (e.HireDate == 0 && e.TerminationDate == 0) return Level::Benign;
        PRET = PREmpTrmRecord{};
        if (periods.PrimeRecord() != Level::Benign) return Level::Notify;
        PRET.EMPLOYEEID = e.EmployeeID;
        PRET.HireDate = e.HireDate;
        PRET.TERMINATIONDATE = e.TerminationDate;
        return work.Insert(periods) == Level::Benign ? Level::Benign : Level::Notify;
    }
    for (const bool first : {true, false}) {
        PRET = PREmpTrmRecord{};
        PRET.RECORDID = first ? ids.front() : ids.back();
        if (periods.TryFetch(PRET_KEYRECORDID) != Level::Benign) return Level::Notify;
        Day& date = first ? PRET.HireDate : PRET.TERMINATIONDATE;
        const Day wanted = first ? e.HireDate : e.TerminationDate;
        if (date == wanted) continue;
        date = wanted;
        if (work.Update(periods) != Level::Benign) return Level::Notify;
    }
    return Level::Benign;
}

}  // namespace

data::Level WriteEmployeeInfo(const EmployeeInfoPlan& plan, data::UnitOfWork& work) {
    for (const auto& a : plan.added) {
        PRE = a.employee;
        if (work.Insert(Access_PREmp()) != Level::Benign) return Level::Notify;
        if (keep_employment_period(a.employee, work) != Level::Benign) return Level::Notify;
        PRES = PREmpSRecord{};
        PRES.EmployeeID = a.employee.EmployeeID;
        PRES.StateID = a.state;
        if (Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) == Level::Benign) continue;
        PRES = PREmpSRecord{};
        if (Access_PREmpS().PrimeRecord() != Level::Benign) return Level::Notify;
        PRES.EmployeeID = a.employee.EmployeeID;
        PRES.StateID = a.state;
        PRES.TaxTable = a.tax_table;
        if (work.Insert(Access_PREmpS()) != Level::Benign) return Level::Notify;
    }
    for (const auto& c : plan.changed) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = c.employee.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return Level::Notify;
        const bool dates =
            PRE.HireDate != c.employee.HireDate || PRE.TerminationDate != c.employee.TerminationDate;
        PRE = c.employee;
        if (work.Update(Access_PREmp()) != Level::Benign) return Level::Notify;
        if (dates && keep_employment_period(c.employee, work) != Level::Benign) return Level::Notify;
        PREH = PREmpHstRecord{};
        if (Access_PREmpHst().PrimeRecord() != Level::Benign) return Level::Notify;
        PREH.EMPLOYEEID = c.employee.EmployeeID;
        PREH.Date = today();
        PREH.Type = "Auto";
        PREH.NEWWAGE = c.new_wage;
        PREH.Description = "Changes made by timesheet import (" + UserID.clip() + ")";
        std::string memo = "List of Changes:";
        for (const auto& t : c.changes) memo += "\r\n" + t;
        PREH.MEMO = memo;
        PREH.USERID = UserID.view();
        if (work.Insert(Access_PREmpHst()) != Level::Benign) return Level::Notify;
    }
    return Level::Benign;
}

void ImportEmployeeInfo(const PRLimitsRecord& definition) {
    const EmployeeInfoPlan plan = PlanEmployeeInfo(definition);
    if (plan.empty()) {
        ShowEmployeeInfoPlan(plan);
        return;
    }
    data::UnitOfWork work({&Access_PREmp(), &Access_PREmpS(), &Access_PREmpHst(), &Access_PREmpTrm()});
    if (!work) return;  // told; nothing is written without the unit of work
    if (WriteEmployeeInfo(plan, work) != Level::Benign || work.Commit() != Level::Benign) {
        const std::string why = data::warning_error_text() + " " + data::errorfile();
        (void)work.Rollback();
        message(
            "The employee information could not be imported: " + why + "|No employee was added or changed.",
            "Employee Info Not Imported", Icon::Exclamation);
        return;
    }
    if (!plan.refused.empty()) {
        std::string text = "These values of the employee file were not taken:";
        for (const auto& r : plan.refused) text += "|" + r;
        message(text, "Employee Information", Icon::Exclamation);
    }
}

}  // namespace qal::transfer
