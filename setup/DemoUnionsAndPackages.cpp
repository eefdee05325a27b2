#include "setup/DemoUnionsAndPackages.h"

#include <functional>

#include "platform/data/errors.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "setup/DemoForms.h"

namespace qal::setup {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

// The first fringe of the dictionary, 0 when there is none.
std::uint32_t first_fringe() {
    auto& fringes = Access_PRFringe();
    fringes.Set(PRF_KEYFRINGEID);
    return fringes.Next() == data::Level::Benign ? PRF.FRINGEID : 0;
}

bool demo_union(std::string& report) {
    ScriptedSession session;
    session.always_message("", "OK");
    const std::uint32_t fringe = first_fringe();
    session.next_window("UpdatePRUnHd", [](WindowDriver& f) {
        f.type("?PRUH:UNIONID", "101")
            .type("?PRUH:DESCRIPTION", "Carpenters Local 101")
            .type("?PRUH:ADDRESS1", "400 Union Hall Road")
            .type("?PRUH:CITY", "Springfield")
            .type("?PRUH:STATE", "IL")
            .type("?PRUH:ZIP", "62701")
            .type("?PRUH:CONTACT", "Pat Rivera");
        f.press("?INSERT:2");
        (void)FinishDemoForm(f);
    });
    session.next_window("UpdatePRUnTabl", [fringe](WindowDriver& t) {
        t.type("?PRUT:TABLEID", "1")
            .type("?PRUT:DESCRIPTION", "Journeyman Carpenter")
            .type("?PRUT:REGULARRATE", "38.50")
            .type("?PRUT:OVERTIMERATE", "57.75")
            .type("?PRUT:PREMIUMRATE", "77.00");
        if (fringe) t.press("?INSERT:2");
        (void)FinishDemoForm(t);
    });
    session.next_window("UpdatePRUnDet", [fringe](WindowDriver& d) {
        d.type("?PRUD:FRINGEID", std::to_string(fringe));
        d.press("?PRUD:TYPE:RADIO1")
            .type("?PRUD:RATE", "4.25")
            .type("?PRUD:OVERTIMERATE", "4.25")
            .type("?PRUD:PREMIUMRATE", "4.25");
        (void)FinishDemoForm(d);
    });
    if (!RunDemoForm("Unions and packages", "UpdatePRUnHd", framework::InsertRecord, session, report))
        return false;
    report += "Unions and packages: union 101 Carpenters Local 101 with wage table 1 Journeyman Carpenter";
    report += fringe ? " and fringe " + std::to_string(fringe) + "\n" : "\n";
    return true;
}

bool demo_package(std::string& report) {
    ScriptedSession session;
    session.always_message("", "OK");
    session.next_window("UpdatePRPayPak", [](WindowDriver& f) {
        f.type("?PRPP:DESCRIPTION", "Field Crew Week");
        f.press("?INSERT").press("?INSERT");
        (void)FinishDemoForm(f);
    });
    session.next_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Regular Hours").type("?PRPI:RATE", "32.50");
        (void)FinishDemoForm(i);
    });
    session.next_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Truck Allowance")
            .choose("?PRPI:UNITNAME", "Flat")
            .type("?PRPI:RATE", "75");
        (void)FinishDemoForm(i);
    });
    if (!RunDemoForm("Unions and packages", "UpdatePRPayPak", framework::InsertRecord, session, report))
        return false;
    report += "Unions and packages: pay package Field Crew Week with 2 pay items\n";
    return true;
}

bool demo_craft_table(std::string& report) {
    ScriptedSession session;
    session.always_message("", "OK");
    auto& crafts = Access_PRBCraft();
    crafts.Set(PRBC_KEYCRAFT);
    const bool craft = crafts.Next() == data::Level::Benign;
    const std::string code = craft ? PRBC.Craft.clip() : std::string();
    session.next_window("UpdatePRCTable", [craft](WindowDriver& f) {
        f.type("?PRCT:TABLEID", "STD").type("?PRCT:DESCRIPTION", "Standard Billing Rates");
        if (craft) f.press("?INSERT");
        (void)FinishDemoForm(f);
    });
    session.next_window("UpdatePRCTDet", [code](WindowDriver& d) {
        d.type("?PRCTD:CRAFT", code);
        (void)FinishDemoForm(d);
    });
    if (!RunDemoForm("Unions and packages", "UpdatePRCTable", framework::InsertRecord, session, report))
        return false;
    report += "Unions and packages: billing craft table STD Standard Billing Rates\n";
    return true;
}

}  // namespace

bool DemoUnionsAndPackages(std::string& report) {
    // the step is kept whole or not at all, so a failed run leaves nothing half made
    data::UnitOfWork t(data::UnitOfWork::Quiet{},
                       {&Access_PRUnHd(), &Access_PRUnTabl(), &Access_PRUnDet(), &Access_PRPayPak(),
                        &Access_PRPayItm(), &Access_PRCTable(), &Access_PRCTDet(), &Access_USERLOG()});
    if (!t) {
        report += "Unions and packages: the files are busy; nothing was added\n";
        return false;
    }
    std::string added;
    if (!demo_union(added) || !demo_package(added) || !demo_craft_table(added)) {
        (void)t.Rollback();
        report += added + "Unions and packages: nothing was added\n";
        return false;
    }
    if (t.Commit() != data::Level::Benign) {
        report += "Unions and packages: " + data::warning_error_text() + "; nothing was added\n";
        return false;
    }
    report += added;
    return true;
}

}  // namespace qal::setup
