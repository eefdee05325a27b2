// "Update Default Values" of a weekly or bi-weekly line (UpdatePRTempQ2), and the window both
// line kinds share (UpdatePRTempQ2.h).
#include "timesheets/UpdatePRTempQ2.h"

#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?STATE:PROMPT", "&Tax Withholding State"},
    {K::Entry, "?STATE", "", "", "@s2"},
    {K::Button, "?CALLLOOKUP:STATE"},
    {K::Prompt, "?UNEMPSTATE:PROMPT", "&Unemployment State"},
    {K::Entry, "?UNEMPSTATE", "", "", "@s2"},
    {K::Button, "?CALLLOOKUP:UNEMPSTATE"},
    {K::Prompt, "?LOCALITY:PROMPT", "Locality &1"},
    {K::Entry, "?LOCALITY", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:LOCALITY"},
    {K::Prompt, "?LOCALITY2:PROMPT", "Locality &2"},
    {K::Entry, "?LOCALITY2", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:LOCALITY2"},
    {K::Prompt, "?FRTABLE:PROMPT", "&Fringe Table"},
    {K::Entry, "?FRTABLE", "", "", "@n_6b"},
    {K::Button, "?CALLLOOKUP:FRTABLE"},
    {K::Prompt, "?CERTID:PROMPT", "&Certified Craft"},
    {K::Entry, "?CERTID", "", "", "@s8"},
    {K::Button, "?CALLLOOKUP:CERTID"},
    {K::Prompt, "?LABORCLASS:PROMPT", "Certified Labor Class"},
    {K::Entry, "?LABORCLASS", "", "", "@s20"},
    {K::Prompt, "?BILLINGCRAFT:PROMPT", "&Billing Craft Code"},
    {K::Entry, "?BILLINGCRAFT", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:BILLINGCRAFT"},
    {K::Check, "?WITHHOLDADDFED", "Withhold Additional Federal Tax"},
    {K::Check, "?WITHHOLDADDSTATE", "Withhold Additional State Tax"},
    {K::Group, "?WCGROUP", "Workers Comp"},
    {K::Prompt, "?WCID:PROMPT", "&WC Code", "?WCGROUP"},
    {K::Entry, "?WCID", "", "?WCGROUP", "@s8"},
    {K::Button, "?CALLLOOKUP:WCID", "", "?WCGROUP"},
    {K::Prompt, "?WCSTATE:PROMPT", "State", "?WCGROUP"},
    {K::Entry, "?WCSTATE", "", "?WCGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP:WCSTATE", "", "?WCGROUP"},
    {K::Prompt, "?WCEMPLRRATE:PROMPT", "Employer Rate", "?WCGROUP"},
    {K::Entry, "?WCEMPLRRATE", "", "?WCGROUP", "@n10.5~%~b"},
    {K::Prompt, "?WCEMPLERATE:PROMPT", "Employee Rate", "?WCGROUP"},
    {K::Entry, "?WCEMPLERATE", "", "?WCGROUP", "@n10.5~%~b"},
    {K::Group, "?LBGROUP", "Liability"},
    {K::Prompt, "?LIABID:PROMPT", "&Liab Code", "?LBGROUP"},
    {K::Entry, "?LIABID", "", "?LBGROUP", "@s8"},
    {K::Button, "?CALLLOOKUP:LIABID", "", "?LBGROUP"},
    {K::Prompt, "?LBSTATE:PROMPT", "State", "?LBGROUP"},
    {K::Entry, "?LBSTATE", "", "?LBGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP:LBSTATE", "", "?LBGROUP"},
    {K::Prompt, "?LBEMPLRRATE:PROMPT", "Employer Rate", "?LBGROUP"},
    {K::Entry, "?LBEMPLRRATE", "", "?LBGROUP", "@n10.5~%~b"},
    {K::Prompt, "?LBEMPLERATE:PROMPT", "Employee Rate", "?LBGROUP"},
    {K::Entry, "?LBEMPLERATE", "", "?LBGROUP", "@n10.5~%~b"},
    {K::Button, "?OK", "&OK"},
};

// Controls a special type "X" line leaves usable: its withholding state and the two boxes.
constexpr const char* kSpecialDisabled[] = {"?UNEMPSTATE:PROMPT",
                                            "?UNEMPSTATE",
                                            "?CALLLOOKUP:UNEMPSTATE",
                                            "?LOCALITY:PROMPT",
                                            "?LOCALITY",
                                            "?CALLLOOKUP:LOCALITY",
                                            "?LOCALITY2:PROMPT",
                                            "?LOCALITY2",
                                            "?CALLLOOKUP:LOCALITY2",
                                            "?FRTABLE:PROMPT",
                                            "?FRTABLE",
                                            "?CALLLOOKUP:FRTABLE",
                                            "?CERTID:PROMPT",
                                            "?CERTID",
                                            "?CALLLOOKUP:CERTID",
                                            "?LABORCLASS:PROMPT",
                                            "?LABORCLASS",
                                            "?BILLINGCRAFT:PROMPT",
                                            "?BILLINGCRAFT",
                                            "?CALLLOOKUP:BILLINGCRAFT",
                                            "?WCGROUP",
                                            "?LBGROUP"};

// The pickers of the numbered dispatch.
struct Picker {
    int number;
    const char* procedure;
};
constexpr Picker kPickers[] = {{1, "BrowsePRState"}, {3, "BrowsePRLocal"}, {5, "BrowsePRUnTabl"},
                               {6, "BrowsePRCert"},  {7, "BrowsePRCTDet"}, {8, "BrowsePRWC"},
                               {10, "BrowsePRLiab"}};

template <class Record, class Field>
bool fetch(data::FileManager& file, const data::Key& key, Record& buffer, Field Record::*field,
           const Value& v) {
    buffer.*field = v.as_text();
    return file.TryFetch(key) == Level::Benign;
}

bool state_exists(const Value& v) {
    return fetch(Access_PRState(), PRS_KEYSTATEID, PRS, &PRStateRecord::StateID, v);
}

}  // namespace

LineDefaultsWindow::LineDefaultsWindow(const char* procedure, const char* label, line_lookups::LineCodes line,
                                       bool detail)
    : WindowManager(procedure, label),
      line_(line),
      detail_(detail),
      editor_(detail ? LineEditor::JobTime : LineEditor::Weekly) {
    window_.title = "Update Default Values";
    window_.add_controls(kControls);
    control("?STATE").bind(framework::bind(line_.State));
    control("?UNEMPSTATE").bind(framework::bind(line_.UnempState));
    control("?LOCALITY").bind(framework::bind(line_.Locality));
    control("?LOCALITY2").bind(framework::bind(line_.Locality2));
    control("?FRTABLE").bind(framework::bind(line_.FRTable));
    control("?FRTABLE").tip = "Fringe Benefit Rate Table";
    control("?CERTID").bind(framework::bind(line_.CertID));
    control("?LABORCLASS").bind(framework::bind(line_.LaborClass));
    control("?BILLINGCRAFT").bind(framework::bind(line_.BillingCraft));
    control("?WCID").bind(framework::bind(line_.WCID));
    control("?WCSTATE").bind(framework::bind(line_.WCState));
    control("?WCEMPLRRATE").bind(framework::bind(line_.WCEmplr));
    control("?WCEMPLERATE").bind(framework::bind(line_.WCEmple));
    control("?LIABID").bind(framework::bind(line_.LiabID));
    control("?LBSTATE").bind(framework::bind(line_.LBState));
    control("?LBEMPLRRATE").bind(framework::bind(line_.LBEmplr));
    control("?LBEMPLERATE").bind(framework::bind(line_.LBEmple));
    for (const char* c : {"?STATE", "?UNEMPSTATE", "?LOCALITY", "?LOCALITY2", "?CERTID", "?BILLINGCRAFT",
                          "?WCID", "?WCSTATE", "?LIABID", "?LBSTATE"})
        control(c).upper = true;
    if (detail_) {
        control("?WITHHOLDADDFED").bind(framework::bind(PRTD.WITHHOLDADDFED));
        control("?WITHHOLDADDSTATE").bind(framework::bind(PRTD.WITHHOLDADDSTATE));
    }
    control("?WITHHOLDADDFED").hidden = control("?WITHHOLDADDSTATE").hidden = true;
    // a picker that is not installed answers as if cancelled: the entry keeps the focus
    for (const auto& p : kPickers)
        set_update(p.number,
                   [name = std::string(p.procedure)] { (void)ProcedureTable::instance().call(name); });
    set_help_topic("UpdatePRTimDetDeduct");
    add_code_lookups();
}

void LineDefaultsWindow::add_code_lookups() {
    const auto state_lookup = [this](const char* entry, const char* button, std::function<void()> after) {
        add_lookup({.entry = entry,
                    .find = state_exists,
                    .picked = [] { return Value(PRS.StateID.str()); },
                    .number = 1,
                    .button = button,
                    .position = [](const Value& v) { PRS.StateID = v.as_text(); },
                    .after = std::move(after)});
    };
    state_lookup("?STATE", "?CALLLOOKUP:STATE", {});
    state_lookup("?UNEMPSTATE", "?CALLLOOKUP:UNEMPSTATE", [this] { line_lookups::UnempRates(editor_); });
    state_lookup("?WCSTATE", "?CALLLOOKUP:WCSTATE", [this] {
        line_lookups::WCRates(editor_);
        set_rate_pictures();
    });
    state_lookup("?LBSTATE", "?CALLLOOKUP:LBSTATE", [this] {
        line_lookups::LBRates(editor_);
        set_rate_pictures();
    });
    // The locality picker may offer any locality; the pick is held to the line's withholding state
    // by comparing the chosen row's state with the state entry's value, never by filter text.
    for (auto [entry, button] :
         {std::pair{"?LOCALITY", "?CALLLOOKUP:LOCALITY"}, std::pair{"?LOCALITY2", "?CALLLOOKUP:LOCALITY2"}})
        add_lookup({.entry = entry,
                    .find =
                        [](const Value& v) {
                            return fetch(Access_PRLocal(), PRLO_KEYLOCALID, PRLO, &PRLocalRecord::LocalID, v);
                        },
                    .button = button,
                    .position = [](const Value& v) { PRLO.LocalID = v.as_text(); },
                    .choose = [this]() -> std::optional<Value> {
                        if (run(3, SelectRecord) != RequestCompleted) return std::nullopt;
                        if (!locality_in_state()) {
                            message("Locality " + PRLO.LocalID.clip() + " is not a locality of state " +
                                        line_.State.clip() + ".",
                                    "Invalid Locality", Icon::Information);
                            return std::nullopt;
                        }
                        return Value(PRLO.LocalID.str());
                    }});
    add_lookup({.entry = "?FRTABLE",
                .find =
                    [](const Value& v) {
                        PRUT.TABLEID = static_cast<std::uint16_t>(v.as_int());
                        return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign;
                    },
                .picked = [] { return Value(static_cast<long long>(PRUT.TABLEID)); },
                .number = 5,
                .button = "?CALLLOOKUP:FRTABLE",
                .position = [](const Value& v) { PRUT.TABLEID = static_cast<std::uint16_t>(v.as_int()); }});
    add_lookup({.entry = "?CERTID",
                .find =
                    [](const Value& v) {
                        return fetch(Access_PRCert(), PRC_KEYCERTIFIEDID, PRC, &PRCertRecord::CertifiedID, v);
                    },
                .picked = [] { return Value(PRC.CertifiedID.str()); },
                .number = 6,
                .button = "?CALLLOOKUP:CERTID",
                .position = [](const Value& v) { PRC.CertifiedID = v.as_text(); },
                .after = [this] { line_lookups::CertifiedRates(editor_); }});
    add_lookup({.entry = "?BILLINGCRAFT",
                .find =
                    [](const Value& v) {
                        PRCTD.TableID = ACCOUNTFIELD.str().substr(0, 5);
                        PRCTD.Craft = v.as_text();
                        return Access_PRCTDet().TryFetch(PRCTD_KEYTABLEID) == Level::Benign;
                    },
                .picked = [] { return Value(PRCTD.Craft.str()); },
                .number = 7,
                .button = "?CALLLOOKUP:BILLINGCRAFT",
                .position = [](const Value& v) { PRCTD.Craft = v.as_text(); }});
    add_lookup(
        {.entry = "?WCID",
         .find =
             [](const Value& v) { return fetch(Access_PRWC(), PRWC_KEYWCID, PRWC, &PRWCRecord::WCID, v); },
         .picked = [] { return Value(PRWC.WCID.str()); },
         .number = 8,
         .button = "?CALLLOOKUP:WCID",
         .position = [](const Value& v) { PRWC.WCID = v.as_text(); },
         .after = [this] { line_lookups::WCRates(editor_); }});
    add_lookup(
        {.entry = "?LIABID",
         .find =
             [](const Value& v) { return fetch(Access_PRLiab(), PRL_KEYLBID, PRL, &PRLiabRecord::LBID, v); },
         .picked = [] { return Value(PRL.LBID.str()); },
         .number = 10,
         .button = "?CALLLOOKUP:LIABID",
         .position = [](const Value& v) { PRL.LBID = v.as_text(); },
         .after = [this] { line_lookups::LBRates(editor_); }});
}

// A state that is blank or not on file restricts nothing.
bool LineDefaultsWindow::locality_in_state() const {
    const std::string state = line_.State.clip();
    if (state.empty()) return true;
    const std::string locality_state = PRLO.StateID.clip();
    const PRStateRecord keep = PRS;
    const bool known = state_exists(Value(state));
    PRS = keep;
    return !known || locality_state == state;
}

void LineDefaultsWindow::set_rate_pictures() {
    const std::string wc = line_lookups::RatePicture(line_.WCState.str(), false);
    const std::string lb = line_lookups::RatePicture(line_.LBState.str(), true);
    control("?WCEMPLRRATE").picture = control("?WCEMPLERATE").picture = wc;
    control("?LBEMPLRRATE").picture = control("?LBEMPLERATE").picture = lb;
    window_.display();
}

int LineDefaultsWindow::init() {
    keeps_place = true;
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    list_line_ = TMPQ;
    detail_line_ = PRTD;
    if (detail_ && PRTD.SPECIALTYPE.clip() == "X") {
        for (const char* c : kSpecialDisabled) control(c).disabled = true;
        control("?WITHHOLDADDFED").hidden = control("?WITHHOLDADDSTATE").hidden = false;
    }
    // the billing craft picker reads the job and its craft table (jobs keep no craft table yet)
    JOBFIELD = line_.JobID.str();
    ACCOUNTFIELD = "";
    set_rate_pictures();
    return rc;
}

int LineDefaultsWindow::kill() {
    if (PRREADONLY) {
        if (detail_)
            PRTD = detail_line_;
        else
            TMPQ = list_line_;
    }
    return WindowManager::kill();
}

int LineDefaultsWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?OK") {
        if (core::RefusePayrollReadOnly()) return Benign;
        window_.update();
        close(RequestCompleted);
        return Benign;
    }
    return WindowManager::take_accepted();
}

namespace {

class UpdatePRTempQ2 final : public LineDefaultsWindow {
  public:
    UpdatePRTempQ2()
        : LineDefaultsWindow("UpdatePRTempQ2", "P211$QUICKWINDOW", line_lookups::TempQLine(), false) {}
};

}  // namespace

QALPR_WINDOW(UpdatePRTempQ2, Window);

}  // namespace qal::timesheets
