#include "reports/compliance/union/UnionMonthEnd.h"

#include <algorithm>
#include <cctype>

#include "core/AccessRights.h"
#include "core/ReportLimitLines.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::unions {

namespace {

std::uint32_t union_number(std::string_view text) {
    const std::string t = trim(std::string(text));
    std::uint32_t n = 0;
    for (char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
        if (n > 0xFFFF) return kUnknownUnion;
    }
    return n;
}

std::string union_description(std::uint32_t union_key, bool& found) {
    found = false;
    if (union_key >= kUnknownUnion) return {};
    Access_PRUnHd().Clear();
    PRUH.UNIONID = static_cast<std::uint16_t>(union_key);
    if (Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) != data::Level::Benign) return {};
    found = true;
    return PRUH.Description.clip();
}

// Nine digits, with or without the dashes of a social security number.
bool holds_ssn(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != '-' && c != ' ')
            return false;
    }
    return digits.size() == 9;
}

std::string last_four(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.size() >= 4 ? digits.substr(digits.size() - 4) : digits;
}

std::string user_field_caption(int n) {
    Access_UserDef().Clear();
    USD.File = "PREmp";
    if (Access_UserDef().TryFetch(USD_KEYFILE) != data::Level::Benign ||
        !text_equal(USD.File.clip(), "PREmp"))
        return {};
    const FixedString<40>* captions[] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                         &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                         &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
    return cut(captions[n - 1]->clip(), 20);
}

// The figures of the paycheck in the buffer.
void take_paycheck_figures(Paycheck& p) {
    p.period_end = PRTR.PeriodEndDate;
    p.check_date = PRTR.CheckDate;
    p.gross = PRTR.GrossPay;
    p.reg_hours = PRTR.RegHours;
    p.ovt_hours = PRTR.OvtHours;
    p.prem_hours = PRTR.PremiumHours;
    p.reg_earnings = PRTR.RegEarnings;
    p.ovt_earnings = PRTR.OvtEarnings;
    p.prem_earnings = PRTR.PremiumEarnings;
}

}  // namespace

PayFigures& PayFigures::operator+=(const PayFigures& o) {
    reg_hours += o.reg_hours;
    ovt_hours += o.ovt_hours;
    prem_hours += o.prem_hours;
    reg_earnings += o.reg_earnings;
    ovt_earnings += o.ovt_earnings;
    prem_earnings += o.prem_earnings;
    return *this;
}

MonthEndUnionRun::MonthEndUnionRun(std::string procedure, std::string title)
    : ReportRun(std::move(procedure)), title_text_(std::move(title)) {}

std::string MonthEndUnionRun::report_title() {
    read_definition();
    return title_text_;
}

std::int64_t MonthEndUnionRun::primary_records() {
    return Access_PRUnTran().Records();
}

bool MonthEndUnionRun::company_tracks_premium() {
    const SystemsRecord saved = SYS;
    Access_Systems().Set();
    const bool on = Access_Systems().Next() == data::Level::Benign && SYS.TRACKPREMIUM != 0;
    SYS = saved;
    return on;
}

void MonthEndUnionRun::read_definition() {
    premium_ = company_tracks_premium();
    see_ssn_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
    const UnionFieldMap& map = union_family(UnionFamilyId::UnionReport).fields;
    unions_ = union_selection(map);
    tables_ = table_selection(map);
    // An empty upper end reads every table from the lower one upward.
    if (tables_.how == 1 && tables_.to == 0) tables_.to = 0xFFFFFFFFu;
    employees_ = employee_selection();
    dates_ = PRLIM.SELECTEDDATES == 1;
    by_check_date_ = text_equal(PRLIM.Groups.clip(), "Check Date");
    date_from_ = PRLIM.DATEFROM;
    date_to_ = PRLIM.DATETO == 0 ? 99999 : PRLIM.DATETO;
    job_limit_ = PRLIM.SELECTEDJOBS == 1;
    job_ = PRLIM.JobFrom.clip();
    job_heading_.clear();
    if (job_limit_) {
        Access_JCHeader().Clear();
        JCH.JOBID = job_;
        const std::string name = Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign
                                     ? JCH.JOBNAME.clip()
                                     : std::string();
        job_heading_ = "Job " + job_ + " - " + name;
    }
    ssn_heading_ = "SSN";
    if (PRLIM.INCLUDEOTHER == 3 && PRLIM.OTHERINCOME >= 1 && PRLIM.OTHERINCOME <= 15)
        ssn_heading_ = user_field_caption(PRLIM.OTHERINCOME);
    union_name = job_heading_;
    tables_read_.clear();
    employees_read_.clear();
    paycheck_ = Paycheck{};
}

