// Accrual distribution set-up: where an accrual's cost goes.
#include "setup/OfficeLookupPR.h"

#include <array>
#include <memory>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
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

// A list filled once when the window opens: code, description; odd rows green-barred.
class FilledList final : public framework::ListFeed {
  public:
    std::vector<std::array<std::string, 2>> rows;
    int row_count() const override { return static_cast<int>(rows.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count() || column < 1 || column > 2) return {};
        return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
    bool marked(int) const override { return false; }
    int find(std::string_view code) const {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (clip(rows[i][0]) == clip(code)) return static_cast<int>(i + 1);
        return 0;
    }
};

class OfficeLookupPR final : public framework::WindowManager {
  public:
    OfficeLookupPR() : WindowManager("OfficeLookupPR", "P430$WINDOW") {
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
        control("?LIST").feed = &accounts_;
        control("?LIST:2").feed = &cost_codes_;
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
            control("?LIST").choice = std::max(1, accounts_.find(value.substr(0, 12)));
        } else if (type_ == "J" && has_value) {
            if (value.size() > cc) cost_type_ = std::string(1, value[cc]);
            control("?LIST:2").choice = std::max(1, cost_codes_.find(value.substr(0, cc)));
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
            chosen = accounts_.cell(control("?LIST").choice, 1);
        } else if (type_ == "J") {
            std::string code = clip(cost_codes_.cell(control("?LIST:2").choice, 1));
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
    void fill() {
        auto& gl = Access_GLMaster();
        gl.Set(GLM_KEYACCOUNT);
        while (gl.Next() == data::Level::Benign)
            accounts_.rows.push_back({GLM.Account.str(), GLM.Description.str()});
        auto& jc = Access_JCCODE();
        jc.Set(JCD_KEYCOSTCODE);
        while (jc.Next() == data::Level::Benign)
            cost_codes_.rows.push_back({JCD.CostCode.str(), JCD.Description.str()});
    }
    void show_type() {
        control("?LIST").hidden = type_ != "G";
        control("?LIST:2").hidden = type_ != "J";
        control("?COSTTYPE").hidden = type_ != "J";
        window_.display();
    }

    std::string type_ = "D";
    std::string cost_type_ = "L";
    FilledList accounts_, cost_codes_;
};

}  // namespace
}  // namespace qal::setup

using qal::setup::OfficeLookupPR;
QALPR_WINDOW(OfficeLookupPR, Picker);
