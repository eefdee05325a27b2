// Accrual distribution set-up: where an accrual's cost goes.
#include "setup/OfficeLookupPR.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"

namespace qal::setup {
namespace {

using framework::ControlKind;
using framework::ControlSpec;
namespace event = framework::event;

constexpr std::string_view kCostTypes = "LMSEGB";

constexpr std::array<ControlSpec, 15> kControls{{
    {ControlKind::Option, "?DISTRIBUTIONTYPE", "Distribution Type"},
    {ControlKind::Radio, "?DISTRIBUTIONTYPE:RADIO1", "Distribute", "?DISTRIBUTIONTYPE"},
    {ControlKind::Radio, "?DISTRIBUTIONTYPE:RADIO2", "G/L Account", "?DISTRIBUTIONTYPE"},
    {ControlKind::Radio, "?DISTRIBUTIONTYPE:RADIO3", "Job Cost Code", "?DISTRIBUTIONTYPE"},
    {ControlKind::List, "?LIST"},
    {ControlKind::List, "?LIST:2"},
    {ControlKind::Option, "?COSTTYPE", "Cost Type"},
    {ControlKind::Radio, "?COSTTYPE:RADIO1", "Labor", "?COSTTYPE"},
    {ControlKind::Radio, "?COSTTYPE:RADIO2", "General", "?COSTTYPE"},
    {ControlKind::Radio, "?COSTTYPE:RADIO3", "Material", "?COSTTYPE"},
    {ControlKind::Radio, "?COSTTYPE:RADIO4", "Burden", "?COSTTYPE"},
    {ControlKind::Radio, "?COSTTYPE:RADIO5", "Subcontract", "?COSTTYPE"},
    {ControlKind::Radio, "?COSTTYPE:RADIO6", "Equipment", "?COSTTYPE"},
    {ControlKind::Button, "?OK", "OK"},
    {ControlKind::Button, "?CANCEL", "Cancel"},
}};
constexpr std::array<char, 6> kCostTypeRadios{'L', 'G', 'M', 'B', 'S', 'E'};

// The row whose first column is that code, 0 when none.
int find_row(const framework::QueueList& rows, std::string_view code) {
    for (int p = 1; p <= rows.size(); ++p)
        if (clip(rows.at(p).values[0].as_text()) == clip(code)) return p;
    return 0;
}

class OfficeLookupPR final : public framework::WindowManager {
  public:
    OfficeLookupPR() : WindowManager("OfficeLookupPR", "P430$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Accrual Distribution Setup";
        window_.icon = "pr.ico";
        window_.font.face = "Segoe UI";
        window_.add_controls(kControls);
        control("?DISTRIBUTIONTYPE:RADIO1").radio_value = Value("D");
        control("?DISTRIBUTIONTYPE:RADIO2").radio_value = Value("G");
        control("?DISTRIBUTIONTYPE:RADIO3").radio_value = Value("J");
        for (std::size_t i = 0; i < kCostTypeRadios.size(); ++i)
            control("?COSTTYPE:RADIO" + std::to_string(i + 1)).radio_value =
                Value(std::string(1, kCostTypeRadios[i]));
        control("?DISTRIBUTIONTYPE").bind(framework::bind(type_));
        control("?COSTTYPE").bind(framework::bind(cost_type_));
        control("?LIST").columns = {{.heading = "Account", .width = 48},
                                    {.heading = "Description", .width = 240}};
        control("?LIST:2").columns = {{.heading = "Cost Code", .width = 48},
                                      {.heading = "Description", .width = 400}};
        accounts_.emplace(*this, "?LIST");
        cost_codes_.emplace(*this, "?LIST:2");
        control("?DISTRIBUTIONTYPE:RADIO3").hidden = true;
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        (void)data::relate(Access_GLMaster()).Open();
        (void)data::relate(Access_JCCODE()).Open();
        const std::string value = AccrualLookupValue.str();
        const auto cc = static_cast<std::size_t>(COSTCODELEN);
        if (clip(value).empty() || value == "Distribute")
            type_ = "D";
        else if (value.size() > cc && kCostTypes.find(value[cc]) != std::string_view::npos)
            type_ = "J";
        else
            type_ = "G";
        cost_type_ = "L";
        fill();
        const std::string& mode = AccrualLookupMode;
        if (mode == "F") {
            control("?DISTRIBUTIONTYPE:RADIO3").hidden = false;
        } else if (mode == "P") {
            control("?DISTRIBUTIONTYPE:RADIO1").hidden = true;
            type_ = "G";
        } else if (mode == "p") {
            control("?DISTRIBUTIONTYPE:RADIO3").hidden = false;
            control("?DISTRIBUTIONTYPE:RADIO1").hidden = true;
            control("?DISTRIBUTIONTYPE:RADIO2").hidden = true;
            type_ = "J";
        }
        const bool has_value = !clip(value).empty();
        if (type_ == "G" && has_value) {
            control("?LIST").choice = std::max(1, find_row(*accounts_, value.substr(0, 12)));
        } else if (type_ == "J" && has_value) {
            if (value.size() > cc) cost_type_ = std::string(1, value[cc]);
            control("?LIST:2").choice = std::max(1, find_row(*cost_codes_, value.substr(0, cc)));
        }
        show_type();
        return WindowManager::init();
    }