void MonthEndUnionRun::add_limits() {
    std::vector<std::string> lines = {"Payroll > Unions > Print Month-End Union Reports",
                                      "Report Title: " + PRLIM.ReportTitle.clip()};
    if (PRLIM.SELECTEDEMPLOYEES == 1) {
        if (PRLIM.EMPLOYEEFROM == PRLIM.EMPLOYEETO)
            lines.push_back("Employee (" + std::to_string(PRLIM.EMPLOYEEFROM) + ") " +
                            core::employee_full_name(PRLIM.EMPLOYEEFROM));
        else
            lines.push_back("Employees: " + std::to_string(PRLIM.EMPLOYEEFROM) + " TO " +
                            std::to_string(PRLIM.EMPLOYEETO));
    }
    if (PRLIM.SELECTEDREF == 1)
        lines.push_back("Tables: " + PRLIM.REFFROM.value().to_string(0) + " TO " +
                        PRLIM.REFTO.value().to_string(0));
    if (PRLIM.SELECTEDFP == 1)
        lines.push_back("Unions: " + std::to_string(PRLIM.FPFROM) + " TO " + std::to_string(PRLIM.FPTO));
    if (PRLIM.SELECTEDDATES == 1)
        lines.push_back(std::string(text_equal(PRLIM.Groups.clip(), "Check Date") ? "Check Dates: "
                                                                                  : "Period End Dates: ") +
                        trim(format_date(PRLIM.DATEFROM, "@d01")) + " TO " +
                        trim(format_date(PRLIM.DATETO, "@d01")));
    if (PRLIM.INCLUDEFRINGES == 1 && PRLIM.REPORTTYPE.clip() == "S")
        lines.push_back("Include Taxable Fringes");
    if (PRLIM.PRINTORDER == "E")
        lines.push_back("Grouping by Employee");
    else if (PRLIM.PRINTORDER == "F")
        lines.push_back(PRLIM.REPORTTYPE.clip() == "S" ? "Grouping by Employee" : "Grouping by Fringe");
    if (EXECPR == 0) lines.push_back("Executive Payroll Records Excluded");
    if (PRLIM.SELECTEDEMPLOYEES == 2) {
        std::string text = "Employees:";
        for (std::uint32_t id : definition_numbers(PRLIM.LimitID, "EmployeeID")) {
            const PREmpRecord saved = PRE;
            Access_PREmp().Clear();
            PRE.EmployeeID = id;
            const bool found = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
            text += " (" + std::to_string(id) + ") " +
                    (found ? PRE.FirstName.clip() + " " + PRE.LastName.clip() : std::string());
            PRE = saved;
        }
        lines.push_back(core::cut_limit_line(text));
    }
    if (PRLIM.SELECTEDFP == 2) {
        std::string text = "Unions:";
        for (std::uint32_t id : definition_numbers(PRLIM.LimitID, "UnionID")) {
            bool found = false;
            text += " (" + std::to_string(id) + ") " + union_description(id, found);
        }
        lines.push_back(core::cut_limit_line(text));
    }
    if (PRLIM.SELECTEDJOBS == 1) {
        Access_JCHeader().Clear();
        JCH.JOBID = PRLIM.JobFrom.clip();
        lines.push_back("Job (" + PRLIM.JobFrom.clip() + ") " +
                        (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign ? JCH.JOBNAME.clip()
                                                                                         : std::string()));
    }
    for (const std::string& l : lines) add_limit_line(cut(l, core::kLimitLineWidth));
}

