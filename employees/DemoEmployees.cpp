#include "employees/DemoEmployees.h"

#include <algorithm>
#include <array>

#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "employees/PrintVacationReport.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::employees {

namespace {

using data::Level;

constexpr const char* kState = "OH";
constexpr const char* kCity = "CLE";
constexpr const char* kWagesAccount = "6000";
constexpr const char* kFloridaState = "FL";
constexpr std::uint32_t kFloridaEmployee = 213;  // the staff's one Florida employee
constexpr std::uint16_t kUnionTable = 1;         // Carpenters Local 101's wage table
constexpr std::uint16_t k401k = 10;
constexpr std::uint16_t kUnionDues = 20;
constexpr std::uint16_t kHealth = 30;

enum class Kind { Hourly, Salaried, Union, Executive };

struct Person {
    std::uint32_t id;
    const char* first;
    const char* last;
    const char* suffix;
    Kind kind;
    const char* pay;  // hourly rate or yearly salary
    bool city;        // lives and works in the city locality
    const char* marital;
    const char* bank;  // full-amount direct deposit; empty: paid by check
    const char* routing;
    const char* account;
    const char* vacation_left;  // hours
};

// The posting's demo employees are 101 to 103; these follow at 201.
constexpr std::array<Person, 12> kStaff{{
    {201, "Maria", "Alvarez", "", Kind::Union, "31.50", true, "Married", "Lake Erie Savings", "041000124",
     "7720013344", "40"},
    {202, "James", "Brooks", "", Kind::Union, "28.75", true, "Single", "", "", "", "16.5"},
    {203, "Linda", "Chen", "", Kind::Salaried, "68000", false, "Married", "First Buckeye Bank", "011000015",
     "5531090021", "62.25"},
    {204, "Robert", "Diaz", "", Kind::Hourly, "24.00", false, "Single", "", "", "", "8"},
    {205, "Patricia", "Evans", "", Kind::Salaried, "52000", true, "Single", "Lake Erie Savings", "041000124",
     "7720019876", "24"},
    {206, "Michael", "Foster", "", Kind::Union, "33.10", false, "Married", "", "", "", "0"},
    {207, "Jennifer", "Garcia", "", Kind::Hourly, "22.50", true, "Single", "Cuyahoga Credit Union",
     "021000021", "0099123456", "12.75"},
    {208, "William", "Harris", "", Kind::Executive, "185000", false, "Married", "First Buckeye Bank",
     "011000015", "5531000808", "120"},
    {209, "Elizabeth", "Irving", "", Kind::Salaried, "74500", false, "Married", "", "", "", "33.333"},
    {210, "David", "Johnson", "Jr.", Kind::Union, "29.40", true, "Married", "Cuyahoga Credit Union",
     "021000021", "0099654321", "4"},
    {211, "Susan", "Kim", "", Kind::Hourly, "19.75", false, "Single", "", "", "", "0"},
    {212, "Thomas", "Lopez", "", Kind::Executive, "210000", false, "Married", "Lake Erie Savings",
     "041000124", "7720055555", "160"},
}};

// Ledger accounts the company charges its time off to, and the time-off categories.
struct TimeOffCategory {
    const char* description;
    const char* account;
    const char* account_name;
};
constexpr std::array<TimeOffCategory, 3> kCategories{{
    {"Vacation", "6050", "Vacation Pay"},
    {"Sick", "6060", "Sick Pay"},
    {"Personal", "6070", "Personal Time Pay"},
}};
constexpr const char* kPensionAccount = "6080";
constexpr const char* kReportTitle = "All Employees with Accruals";

bool failed(std::string& report, const std::string& what) {
    report += "Employees: " + what + " could not be written: " + data::error() + "\n";
    return false;
}

bool on_file(std::uint32_t id) {
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
}

bool city_on_file() {
    Access_PRLocal().Clear();
    PRLO.LocalID = kCity;
    return Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == Level::Benign;
}

// The fixed accruals: hourly staff earn per hour worked, salaried staff per pay period,
// executives per month; union members also earn pension dollars per hour.
void set_fixed_accruals(const Person& p) {
    const bool hourly = p.kind == Kind::Hourly || p.kind == Kind::Union;
    PRE.VacType = "H";
    PRE.VacRate = hourly ? 0.0385 : p.kind == Kind::Executive ? 13.3333 : 3.0769;
    PRE.VacFrequency = Decimal(1);
    PRE.VacInterval = hourly ? "Hour" : p.kind == Kind::Executive ? "Month" : "Pay Period";
    PRE.VacEarned = Decimal::from_text(p.vacation_left).to_double();
    PRE.SickType = "H";
    PRE.SickRate = 1;
    PRE.SickFrequency = Decimal(30);
    PRE.SickInterval = "Hour";
    PRE.SickEarned = 8;
    if (p.kind == Kind::Union) {
        PRE.PenType = "D";
        PRE.PenRate = 1.25;
        PRE.PenFrequency = Decimal(1);
        PRE.PenInterval = "Hour";
        PRE.PenEarned = 250;
    }
}

std::string pay_text(const Decimal& d) {
    return d.to_string();
}

// Types one demo employee into the employee form as a clerk would, then its state row's
// city locality and its state row's exemptions through the form's own lists; the form's save
// writes them.
bool enter_employee(const Person& p, bool city, std::string& why) {
    const Decimal pay = Decimal::from_text(p.pay);
    const bool salaried = p.kind == Kind::Salaried || p.kind == Kind::Executive;
    framework::ScriptedSession session;
    session.next_window("UpdatePREmp", [&](framework::WindowDriver& w) {
        w.type("?PRE:EMPLOYEEID", std::to_string(p.id))
            .type("?PRE:FIRSTNAME", p.first)
            .type("?PRE:LASTNAME", p.last);
        if (*p.suffix) w.type("?PRE:SUFFIX", p.suffix);
        w.type("?PRE:ADDRESS1", std::to_string(100 + p.id * 7) + " Euclid Avenue")
            .type("?PRE:CITY", city ? "Cleveland" : "Parma")
            .type("?PRE:STATE", kState)
            .type("?PRE:ZIP", city ? "44115" : "44129");
        w.choose("?CURRENTTAB", "?TAB:2").choose("?MARITALSTATUS", p.marital);
        if (p.kind == Kind::Executive) w.check("?PRE:EXECUTIVE", true);
        w.press("?INSERTPREMPTRM");  // the hire date is the first employment period's
        // The city goes on the employee's localities before it can be the default one.
        if (city) w.choose("?CURRENTTAB", "?TAB:6").press("?INSERTLOCALITY");
        w.choose("?CURRENTTAB", "?TAB:3")
            .type("?PRE:TAXSTATE", kState)
            .type("?PRE:WCOMPSTATE", kState)
            .type("?PRE:UNEMPSTATE", kState)
            .type("?PRE:LBSTATE", kState)
            .type("?PRE:PAYPERIODS", "26")
            .type("?PRE:DEFAULTACCOUNT", kWagesAccount);  // what time entered without an account costs to
        if (city) w.type("?PRE:DEFAULTLOCALITY1", kCity);
        if (salaried) {
            w.choose("?PRE:PAYTYPE", "Salary")
                .type("?PRE:YEARLYSALARY", pay_text(pay))
                .type("?PRE:HOURSPERPAYPERIOD", "80");
        } else {
            w.choose("?PRE:PAYTYPE", "Hourly")
                .type("?PRE:REGULARRATE", pay_text(pay))
                .type("?PRE:OVERTIMERATE", pay_text((pay * Decimal::from_text("1.5")).rounded(4)));
        }
        if (p.kind == Kind::Union) w.type("?PRE:DEFAULTUNION", std::to_string(kUnionTable));
        // What the W-4 and time-off windows of the form would set.
        PRE.FedMaritalStatus = p.marital;
        PRE.W4FormYear = "2020";
        set_fixed_accruals(p);
        w.press("?OK");
        if (w.is_open()) {
            why = "the employee form refused it";
            w.press("?CANCEL");
        }
    });
    session.next_window("UpdatePREmp", [&](framework::WindowDriver& w) {
        w.choose("?CURRENTTAB", "?TAB:6");
        if (w.rows("?BROWSE:PREMPS") > 0) w.select_row("?BROWSE:PREMPS", 1).press("?CHANGE:PREMPS");
        w.press("?OK");
        if (w.is_open()) {
            why = "the employee form refused the state and locality";
            w.press("?CANCEL");
        }
    });
    session.on_window("UpdatePREmpTrm", [&](framework::WindowDriver& w) {
        const int month = 1 + static_cast<int>(p.id % 12), year = 2015 + static_cast<int>(p.id % 9);
        w.type("?PRET:HIREDATE", std::to_string(month) + "/1/" + std::to_string(year)).press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    session.on_window("UpdatePREmployeeStateTax", [&](framework::WindowDriver& w) {
        w.type("?PRES:EXEMPTIONS", std::string_view(p.marital) == "Married" ? "2" : "1").press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    session.on_window("UpdatePREmployeeLocalTax", [&](framework::WindowDriver& w) {
        w.type("?PREL:LOCALITYID", kCity).press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    session.always_message("Change Tax State?", 1u);
    SessionScope scope(session);
    for (const int request : {framework::InsertRecord, framework::ChangeRecord}) {
        if (request == framework::ChangeRecord && !on_file(p.id)) break;
        GLOBALREQUEST = request;
        try {
            const auto called = ProcedureTable::instance().call("UpdatePREmp");
            if (std::holds_alternative<CallError>(called) || GLOBALRESPONSE != framework::RequestCompleted) {
                if (why.empty()) why = "the employee form did not save it";
                return false;
            }
        } catch (const std::exception& e) {
            why = e.what();
            return false;
        }
    }
    if (!on_file(p.id)) {
        if (why.empty()) why = "it is not on file after the form";
        return false;
    }
    return true;
}

// Whether the file holds a row of one of the demo staff: each step is written whole or not at
// all, so a step that finds its rows has been done.
template <class Read>
bool staff_rows(data::FileManager& file, Read employee) {
    file.Set();
    while (file.Next() == Level::Benign) {
        const std::uint32_t id = employee();
        if (id >= kStaff.front().id && id <= kStaff.back().id) return true;
    }
    return false;
}

bool already(std::string& report, const char* what) {
    report += std::string("Employees: the demo staff's ") + what + " are on file already\n";
    return true;
}

template <class Number, class Read>
Number highest(data::FileManager& file, Read read) {
    Number top = 0;
    file.Set();
    while (file.Next() == Level::Benign) top = std::max<Number>(top, read());
    return top;
}

bool demo_staff(std::string& report) {
    if (staff_rows(Access_PREmp(), [] { return PRE.EmployeeID; })) return already(report, "records");
    const bool city = city_on_file();
    for (const Person& p : kStaff) {
        std::string why;
        if (!enter_employee(p, city && p.city, why)) {
            report +=
                "Employees: " + std::string(p.first) + " " + p.last + " could not be entered: " + why + "\n";
            return false;
        }
    }
    const auto count = [](auto pick) {
        return std::to_string(std::count_if(kStaff.begin(), kStaff.end(), pick));
    };
    const auto of = [&count](Kind k) { return count([k](const Person& p) { return p.kind == k; }); };
    report += "Employees: 12 employees 201-212 (" + of(Kind::Union) + " union, " + of(Kind::Hourly) +
              " hourly, " + of(Kind::Salaried) + " salaried, " + of(Kind::Executive) + " executive) in " +
              kState;
    if (city) report += ", " + count([](const Person& p) { return p.city; }) + " of them also in " + kCity;
    report += "\n";
    return true;
}

// The company's one Florida employee, hired through the employee form once Florida is set up; she
// is paid with the rest of the staff.
bool demo_florida_employee(std::string& report) {
    Access_PRState().Clear();
    PRS.StateID = kFloridaState;
    if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) return true;  // no Florida staff
    if (on_file(kFloridaEmployee)) {
        report += "Employees: the Florida employee is on file already\n";
        return true;
    }
    framework::ScriptedSession s;
    std::string why;
    s.next_window("UpdatePREmp", [&why](framework::WindowDriver& w) {
        w.type("?PRE:EMPLOYEEID", std::to_string(kFloridaEmployee))
            .type("?PRE:FIRSTNAME", "Carmen")
            .type("?PRE:LASTNAME", "Ruiz")
            .type("?PRE:ADDRESS1", "410 Bayshore Boulevard")
            .type("?PRE:CITY", "Tampa")
            .type("?PRE:STATE", kFloridaState)
            .type("?PRE:ZIP", "33606");
        w.choose("?CURRENTTAB", "?TAB:2").choose("?MARITALSTATUS", "Single");
        w.type("?PRE:SSN", "900000213");  // the 900 area is never issued: the demo's own
        w.press("?INSERTPREMPTRM");
        w.choose("?CURRENTTAB", "?TAB:3")
            .type("?PRE:TAXSTATE", kFloridaState)
            .type("?PRE:WCOMPSTATE", kFloridaState)
            .type("?PRE:UNEMPSTATE", kFloridaState)
            .type("?PRE:LBSTATE", kFloridaState)
            .type("?PRE:PAYPERIODS", "26")
            .type("?PRE:DEFAULTACCOUNT", kWagesAccount);
        w.choose("?PRE:PAYTYPE", "Hourly")
            .type("?PRE:REGULARRATE", "23.125")
            .type("?PRE:OVERTIMERATE", "34.6875");
        PRE.FedMaritalStatus = "Single";
        PRE.W4FormYear = "2020";
        w.press("?OK");
        if (w.is_open()) {
            why = "the employee form refused her";
            w.press("?CANCEL");
        }
    });
    s.on_window("UpdatePREmpTrm", [](framework::WindowDriver& w) {
        w.type("?PRET:HIREDATE", "11/30/2026").press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    s.always_message("Change Tax State?", 1u);
    {
        SessionScope scope(s);
        GLOBALREQUEST = framework::InsertRecord;
        try {
            const auto called = ProcedureTable::instance().call("UpdatePREmp");
            if ((std::holds_alternative<CallError>(called) ||
                 GLOBALRESPONSE != framework::RequestCompleted) &&
                why.empty())
                why = "the employee form did not save her";
        } catch (const std::exception& e) {
            why = e.what();
        }
        for (const auto& problem : s.problems())
            if (why.empty()) why = problem;
    }
    if (why.empty() && !on_file(kFloridaEmployee)) why = "she is not on file after the form";
    if (!why.empty()) {
        report += "Employees: the Florida employee could not be hired: " + why + "\n";
        return false;
    }
    report += "Employees: hired " + PRE.FullName.clip() + " (" + std::to_string(kFloridaEmployee) +
              ") in Tampa, Florida, hourly at 23.125\n";
    return true;
}

struct Deduction {
    std::uint16_t number;
    const char* rate;
    bool (*applies)(const Person&);
};
constexpr Deduction kDeductions[] = {
    {k401k, "5", [](const Person& p) { return p.kind == Kind::Salaried || p.kind == Kind::Executive; }},
    {kUnionDues, "25", [](const Person& p) { return p.kind == Kind::Union; }},
    {kHealth, "150", [](const Person& p) { return p.kind != Kind::Hourly; }},
};

bool demo_deductions(std::string& report) {
    if (staff_rows(Access_PREmpD(), [] { return PRED.EmployeeID; })) return already(report, "deductions");
    data::UnitOfWork work({&Access_PREmpD()});
    if (!work) return failed(report, "the deductions");
    int added = 0;
    for (const Deduction& d : kDeductions) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = d.number;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;  // not in the dictionary
        for (const Person& p : kStaff) {
            if (!d.applies(p)) continue;
            auto& ed = Access_PREmpD();
            ed.Clear();
            (void)ed.PrimeRecord();
            PRED.EmployeeID = p.id;
            PRED.DedNumber = d.number;
            PRED.DEDDESCRIPTION = PRD.Description.clip();
            PRED.ABBREVIATION = PRD.Abbreviation.clip();
            PRED.RATE = Decimal::from_text(d.rate).to_double();
            if (ed.TryInsert() != Level::Benign) return failed(report, "a deduction");
            ++added;
        }
    }
    if (work.Commit() != Level::Benign) return failed(report, "the deductions");
    report += "Employees: " + std::to_string(added) + " standard deductions (401(k), union dues, health)\n";
    return true;
}

bool demo_direct_deposit(std::string& report) {
    if (staff_rows(Access_PRDDep(), [] { return PRDD.EMPLOYEEID; })) return already(report, "bank accounts");
    data::UnitOfWork work({&Access_PRDDep(), &Access_PREmp()});
    if (!work) return failed(report, "the direct deposit accounts");
    int accounts = 0;
    for (const Person& p : kStaff) {
        if (!*p.bank) continue;
        auto& dd = Access_PRDDep();
        dd.Clear();
        if (dd.TryPrimeAutoInc() != Level::Benign) return failed(report, "a direct deposit account");
        PRDD.EMPLOYEEID = p.id;
        PRDD.BankName = p.bank;
        PRDD.Routing = p.routing;
        PRDD.Account = p.account;
        PRDD.TYPE = "C";
        if (dd.TryInsert() != Level::Benign) return failed(report, "a direct deposit account");
        if (!on_file(p.id)) return failed(report, "employee " + std::to_string(p.id));
        PRE.DirectDeposit = 1;
        PRE.DirectDepositFullAmt = 1;
        PRE.DirectDepAccountNumber = std::to_string(PRDD.RECORDID);
        if (Access_PREmp().TryUpdate() != Level::Benign) return failed(report, PRE.FullName.clip());
        ++accounts;
    }
    if (work.Commit() != Level::Benign) return failed(report, "the direct deposit accounts");
    report += "Employees: " + std::to_string(accounts) + " paid by direct deposit of the full amount\n";
    return true;
}

bool add_account(const char* number, const char* name) {
    auto& gl = Access_GLMaster();
    gl.Clear();
    GLM.Account = number;
    if (gl.TryFetch(GLM_KEYACCOUNT) == Level::Benign) return true;
    gl.Clear();
    GLM.Account = number;
    GLM.Description = name;
    return gl.TryInsert() == Level::Benign;
}

bool demo_time_off(std::string& report) {
    if (staff_rows(Access_PREmpTO(), [] { return PRETO.EMPLOYEEID; }))
        return already(report, "time-off plans");
    data::UnitOfWork work({&Access_GLMaster(), &Access_Systems(), &Access_PRTimeOff(), &Access_PREmpTO()});
    if (!work) return failed(report, "the time-off plans");
    for (const TimeOffCategory& c : kCategories)
        if (!add_account(c.account, c.account_name))
            return failed(report, "ledger account " + std::string(c.account));
    if (!add_account(kPensionAccount, "Pension Pay")) return failed(report, "ledger account 6080");

    // The time-off report finds time off by the accounts it is charged to.
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) return failed(report, "the payroll options");
    if (SYS.VacationPay.empty()) SYS.VacationPay = kCategories[0].account;
    if (SYS.SICKPAY.empty()) SYS.SICKPAY = kCategories[1].account;
    if (SYS.PENSIONPAY.empty()) SYS.PENSIONPAY = kPensionAccount;
    if (Access_Systems().TryUpdate() != Level::Benign) return failed(report, "the payroll options");

    std::array<std::uint32_t, kCategories.size()> ids{};
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        auto& to = Access_PRTimeOff();
        to.Clear();
        if (to.TryPrimeAutoInc() != Level::Benign) return failed(report, "a time-off category");
        PRTO.Description = kCategories[i].description;
        PRTO.GLAccount = kCategories[i].account;
        PRTO.SHOWONSTUB = 1;
        if (to.TryInsert() != Level::Benign) return failed(report, "a time-off category");
        ids[i] = PRTO.RECORDID;
    }
    int plans = 0;
    const Day next = make_date(1, 1, 2027);
    for (const Person& p : kStaff) {
        const bool hourly = p.kind == Kind::Hourly || p.kind == Kind::Union;
        // Vacation and sick for everybody; a personal day a quarter for salaried staff.
        for (std::size_t i = 0; i < kCategories.size(); ++i) {
            if (i == 2 && hourly) continue;
            auto& plan = Access_PREmpTO();
            plan.Clear();
            if (plan.TryPrimeAutoInc() != Level::Benign) return failed(report, "a time-off plan");
            PRETO.EMPLOYEEID = p.id;
            PRETO.TIMEOFFID = ids[i];
            PRETO.TYPE = "H";
            PRETO.RATE = i == 0 ? (hourly ? 0.0385 : 3.0769) : i == 1 ? 1.0 : 8.0;
            PRETO.FREQUENCY = Decimal(i == 1 ? 30 : i == 2 ? 3 : 1);
            PRETO.INTERVAL = i == 0 ? (hourly ? "Hour" : "Pay Period") : i == 1 ? "Hour" : "Month";
            PRETO.EARNED = i == 0 ? Decimal::from_text(p.vacation_left).to_double() : 8.0;
            PRETO.ANNUALMAX = Decimal(i == 0 ? 120 : 40);
            PRETO.LIMIT = Decimal(i == 0 ? 160 : 48);
            PRETO.LIMITTYPE = 1;
            PRETO.MAXCARRYOVER = Decimal(i == 0 ? 40 : 0);
            PRETO.DATE = next;
            if (plan.TryInsert() != Level::Benign) return failed(report, "a time-off plan");
            ++plans;
        }
    }
    if (work.Commit() != Level::Benign) return failed(report, "the time-off plans");
    report += "Employees: time-off categories Vacation, Sick and Personal (accounts 6050-6070) with " +
              std::to_string(plans) + " employee plans and fixed accruals\n";
    return true;
}

// A saved definition of everybody's time off with accrual settings, printed to a PDF the way a
// user would: Print from the list of definitions, PDF from the preview.
bool add_report_definition(std::string& report) {
    // An earlier run's definition is printed again.
    Access_PRLimits().Clear();
    PRLIM.Report = kVacationReportFamily.report;
    PRLIM.ReportTitle = kReportTitle;
    if (Access_PRLimits().TryFetch(PRLIM_KEYREPORT) == Level::Benign) return true;
    Access_PRLimits().Clear();
    if (Access_PRLimits().TryPrimeAutoInc() != Level::Benign) return failed(report, "the time-off report");
    PRLIM.Report = kVacationReportFamily.report;
    PRLIM.ReportTitle = kReportTitle;
    PRLIM.USERID = UserID.view();
    PRLIM.MODIFYDATE = today();
    PRLIM.INCLUDEFRINGES = PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = 1;
    PRLIM.INCLUDEPERSONALDATA = 1;
    PRLIM.INCLUDEUNIONFRINGES = 1;
    PRLIM.COLORBARS = 1;
    PRLIM.BarColor = 14155735;
    PRLIM.ORIENTATION = "P";
    if (Access_PRLimits().TryInsert() != Level::Benign) return failed(report, "the time-off report");
    return true;
}

bool demo_time_off_report(std::string& report) {
    if (!add_report_definition(report)) return false;
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Employees: no folder for the time-off report's PDF\n";
        return false;
    }
    const std::string pdf = join_path(folder, std::string(kVacationReportPdf));
    framework::ScriptedSession session;
    session.on_window("BrowseVacationReportLimits", [](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", std::max(1, d.find_row("?BROWSE:1", 1, kReportTitle)));
        d.press("?PRINT");
        d.close();
    });
    session.on_window("PrintVacationReport", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    session.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    SessionScope scope(session);
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    const std::int32_t shading = REPORTSHADINGCOLOR;
    GLO.PRINTPREVIEW = 1;
    if (REPORTSHADINGCOLOR == 0) REPORTSHADINGCOLOR = 0xE8E8E8;  // the suite's light header shade
    const auto called = ProcedureTable::instance().call("BrowseVacationReportLimits");
    GLO.PRINTPREVIEW = preview;
    REPORTSHADINGCOLOR = shading;
    if (std::holds_alternative<CallError>(called) || !file_exists(pdf)) {
        report += "Employees: the time-off report was not printed to " + pdf + "\n";
        return false;
    }
    report += "Employees: time-off report \"" + PRLIM.ReportTitle.clip() + "\", " + std::to_string(pages) +
              (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
    return true;
}

}  // namespace

bool DemoEmployees(std::string& report) {
    return demo_staff(report) && demo_florida_employee(report) && demo_deductions(report) &&
           demo_direct_deposit(report) && demo_time_off(report) && demo_time_off_report(report);
}

}  // namespace qal::employees