    int kill() override {
        (void)data::relate(Access_GLMaster()).Close();
        (void)data::relate(Access_JCCODE()).Close();
        return WindowManager::kill();
    }

    int take_accepted() override {
        if (field() == window_.number("?DISTRIBUTIONTYPE")) show_type();
        return WindowManager::take_accepted();
    }

    int take_completed() override {
        std::string chosen;
        if (type_ == "G") {
            chosen = code_of(*accounts_, control("?LIST").choice);
        } else if (type_ == "J") {
            std::string code = clip(code_of(*cost_codes_, control("?LIST:2").choice));
            if (code.empty()) {
                // a cost type without its cost code is no distribution
                message("Please choose a cost code.", "No Cost Code", Icon::Information);
                return framework::Notify;
            }
            code.resize(static_cast<std::size_t>(COSTCODELEN), ' ');
            chosen = code + cost_type_;
        } else {
            chosen = "Distribute";
        }
        AccrualLookupValue = chosen;
        close(framework::RequestCompleted);
        return framework::Benign;
    }

  private:
    // Every account and cost code in key order; odd rows on the green bar.
    void fill() {
        auto add = [](framework::QueueList& rows, std::string code, std::string description) {
            const long bg = rows.size() % 2 == 0 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
            rows.add({{Value(std::move(code)), Value(std::move(description))}, {{.bg = bg}, {.bg = bg}}});
        };
        auto& gl = Access_GLMaster();
        gl.Set(GLM_KEYACCOUNT);
        while (gl.Next() == data::Level::Benign) add(*accounts_, GLM.Account.str(), GLM.Description.str());
        auto& jc = Access_JCCODE();
        jc.Set(JCD_KEYCOSTCODE);
        while (jc.Next() == data::Level::Benign) add(*cost_codes_, JCD.CostCode.str(), JCD.Description.str());
    }
    static std::string code_of(const framework::QueueList& rows, int row) {
        return row >= 1 && row <= rows.size() ? rows.at(row).values[0].as_text() : std::string();
    }
    void show_type() {
        control("?LIST").hidden = type_ != "G";
        control("?LIST:2").hidden = type_ != "J";
        control("?COSTTYPE").hidden = type_ != "J";
        window_.display();
    }

    std::string type_ = "D";
    std::string cost_type_ = "L";
    std::optional<framework::QueueList> accounts_, cost_codes_;  // made once their lists are there
};

}  // namespace
}  // namespace qal::setup

using qal::setup::OfficeLookupPR;
QALPR_WINDOW(OfficeLookupPR, Picker);
