#include "setup/DemoUnionsAndPackages.h"

#include <functional>

#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::setup {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

// Runs a procedure with a request under a script; true when it answered completed.
bool run_script(const char* procedure, int request, ScriptedSession& session, std::string& report) {
    try {
        SessionScope scope(session);
        framework::global_request() = request;
        const auto r = ProcedureTable::instance().call(procedure);
        if (!std::holds_alternative<CallError>(r) &&
            framework::global_response() == framework::RequestCompleted)
            return true;
    } catch (const std::exception& e) {
        report += std::string("Unions and packages: ") + procedure + " failed: " + e.what() + "\n";
        return false;
    }
    report += std::string("Unions and packages: ") + procedure + " did not save\n";
    return false;
}

// Presses OK, and Cancel when OK left the window open.
void finish(WindowDriver& w) {
    if (w.is_open()) w.press("?OK");
    if (w.is_open()) w.press("?CANCEL");
}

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
        finish(f);
    });
    session.next_window("UpdatePRUnTabl", [fringe](WindowDriver& t) {
        t.type("?PRUT:TABLEID", "1")
            .type("?PRUT:DESCRIPTION", "Journeyman Carpenter")
            .type("?PRUT:REGULARRATE", "38.50")
            .type("?PRUT:OVERTIMERATE", "57.75")
            .type("?PRUT:PREMIUMRATE", "77.00");
        if (fringe) t.press("?INSERT:2");
        finish(t);
    });
    session.next_window("UpdatePRUnDet", [fringe](WindowDriver& d) {
        d.type("?PRUD:FRINGEID", std::to_string(fringe));
        d.press("?PRUD:TYPE:RADIO1")
            .type("?PRUD:RATE", "4.25")
            .type("?PRUD:OVERTIMERATE", "4.25")
            .type("?PRUD:PREMIUMRATE", "4.25");
        finish(d);
    });
    if (!run_script("UpdatePRUnHd", framework::InsertRecord, session, report)) return false;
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
        finish(f);
    });
    session.next_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Regular Hours").type("?PRPI:RATE", "32.50");
        finish(i);
    });
    session.next_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Truck Allowance")
            .choose("?PRPI:UNITNAME", "Flat")
            .type("?PRPI:RATE", "75");
        finish(i);
    });
    if (!run_script("UpdatePRPayPak", framework::InsertRecord, session, report)) return false;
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
        finish(f);
    });
    session.next_window("UpdatePRCTDet", [code](WindowDriver& d) {
        d.type("?PRCTD:CRAFT", code);
        finish(d);
    });
    if (!run_script("UpdatePRCTable", framework::InsertRecord, session, report)) return false;
    report += "Unions and packages: billing craft table STD Standard Billing Rates\n";
    return true;
}

}  // namespace

bool DemoUnionsAndPackages(std::string& report) {
    bool ok = demo_union(report);
    ok = demo_package(report) && ok;
    ok = demo_craft_table(report) && ok;
    return ok;
}

}  // namespace qal::setup
