// "Employee Information": facts about the employee in the PREmp buffer as caption and value,
// in the order of the item codes the user keeps in a PRLimits row (every item when none).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;
using K = ControlKind;

namespace {

constexpr const char* kSettingsName = "ViewEmployeeInfoSettings";
constexpr const char* kDefaultItems = "NMP2EMCSCLTSWCLBCCDJDCDGDUDLVASIPE";

constexpr ControlSpec kControls[] = {
    {K::List, "?LIST1"},
    {K::Button, "?CLOSEBUTTON", "&Close"},
};

std::string left(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return clip(s);
}

// A code and its dictionary's description: " - Not Found" when the code names nothing; "None"
// when there is no code.
std::string described(const std::string& code, const std::function<bool()>& find,
                      const std::function<std::string()>& description, std::size_t width) {
    if (clip(code).empty()) return "None";
    if (!find()) return clip(code) + " - Not Found";
    return clip(code) + " - " + clip(description().substr(0, width));
}

std::string state_and_rate(const std::string& state, const std::string& code,
                           const std::function<bool()>& find,
                           const std::function<std::string()>& description) {
    if (clip(code).empty()) return "None";
    const std::string head = state + " " + clip(code);
    if (!find()) return head + " - Not Found";
    return head + " - " + clip(description().substr(0, 30));
}

std::string time_off(double earned, const FixedString<1>& type) {
    if (earned == 0) return "None";
    if (type == "H") return left(format(earned, "@n-15.2")) + " Hrs";
    return left(format(earned, "@n$-15.2"));
}

// The job's name; the job buffer stays as the caller left it.
std::optional<std::string> job_name(const std::string& job) {
    const JCHeaderRecord kept = JCH;
    JCH.JOBID = job;
    std::optional<std::string> name;
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign) name = JCH.JOBNAME.str();
    JCH = kept;
    return name;
}

struct Item {
    const char* code;
    std::function<std::string()> caption;
    std::function<std::string()> value;
};

const std::vector<Item>& items() {
    static const std::vector<Item> table = {
        {"NM", [] { return std::string("Name"); }, [] { return PRE.FullName.str(); }},
        {"P2", [] { return std::string("Mobile Phone"); }, [] { return PRE.Phone2.str(); }},
        {"EM", [] { return std::string("Email Address"); }, [] { return PRE.Email.str(); }},
        {"CS", [] { return std::string("City & State"); },
         [] { return clip(PRE.City.str()) + ", " + PRE.State.str(); }},
        {"CL", [] { return std::string("Classification"); }, [] { return PRE.Classification.str(); }},
        {"TS", [] { return std::string("Tax State"); }, [] { return PRE.TaxState.str(); }},
        {"WC", [] { return std::string("Default Work Comp State & Rate"); },
         [] {
             return state_and_rate(
                 PRE.WCompState.str(), PRE.WComp.str(),
                 [] {
                     PRWC.WCID = PRE.WComp.str();
                     return Access_PRWC().TryFetch(PRWC_KEYWCID) == Level::Benign;
                 },
                 [] { return PRWC.DESCRIPTION.str(); });
         }},
        {"LB", [] { return std::string("Default Gen Liab State & Rate"); },
         [] {
             return state_and_rate(
                 PRE.LBState.str(), PRE.Liability.str(),
                 [] {
                     PRL.LBID = PRE.Liability.str();
                     return Access_PRLiab().TryFetch(PRL_KEYLBID) == Level::Benign;
                 },
                 [] { return PRL.Description.str(); });
         }},
        {"CC", [] { return std::string("Default Certified Craft"); },
         [] {
             return described(
                 PRE.Certified.str(),
                 [] {
                     PRC.CertifiedID = PRE.Certified.str();
                     return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == Level::Benign;
                 },
                 [] { return PRC.Description.str(); }, 30);
         }},
        {"DJ", [] { return std::string("Default Job"); },
         [] {
             std::optional<std::string> name;
             return described(
                 PRE.DefaultJob.str(),
                 [&name] {
                     name = job_name(PRE.DefaultJob.str());
                     return name.has_value();
                 },
                 [&name] { return *name; }, 100);
         }},
        {"DC", [] { return std::string("Default Cost Code"); },
         [] {
             return described(
                 PRE.DefaultCostCode.str(),
                 [] {
                     const std::string code = clip(PRE.DefaultCostCode.str());
                     JCD.CostCode = COSTCODELEN ? code.substr(0, COSTCODELEN) : code;
                     return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == Level::Benign;
                 },
                 [] { return JCD.Description.str(); }, 100);
         }},
        {"DG", [] { return std::string("Default GL Account"); },
         [] {
             return described(
                 PRE.DefaultAccount.str(),
                 [] {
                     GLM.Account = PRE.DefaultAccount.str();
                     return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
                 },
                 [] { return GLM.Description.str(); }, 60);
         }},
        {"DU", [] { return std::string("Default Union Fringe Table"); },
         [] {
             if (PRE.DefaultUnion == 0) return std::string("None");
             const std::string number = std::to_string(PRE.DefaultUnion);
             PRUT.TABLEID = PRE.DefaultUnion;
             if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) != Level::Benign) return number + " - Not Found";
             return number + " - " + clip(PRUT.Description.str().substr(0, 30));
         }},
        {"DL", [] { return std::string("Default Tax Locality"); },
         [] {
             return described(
                 PRE.DefaultLocality1.str(),
                 [] {
                     PRLO.LocalID = PRE.DefaultLocality1.str();
                     return Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == Level::Benign;
                 },
                 [] { return PRLO.LocalName.str(); }, 20);
         }},
        {"VA", [] { return "Available " + SYS.VacationTitle.str(); },
         [] { return time_off(PRE.VacEarned, PRE.VacType); }},
        {"SI", [] { return "Available " + SYS.SickTitle.str(); },
         [] { return time_off(PRE.SickEarned, PRE.SickType); }},
        {"PE", [] { return "Available " + SYS.PensionTitle.str(); },
         [] { return time_off(PRE.PenEarned, PRE.PenType); }},
    };
    return table;
}