const WageTable& MonthEndUnionRun::wage_table(std::uint16_t table) {
    auto it = tables_read_.find(table);
    if (it != tables_read_.end()) return it->second;
    WageTable t;
    Access_PRUnTabl().Clear();
    PRUT.TABLEID = table;
    if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == data::Level::Benign) {
        t.found = true;
        t.union_key = union_number(PRUT.UNIONID.view());
        t.description = PRUT.Description.clip();
    } else {
        t.union_key = kUnknownUnion;
    }
    return tables_read_.emplace(table, std::move(t)).first->second;
}

namespace {

// The employee in the PREmp buffer, as the reports read it.
UnionEmployee union_employee_in_buffer() {
    UnionEmployee e;
    e.found = true;
    e.id = PRE.EmployeeID;
    e.full_name = PRE.FullName.clip();
    e.first = PRE.FirstName.clip();
    e.last = PRE.LastName.clip();
    e.middle = PRE.Middle.clip();
    e.sort_name =
        std::string(PRE.LastName.view()) + std::string(PRE.FirstName.view()) + std::string(PRE.Middle.view());
    e.ssn = PRE.SSN;
    e.executive = PRE.Executive == 1;
    const FixedString<40>* uds[] = {&PRE.UD1,  &PRE.UD2,  &PRE.UD3,  &PRE.UD4,  &PRE.UD5,
                                    &PRE.UD6,  &PRE.UD7,  &PRE.UD8,  &PRE.UD9,  &PRE.UD10,
                                    &PRE.UD11, &PRE.UD12, &PRE.UD13, &PRE.UD14, &PRE.UD15};
    for (std::size_t n = 0; n < 15; ++n) e.user_fields[n] = uds[n]->clip();
    return e;
}

}  // namespace

const UnionEmployee& MonthEndUnionRun::employee(std::uint32_t id) {
    auto it = employees_read_.find(id);
    if (it != employees_read_.end()) return it->second;
    UnionEmployee e;
    e.id = id;
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) e = union_employee_in_buffer();
    return employees_read_.emplace(id, std::move(e)).first->second;
}

void MonthEndUnionRun::read_employees(std::vector<std::uint32_t> ids) {
    // One walk by employee id over the employees of the paychecks, in place of a fetch each;
    // the first row of an id is the one a fetch would give. An id the walk misses is fetched
    // when the transactions name it.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    auto& f = Access_PREmp();
    PaycheckWalk<UnionEmployee> walk;
    for (std::uint32_t id : ids) {
        if (id > 0x7FFFFFFFu || employees_read_.count(id)) continue;
        walk.rows_of(
            static_cast<std::int32_t>(id),
            [&f](std::int32_t from) {
                f.Clear();
                PRE.EmployeeID = static_cast<std::uint32_t>(from);
                f.Set(PRE_KEYEMPLOYEEID, PRE_KEYEMPLOYEEID);
            },
            [&f](UnionEmployee& e) -> std::optional<std::int32_t> {
                if (f.Next() != data::Level::Benign || PRE.EmployeeID > 0x7FFFFFFFu) return std::nullopt;
                e = union_employee_in_buffer();
                return static_cast<std::int32_t>(PRE.EmployeeID);
            },
            [this](const UnionEmployee& e) { employees_read_.emplace(e.id, e); });
    }
}

void MonthEndUnionRun::read_paycheck(std::uint32_t id) {
    if (paycheck_.id == id && id != 0) return;
    paycheck_ = Paycheck{};
    paycheck_.id = id;
    auto& tr = Access_PRTrans();
    paycheck_walk_.rows_of(
        static_cast<std::int32_t>(id),
        [&tr](std::int32_t from) {
            tr.Clear();
            PRTR.TransID = from;
            tr.Set(PRTR_KEYTRANSID, PRTR_KEYTRANSID);
        },
        [&tr](Paycheck& p) -> std::optional<std::int32_t> {
            if (tr.Next() != data::Level::Benign) return std::nullopt;
            take_paycheck_figures(p);
            return PRTR.TransID;
        },
        [this, id](const Paycheck& p) {
            paycheck_ = p;
            paycheck_.found = true;
            paycheck_.id = id;
        });
    if (!paycheck_.found) return;
    // A paycheck outside the dates keeps none of its transactions: its lines are not needed.
    if (dates_) {
        const Day d = by_check_date_ ? paycheck_.check_date : paycheck_.period_end;
        if (d < date_from_ || d > date_to_) return;
    }
    read_lines(static_cast<std::int32_t>(id));
}

