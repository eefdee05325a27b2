#include "setup/DemoStateTaxes.h"

#include <span>

#include "platform/data/errors.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "setup/DemoForms.h"

namespace qal::setup {

namespace {

using data::Level;
using framework::WindowDriver;

struct Bracket {
    const char* minimum;
    const char* rate;
};

// Ohio's annual withholding brackets, and Cleveland's flat city tax.
constexpr Bracket kStateBrackets[] = {{"0", "0"}, {"26050", "2.75"}, {"100000", "3.5"}};
constexpr Bracket kCityBrackets[] = {{"0", "2.5"}};
constexpr const char* kFloridaUnemployment = "2265";

// Adds each bracket as a line of the form's list, edited in place.
void add_brackets(WindowDriver& w, std::span<const Bracket> brackets) {
    for (const auto& b : brackets)
        w.press("?INSERT").type("?EIP:1", b.minimum).type("?EIP:2", b.rate).press_key(framework::key::Enter);
}

// A rate row of the state's class code: the class, the state's own code and the employer rate.
framework::ScriptedSession::Handler rate_row(const char* prefix, const char* class_field,
                                             const char* code_field, const char* code, const char* rate,
                                             bool& saved) {
    return [=, &saved](WindowDriver& r) {
        const std::string p = std::string("?") + prefix + ":";
        r.type(p + class_field, code).type(p + code_field, code).type(p + "EMPLOYERRATE", rate);
        saved = FinishDemoForm(r);
    };
}

// Ohio with its table, locality and rates, typed into the state form and the forms it opens.
bool add_ohio(std::string& report) {
    framework::ScriptedSession session;
    bool table = false, locality = false, wc = false, lb = false;
    session.next_window("UpdatePRTaxTbl", [&table](WindowDriver& t) {
        t.type("?PRTT:TABLENAME", "Ohio Withholding").type("?PRTT:EXEMPTION1", "650");
        t.choose("?SHEET1", "Tax Calculation Table");
        add_brackets(t, kStateBrackets);
        table = FinishDemoForm(t);
    });
    session.next_window("UpdatePRLocal", [&locality](WindowDriver& l) {
        l.type("?PRLO:LOCALID", "CLE").type("?PRLO:LOCALNAME", "Cleveland");
        l.choose("?PRLO:TAXTYPE", "City Income Tax");
        add_brackets(l, kCityBrackets);
        locality = FinishDemoForm(l);
    });
    session.next_window("UpdatePRStWC", rate_row("PRSW", "WCID", "STATEWCCODE", "5403", "4.5", wc));
    session.next_window("UpdatePRStLiab", rate_row("PRSL", "LBID", "STATELBCODE", "91340", "1.25", lb));
    session.next_window("UpdatePRState", [&](WindowDriver& s) {
        s.choose("?PRS:STATEID", "OH").type("?PRS:TAXID", "51-123456");
        s.choose("?CURRENTTAB", "?TAB1").press("?INSERTTAXTABLE");
        s.choose("?CURRENTTAB", "?TAB2")
            .type("?PRS:UNEMPEMPLOYERRATE", "2.7")
            .type("?PRS:UNEMPWAGELIMIT", "9000");
        s.choose("?CURRENTTAB", "?TAB5").press("?INSERTLOCAL");
        s.choose("?CURRENTTAB", "?TAB3").press("?INSERTWC");
        s.choose("?CURRENTTAB", "?TAB4").press("?INSERTLB");
        // a part that was not saved cancels the state, and the step
        if (table && locality && wc && lb)
            FinishDemoForm(s);
        else
            s.press("?CANCEL");
    });
    if (!RunDemoForm("State taxes", "UpdatePRState", framework::InsertRecord, session, report)) return false;
    report += "State taxes: added state OH Ohio\n";
    report += "State taxes: added tax table \"Ohio Withholding\" with 3 brackets\n";
    report += "State taxes: added locality CLE Cleveland at 2.5%\n";
    report += "State taxes: added workers comp rate 5403 at 4.5%\n";
    report += "State taxes: added general liability rate 91340 at 1.25%\n";
    return true;
}

// Florida taxes no income: a Florida employer withholds nothing and pays unemployment tax on the
// first 7,000.00 of each employee's wages, booked to an account of its own.
bool add_florida(std::string& report) {
    GLM = GLMasterRecord{};
    GLM.Account = kFloridaUnemployment;
    if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != Level::Benign) {
        GLM = GLMasterRecord{};
        GLM.Account = kFloridaUnemployment;
        GLM.Description = "Florida Unemployment Payable";
        if (Access_GLMaster().TryInsert() != Level::Benign) {
            report += "State taxes: the ledger account " + std::string(kFloridaUnemployment) +
                      " could not be added: " + data::error() + "\n";
            return false;
        }
    }
    framework::ScriptedSession session;
    session.next_window("UpdatePRState", [](WindowDriver& s) {
        s.choose("?PRS:STATEID", "FL").type("?PRS:TAXID", "76-54321-0");
        s.choose("?CURRENTTAB", "?TAB1").check("?PRS:TAX", false);
        s.choose("?CURRENTTAB", "?TAB2")
            .type("?PRS:UNEMPEMPLOYERACCT", kFloridaUnemployment)
            .type("?PRS:UNEMEMPLOYEEACCT", kFloridaUnemployment)
            .type("?PRS:UNEMPEMPLOYERRATE", "2.7")
            .type("?PRS:UNEMPWAGELIMIT", "7000");
        FinishDemoForm(s);
    });
    if (!RunDemoForm("State taxes", "UpdatePRState", framework::InsertRecord, session, report)) return false;
    report +=
        "State taxes: added state FL Florida, no withholding, unemployment 2.7% of the first 7,000.00 "
        "to account " +
        std::string(kFloridaUnemployment) + "\n";
    return true;
}

bool on_file(const char* state) {
    PRS = PRStateRecord{};
    PRS.StateID = state;
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
}

}  // namespace

bool DemoStateTaxes(std::string& report) {
    const bool ohio = on_file("OH"), florida = on_file("FL");
    if (ohio) report += "State taxes: Ohio is already set up\n";
    if (florida) report += "State taxes: Florida is already set up\n";
    if (ohio && florida) return true;
    // the state is added whole or not at all, so a failed run is not taken for a finished one
    data::UnitOfWork t(
        data::UnitOfWork::Quiet{},
        {&Access_PRState(), &Access_PRTaxTbl(), &Access_PRTaxItm(), &Access_PRLocal(), &Access_PRStWC(),
         &Access_PRStLiab(), &Access_PRTimDet(), &Access_GLMaster(), &Access_USERLOG()});
    if (!t) {
        report += "State taxes: the files are busy; nothing was added\n";
        return false;
    }
    std::string added;
    if ((!ohio && !add_ohio(added)) || (!florida && !add_florida(added))) {
        (void)t.Rollback();
        report += added + "State taxes: nothing was added\n";
        return false;
    }
    if (t.Commit() != Level::Benign) {
        report += "State taxes: " + data::warning_error_text() + "; nothing was added\n";
        return false;
    }
    report += added;
    return true;
}

}  // namespace qal::setup