bool find_settings() {
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kSettingsName;
    PRLIM.ReportTitle = UserID.str();
    return Access_PRLimits().TryFetch(PRLIM_KEYREPORT) == Level::Benign;
}

}  // namespace

class ViewEmployeeInfo final : public WindowManager {
  public:
    ViewEmployeeInfo() : WindowManager("ViewEmployeeInfo", "P1076$WINDOW") {
        window_.title = "Employee Information";
        window_.add_controls(kControls);
        control("?LIST1").columns = {{.width = 111, .picture = "@s30", .colours = true, .resizable = true},
                                     {.width = 400, .picture = "@s100", .colours = true, .resizable = true}};
        rows_ = std::make_unique<QueueList>(*this, "?LIST1");
        press_on_key(key::F10, "?CLOSEBUTTON");
        set_help_topic("ViewEmployeeInfo");
    }

    int init() override {
        take_request();
        global_request() = 0;
        const std::string codes = find_settings() ? clip(PRLIM.NameFrom.str()) : kDefaultItems;
        fill(codes);
        const int rc = WindowManager::init();
        rows_->select(rows_->size() ? 1 : 0);
        return rc;
    }

    int first_focus() const override { return window_.number("?CLOSEBUTTON"); }

    int take_accepted() override {
        if (field() == window_.number("?CLOSEBUTTON")) {
            keep_settings();
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void fill(const std::string& codes) {
        auto& sys = Access_Systems();
        sys.Set();
        if (sys.Next() != Level::Benign) SYS = SystemsRecord{};
        rows_->clear();
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        for (std::size_t i = 0; i + 2 <= codes.size(); i += 2) {
            const std::string code = codes.substr(i, 2);
            std::string caption, value;
            for (const auto& item : items())
                if (code == item.code) {
                    caption = item.caption();
                    value = item.value();
                }
            const long bg = rows_->size() % 2 == 0 ? stripe : -1;
            rows_->add({{Value(caption.substr(0, 30)), Value(value.substr(0, 100)), Value(code)},
                        {{.bg = bg}, {.bg = bg}}});
        }
    }

    // The items in list order become the user's settings; failures are the file manager's to report.
    void keep_settings() {
        std::string codes;
        for (int p = 1; p <= rows_->size(); ++p) codes += rows_->at(p).values[2].as_text();
        if (find_settings()) {
            PRLIM.NameFrom = codes;
            (void)Access_PRLimits().Update();
            return;
        }
        auto& f = Access_PRLimits();
        if (f.PrimeRecord() != Level::Benign) return;
        PRLIM.Report = kSettingsName;
        PRLIM.ReportTitle = UserID.str();
        PRLIM.NameFrom = codes;
        (void)f.Insert();
    }

    std::unique_ptr<QueueList> rows_;
};

QALPR_WINDOW(ViewEmployeeInfo, Window);

}  // namespace qal::timesheets