void MonthEndUnionRun::read_lines(std::int32_t id) {
    auto& d = Access_PRDetail();
    line_walk_.rows_of(
        id,
        [&d](std::int32_t from) {
            d.Clear();
            PRDET.TransID = from;
            d.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        },
        [&d](PaycheckLine& l) -> std::optional<std::int32_t> {
            if (d.Next() != data::Level::Benign) return std::nullopt;
            l.table = PRDET.FRTable;
            l.table2 = PRDET.FRTABLE2;
            l.job = PRDET.JobID.clip();
            l.reg_hours = PRDET.RegHours;
            l.ovt_hours = PRDET.OvtHours;
            l.prem_hours = PRDET.PremiumHours;
            l.reg_earnings = PRDET.RegEarnings;
            l.ovt_earnings = PRDET.OvtEarnings;
            l.prem_earnings = PRDET.PremiumEarnings;
            l.amount = PRDET.Amount;
            l.reg_rate = PRDET.RegRate;
            l.ovt_rate = PRDET.OvtRate;
            l.prem_rate = PRDET.PremiumRate;
            return PRDET.TransID;
        },
        [this](const PaycheckLine& l) { paycheck_.lines.push_back(l); });
}

PayFigures MonthEndUnionRun::figures_of(const Paycheck& p, std::uint16_t table, bool amount_hours) const {
    PayFigures f;
    for (const PaycheckLine& l : p.lines) {
        if (l.table != table || (job_limit_ && !text_equal(l.job, job_))) continue;
        if (!l.reg_earnings.is_zero() || !l.ovt_earnings.is_zero() || !l.prem_earnings.is_zero()) {
            f.reg_hours += l.reg_hours;
            f.reg_earnings += l.reg_earnings;
            if (premium_) {
                f.ovt_hours += l.ovt_hours;
                f.prem_hours += l.prem_hours;
                f.ovt_earnings += l.ovt_earnings;
                f.prem_earnings += l.prem_earnings;
            } else {
                f.ovt_hours += l.ovt_hours + l.prem_hours;
                f.ovt_earnings += l.ovt_earnings + l.prem_earnings;
            }
        } else {
            f.reg_earnings += l.amount;
            if (amount_hours) f.reg_hours += l.reg_hours;
        }
    }
    return f;
}

bool MonthEndUnionRun::keeps(const PRUnTranRecord& tx, const WageTable& t, const UnionEmployee& e,
                             const Paycheck& p) {
    if (EXECPR == 0 && e.executive) return false;
    // A table that is gone has no union to pass a range or a list.
    if (unions_.how != 0 && (t.union_key >= kUnknownUnion || !unions_.takes(t.union_key))) return false;
    if (!tables_.takes(tx.UnionID)) return false;
    if (!employees_.takes(tx.EMPLOYEEID)) return false;
    if (dates_) {
        const Day d = by_check_date_ ? p.check_date : p.period_end;
        if (!p.found || d < date_from_ || d > date_to_) return false;
    }
    if (job_limit_)
        return std::any_of(p.lines.begin(), p.lines.end(), [&](const PaycheckLine& l) {
            return l.table == tx.UnionID && text_equal(l.job, job_);
        });
    return true;
}

