#include "setup/DemoCodeDictionaries.h"

#include <functional>

#include "platform/data/errors.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "setup/DemoForms.h"

namespace qal::setup {
namespace {

using framework::WindowDriver;

// Runs a form with the insert request under a script that fills it; true when it saved.
bool add_through(const char* form, std::function<void(WindowDriver&)> fill, std::string& report) {
    framework::ScriptedSession session;
    session.next_window(form, [&](WindowDriver& w) {
        fill(w);
        (void)FinishDemoForm(w);
    });
    return RunDemoForm("Code dictionaries", form, framework::InsertRecord, session, report);
}

// The chart of accounts the dictionaries point to, where the ledger lacks them.
void ensure_accounts() {
    for (const char* a : {"2150", "2160", "6000", "6100", "6200", "6210"}) {
        GLM = GLMasterRecord{};
        GLM.Account = a;
        if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != data::Level::Benign) {
            GLM = GLMasterRecord{};
            GLM.Account = a;
            (void)Access_GLMaster().TryInsert();
        }
    }
}

template <class Record>
bool put(data::FileManager& file, Record& buffer, const Record& row) {
    buffer = row;
    return file.TryInsert() == data::Level::Benign;
}

}  // namespace

namespace {
bool add_dictionaries(std::string& report) {
    bool ok = true;
    ensure_accounts();
    ok &= add_through(
        "UpdatePRDed",
        [](WindowDriver& f) {
            f.type("?PRD:DEDNUMBER", "10")
                .type("?PRD:DESCRIPTION", "401(k)")
                .type("?PRD:ABBREVIATION", "401K");
            f.type("?PRD:GLACCOUNT", "2150")
                .choose("?PRD:TYPE", "Percent of Gross")
                .choose("?BOX12DESCRIPTION", "D  401(k)");
            // Elective deferrals are no wage for federal or Ohio income tax; Social Security,
            // Medicare, the unemployment taxes and the city's tax still take them.
            f.check("?PRD:EXEMPTFEDTAX", true).check("?PRD:EXEMPTSTATETAX", true);
        },
        report);
    ok &= add_through(
        "UpdatePRDed",
        [](WindowDriver& f) {
            f.type("?PRD:DEDNUMBER", "20")
                .type("?PRD:DESCRIPTION", "Union Dues")
                .type("?PRD:ABBREVIATION", "DUES");
            f.type("?PRD:GLACCOUNT", "2160");
        },
        report);
    ok &= add_through(
        "UpdatePRDed",
        [](WindowDriver& f) {
            f.choose("?PRD:ACCRUAL", "Employer Accrual");
            f.type("?PRD:DEDNUMBER:2", "30").type("?PRD:DESCRIPTION:2", "Health Insurance");
            f.type("?PRD:ABBREVIATION:2", "HLTH").type("?PRD:MATCHGLACCOUNT:2", "6100");
            // Employer-paid health coverage is no wage for income tax (federal, state or city),
            // Social Security, Medicare or either unemployment tax.
            for (const char* tax :
                 {"?PRD:EXEMPTFEDTAX:2", "?PRD:EXEMPTSS:2", "?PRD:EXEMPTMC:2", "?PRD:EXEMPTFEDUNEMP:2",
                  "?PRD:EXEMPTSTATETAX:2", "?PRD:EXEMPTSTATEUNEMP:2", "?PRD:EXEMPTLOCALTAX:2"})
                f.check(tax, true);
        },
        report);
    report += "Code dictionaries: deductions 401(k) and Union Dues, accrual Health Insurance\n";

    // Opening the pay type list creates the built-in types.
    {
        framework::ScriptedSession session;
        session.next_window("BrowsePROther", [](WindowDriver& w) { w.press("?CLOSE"); });
        SessionScope scope(session);
        framework::global_request() = framework::NoRequest;
        ok &= !std::holds_alternative<CallError>(ProcedureTable::instance().call("BrowsePROther"));
    }
    ok &= add_through(
        "UpdatePROther",
        [](WindowDriver& f) { f.type("?PRO:DESCRIPTION", "Bonus").type("?PRO:GLACCOUNT", "6000"); }, report);
    ok &= add_through(
        "UpdatePROther",
        [](WindowDriver& f) {
            f.type("?PRO:DESCRIPTION", "Per Diem").type("?PRO:GLACCOUNT", "6000");
            f.choose("?PRO:TIMESHEETTYPE", "Non-Taxable Other Pay");
        },
        report);
    report += "Code dictionaries: " + std::to_string(Access_PROther().Records()) +
              " other pay types (built-in types, Bonus, Per Diem)\n";

    ok &= add_through(
        "UpdatePRShift",
        [](WindowDriver& f) {
            f.type("?PRSH:SHIFTID", "NIGHT").type("?PRSH:DESCRIPTION", "Night Shift");
            f.type("?PRSH:REGULARAMOUNT", "1.50")
                .type("?PRSH:OVERTIMEAMOUNT", "2.25")
                .type("?PRSH:PREMIUMAMOUNT", "3.00");
        },
        report);
    report += "Code dictionaries: shift NIGHT\n";

    ok &= add_through(
        "UpdatePRCert",
        [](WindowDriver& f) {
            f.type("?PRC:CERTIFIEDID", "CARP")
                .type("?PRC:DESCRIPTION", "Carpenter")
                .type("?PRC:REGULARRATE", "32.50");
        },
        report);
    ok &= add_through(
        "UpdatePRCert",
        [](WindowDriver& f) {
            f.type("?PRC:CERTIFIEDID", "LAB")
                .type("?PRC:DESCRIPTION", "Laborer")
                .type("?PRC:REGULARRATE", "24.00");
        },
        report);
    report += "Code dictionaries: certified classes CARP and LAB\n";

    ok &= add_through(
        "UpdatePRFringe",
        [](WindowDriver& f) {
            f.type("?PRF:FRINGEID", "1")
                .type("?PRF:DESCRIPTION", "Health & Welfare")
                .type("?PRF:ACCOUNT", "6200");
            f.choose("?CERTLIST", 3).press("?OK");
            f.type("?PRF:FRINGEID", "2").type("?PRF:DESCRIPTION", "Pension").type("?PRF:ACCOUNT", "6210");
            f.choose("?CERTLIST", 4).press("?OK");
            f.press("?CANCEL");
        },
        report);
    report += "Code dictionaries: fringes Health & Welfare and Pension\n";

    // The craft code lists edit in place under the user's rights; their rows go in directly.
    PRWCRecord wc;
    wc.WCID = "5403";
    wc.DESCRIPTION = "Carpentry";
    PRLiabRecord liab;
    liab.LBID = "91340";
    liab.Description = "Contractors - Carpentry";
    PRBCraftRecord craft;
    craft.Craft = "CARP";
    craft.Description = "Carpenter";
    craft.BILLRATE = Decimal::from_text("65.00");
    const bool codes = put(Access_PRWC(), PRWC, wc) && put(Access_PRLiab(), PRL, liab) &&
                       put(Access_PRBCraft(), PRBC, craft);
    report += codes ? "Code dictionaries: workers comp 5403, liability 91340, billing craft CARP\n"
                    : "Code dictionaries: craft codes not written\n";
    return ok && codes;
}
}  // namespace

bool DemoCodeDictionaries(std::string& report) {
    // the step is kept whole or not at all, so a failed run leaves nothing half made
    data::UnitOfWork t(
        data::UnitOfWork::Quiet{},
        {&Access_GLMaster(), &Access_PRDed(), &Access_PROther(), &Access_PRShift(), &Access_PRCert(),
         &Access_PRFringe(), &Access_PRWC(), &Access_PRLiab(), &Access_PRBCraft(), &Access_USERLOG()});
    if (!t) {
        report += "Code dictionaries: the files are busy; nothing was added\n";
        return false;
    }
    std::string added;
    if (!add_dictionaries(added)) {
        (void)t.Rollback();
        report += added + "Code dictionaries: nothing was added\n";
        return false;
    }
    if (t.Commit() != data::Level::Benign) {
        report += "Code dictionaries: " + data::warning_error_text() + "; nothing was added\n";
        return false;
    }
    report += added;
    return true;
}

}  // namespace qal::setup
