#include "setup/DemoPayrollOptions.h"

#include <array>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/stand_ins.h"

namespace qal::setup {
namespace {

struct DemoAccount {
    const char* account;
    const char* description;
};
constexpr std::array<DemoAccount, 9> kAccounts{{
    {"1010", "Payroll Checking"},
    {"1020", "Direct Deposit Clearing"},
    {"2100", "Wages Payable"},
    {"2200", "Federal Withholding Payable"},
    {"2210", "Social Security Payable"},
    {"2220", "Medicare Payable"},
    {"2230", "Federal Unemployment Payable"},
    {"6100", "Payroll Taxes - Office"},
    {"6200", "Payroll Taxes - Equipment"},
}};

// Entries of the window, by tab, as an office user would fill them in.
struct Entry {
    const char* tab;
    const char* control;
    const char* text;
};
constexpr std::array<Entry, 19> kEntries{{
    {"?TAB1", "?SYS:VACATIONTITLE", "Vacation"},
    {"?TAB1", "?SYS:SICKTITLE", "Sick"},
    {"?TAB1", "?SYS:PENSIONTITLE", "Pension"},
    {"?TAB2", "?SYS:PRCHECKING", "1010"},
    {"?TAB2", "?SYS:PRDDCASH", "1020"},
    {"?TAB2", "?SYS:WAGESPAYABLE", "2100"},
    {"?TAB2", "?SYS:PREMIUMEARNINGS", "d"},
    {"?TAB2", "?SYS:OFFICEACCRUALSFICA", "6100"},
    {"?TAB2", "?SYS:OFFICEACCRUALSUNEMPLOYEMENT", "6100"},
    {"?TAB2", "?SYS:EQUIPMENTACCRUALSFICA", "6200"},
    {"?TAB2", "?SYS:FIELDACCRUALSFICA", "d"},
    {"?TAB2", "?SYS:FIELDACCRUALSUNEMPLOYMENT", "d"},
    {"?TAB3", "?SYS:REGULARHOURLIMIT", "40"},
    {"?TAB6", "?SYS:FEDTAXID", "74-1234567"},
    {"?TAB6", "?SYS:FEDERALTAX", "2200"},
    {"?TAB6", "?SYS:SSDEDUCT", "2210"},
    {"?TAB6", "?SYS:SSACCRUAL", "2210"},
    {"?TAB6", "?SYS:MCDEDUCT", "2220"},
    {"?TAB6", "?SYS:FEDUNEMPACCT", "2230"},
}};

// The suite keeps the company's name, address and phone, and its health-coverage contact, which
// the checks, the wage files and the year-end filings print; the demo plays the suite, as it does
// for the ledger's accounts.
std::string give_company_details() {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    if (sys.Next() != data::Level::Benign) return "the company has no record";
    if (SYS.COMPANYNAME.clip().empty()) SYS.COMPANYNAME = COMPANYNAME;
    SYS.ADDRESS1 = "1200 Superior Avenue";
    SYS.CITY = "Cleveland";
    SYS.STATE = "OH";
    SYS.ZIP = "44114";
    SYS.PHONE = "(216) 555-0100";
    SYS.ACAContactFirst = "Dana";
    SYS.ACAContactLast = "Park";
    return sys.TryUpdate() == data::Level::Benign ? std::string() : data::error();
}

}  // namespace

bool DemoPayrollOptions(std::string& report) {
    siblings::register_stand_ins();
    int added = 0;
    for (const auto& a : kAccounts) {
        GLM.Account = a.account;
        if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign) continue;
        Access_GLMaster().Clear();
        GLM.Account = a.account;
        GLM.Description = a.description;
        if (Access_GLMaster().TryInsert() != data::Level::Benign) {
            report += "Could not add the ledger account " + std::string(a.account) + "\n";
            return false;
        }
        ++added;
    }
    if (added) report += "Added " + std::to_string(added) + " ledger accounts for payroll\n";

    framework::ScriptedSession session;
    std::string problem;
    session.on_window("SELECTCHECKFORMAT", [](framework::WindowDriver& p) {
        p.select_row("?LIST", p.find_row("?LIST", 1, "6185")).press("?SELECT");
    });
    session.on_window("UpdatePRSetup", [&](framework::WindowDriver& w) {
        for (const auto& e : kEntries) w.choose("?SHEET1", e.tab).type(e.control, e.text);
        w.choose("?SHEET1", "?TAB3").press("?SELECTCHECKFORMAT");
        w.choose("?SYS:SSONCHECK", "Last 4 Digits of SSN");
        w.choose("?SYS:PRVACATIONONSTUB", "Remaining Hours");
        w.choose("?SYS:PRCHECKCOMPANYNAMEONSTUB", "Print Company Name and Address");
        w.press("?OK");
        if (w.is_open()) {
            problem = "the payroll options were not saved";
            w.press("?CANCEL");
        }
    });
    {
        SessionScope scope(session);
        framework::global_request() = framework::ChangeRecord;
        try {
            const auto r = ProcedureTable::instance().call("UpdatePRSetup");
            if (std::holds_alternative<CallError>(r)) problem = std::get<CallError>(r).message;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (!problem.empty() || framework::global_response() != framework::RequestCompleted) {
        report += "Payroll options: " + (problem.empty() ? std::string("cancelled") : problem) + "\n";
        return false;
    }
    if (const std::string why = give_company_details(); !why.empty()) {
        report += "Payroll options: the company's name and address not kept: " + why + "\n";
        return false;
    }
    report += "Payroll options: company " + SYS.COMPANYNAME.clip() + ", " + SYS.ADDRESS1.clip() + ", " +
              SYS.CITY.clip() + ", " + SYS.STATE.clip() + " " + SYS.ZIP.clip() + "\n";
    report += "Payroll options set: check format " + SYS.PRCheckFormat.clip() + ", payroll checking " +
              SYS.PRChecking.clip() + ", wages payable " + SYS.WAGESPAYABLE.clip() + ", federal ID " +
              SYS.FedTaxID.clip() + "\n";
    return true;
}

}  // namespace qal::setup