void MonthEndUnionRun::gather(const std::function<void(const KeptTransaction&)>& take) {
    // What the reports read of the transactions, their paychecks and the paychecks' lines: the
    // craft and the rates only where the report splits its lines by them, the job, second table
    // and the transactions' hours only under the job limit.
    const bool rates = reads_pay_rates();
    std::vector<std::string_view> tx_names = {"TRANSID", "UnionID", "FringeID", "EMPLOYEEID", "AMOUNT"};
    if (rates) tx_names.push_back("CertifiedCraft");
    // A transaction's hours weigh the job's share of a fringe, under the job limit alone.
    if (job_limit_) tx_names.insert(tx_names.end(), {"REGULARHOURS", "OVERTIMEHOURS", "PREMIUMHOURS"});
    std::vector<std::string_view> paycheck_names = {"TransID", "PeriodEndDate", "CheckDate"};
    if (rates)
        paycheck_names.insert(paycheck_names.end(), {"GrossPay", "RegHours", "OvtHours", "PremiumHours",
                                                     "RegEarnings", "OvtEarnings", "PremiumEarnings"});
    std::vector<std::string_view> line_names = {"TransID",     "FRTable",         "RegHours",
                                                "OvtHours",    "PremiumHours",    "RegEarnings",
                                                "OvtEarnings", "PremiumEarnings", "Amount"};
    if (rates) line_names.insert(line_names.end(), {"RegRate", "OvtRate", "PremiumRate"});
    if (job_limit_) line_names.insert(line_names.end(), {"JobID", "FRTABLE2"});
    const data::FieldsRead transaction_fields(Access_PRUnTran(), tx_names);
    const data::FieldsRead paycheck_fields(Access_PRTrans(), paycheck_names);
    const data::FieldsRead line_fields(Access_PRDetail(), line_names);
    // The employees are fetched once each, for their names, number, executive flag and the
    // user-defined fields the social security column may print.
    const data::FieldsRead employee_fields(
        Access_PREmp(),
        {"EmployeeID", "FullName", "FirstName", "LastName", "Middle", "SSN", "Executive", "UD1",
         "UD2",        "UD3",      "UD4",       "UD5",      "UD6",    "UD7", "UD8",       "UD9",
         "UD10",       "UD11",     "UD12",      "UD13",     "UD14",   "UD15"},
        data::FieldsRead::AndFetches);
    line_walk_ = {};
    paycheck_walk_ = {};
    transaction_walk_ = {};
    paycheck_ = Paycheck{};
    if (dates_ && gather_dated(take, paycheck_names)) return;
    auto& f = Access_PRUnTran();
    f.Set(PRUNTR_KEYTRANSUNIONFRINGE);
    while (f.Next() == data::Level::Benign) {
        const PRUnTranRecord tx = PRUNTR;
        read_paycheck(tx.TRANSID);
        take_kept(tx, take);
    }
}

void MonthEndUnionRun::take_kept(const PRUnTranRecord& tx,
                                 const std::function<void(const KeptTransaction&)>& take) {
    const WageTable& t = wage_table(tx.UnionID);
    const UnionEmployee& e = employee(tx.EMPLOYEEID);
    if (!keeps(tx, t, e, paycheck_)) return;
    take(KeptTransaction{tx, t, e, paycheck_});
}

bool MonthEndUnionRun::gather_dated(const std::function<void(const KeptTransaction&)>& take,
                                    const std::vector<std::string_view>& paycheck_names) {
    // Only the paychecks of the dates have transactions to keep: the database picks them out (a
    // month, not the year) in stored order, which it reads straight through, where the paycheck
    // key would have it look up every paycheck of the file; they are put in paycheck order here,
    // and each one's transactions follow in wage table and fringe order, as the walk over every
    // transaction gives them.
    const std::string date_field = by_check_date_ ? "PRTR:CheckDate" : "PRTR:PeriodEndDate";
    std::vector<std::string> qualified = {"PRTR:EmployeeID"};
    for (std::string_view n : paycheck_names) qualified.push_back("PRTR:" + std::string(n));
    const std::vector<std::string_view> view_names(qualified.begin(), qualified.end());
    data::View paychecks(Access_PRTrans());
    if (paychecks.Fields(view_names) != data::Level::Benign ||
        paychecks.Filter(date_field + " >= " + std::to_string(date_from_) + " AND " + date_field +
                         " <= " + std::to_string(date_to_)) != data::Level::Benign)
        return false;
    // Dates holding most of the paychecks (a year of a year) are read faster by the one walk over
    // every transaction than paycheck by paycheck: the reading stops when it passes half.
    const std::int64_t all = Access_PRTrans().Records();
    if (all < 0 || paychecks.Open() != data::Level::Benign) return false;
    std::vector<Paycheck> dated_paychecks;
    std::vector<std::uint32_t> people;
    while (paychecks.Next() == data::Level::Benign) {
        if (2 * static_cast<std::int64_t>(dated_paychecks.size() + 1) > all) {
            paychecks.Close();
            return false;
        }
        Paycheck& p = dated_paychecks.emplace_back();
        p.found = true;
        p.id = static_cast<std::uint32_t>(PRTR.TransID);
        take_paycheck_figures(p);
        people.push_back(PRTR.EmployeeID);
    }
    paychecks.Close();
    read_employees(std::move(people));
    std::sort(dated_paychecks.begin(), dated_paychecks.end(),
              [](const Paycheck& a, const Paycheck& b) { return a.id < b.id; });
    auto& f = Access_PRUnTran();
    std::vector<PRUnTranRecord> transactions;
    for (Paycheck& p : dated_paychecks) {
        const auto id = static_cast<std::int32_t>(p.id);
        transactions.clear();
        transaction_walk_.rows_of(
            id,
            [&f](std::int32_t from) {
                f.Clear();
                PRUNTR.TRANSID = from;
                f.Set(PRUNTR_KEYTRANSUNIONFRINGE, PRUNTR_KEYTRANSUNIONFRINGE);
            },
            [&f](PRUnTranRecord& tx) -> std::optional<std::int32_t> {
                if (f.Next() != data::Level::Benign) return std::nullopt;
                tx = PRUNTR;
                return static_cast<std::int32_t>(PRUNTR.TRANSID);
            },
            [&transactions](const PRUnTranRecord& tx) { transactions.push_back(tx); });
        // A paycheck without union transactions needs none of its lines.
        if (transactions.empty()) continue;
        paycheck_ = std::move(p);
        read_lines(id);
        for (const PRUnTranRecord& tx : transactions) take_kept(tx, take);
    }
    return true;
}

std::string MonthEndUnionRun::ssn_column(const UnionEmployee& e, std::string_view last_four_mask) const {
    switch (PRLIM.INCLUDEOTHER) {
        case 0:
        case 1:
            if (!see_ssn_) return {};
            return core::SsnText(e.ssn,
                                 PRLIM.INCLUDEOTHER == 0 ? core::SsnShown::Full : core::SsnShown::LastFour,
                                 core::NoSsn::Blank, last_four_mask);
        case 3: {
            if (PRLIM.OTHERINCOME < 1 || PRLIM.OTHERINCOME > 15) return {};
            const std::string value = e.user_fields[PRLIM.OTHERINCOME - 1];
            // A social security number kept in the field is shown as the right allows.
            if (!see_ssn_ && holds_ssn(value)) return "***-**-" + last_four(value);
            return cut(value, 12);
        }
        default:
            return {};
    }
}

report::Band& MonthEndUnionRun::union_header(report::ReportLayout& l, report::Mils height) {
    add_standard_bands(l);
    report::Band& h = *l.band("?HEADER");
    h.at.h = height;
    l.body.y = h.at.y + height + 50;
    l.body.h = l.band("?FOOTER")->at.y - l.body.y - 50;
    h.field("?UNIONNAME", {0, 680, 7500, 170}, "@s200", [this] { return Value(union_name); });
    return h;
}

std::string MonthEndUnionRun::union_heading_text(std::uint32_t union_key, bool with_number) {
    if (union_key >= kUnknownUnion) return "Union: Not Found";
    bool found = false;
    const std::string d = union_description(union_key, found);
    if (found) return "Union: " + std::to_string(union_key) + " " + d;
    return with_number ? "Union: " + std::to_string(union_key) + " Not Found" : "Union: Not Found";
}

std::string MonthEndUnionRun::table_heading_text(std::uint16_t table, const WageTable& t) {
    return "Table: " + std::to_string(table) + (t.found ? " " + t.description : std::string(" Not Found"));
}

}  // namespace qal::reports::compliance::unions
