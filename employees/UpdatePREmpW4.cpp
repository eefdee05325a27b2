// The employee's federal withholding certificate: the old form's allowances or the new form's
// steps, the withholding table and an extra withholding. Only the PREmp buffer changes.
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRows.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Option, "?LOC:W4TYPE", "Form W-4 Settings"},
    {K::Radio, "?LOC:W4TYPE:RADIO1", "Use Old W-4 (2019 or older)", "?LOC:W4TYPE"},
    {K::Radio, "?LOC:W4TYPE:RADIO2", "Use New W-4 (2020 or newer)", "?LOC:W4TYPE"},
    {K::Group, "?OLDW4GROUP"},
    {K::Prompt, "?PRE:FEDEXEMPT:PROMPT", "Number of allowances claimed", "?OLDW4GROUP"},
    {K::Spin, "?PRE:FEDEXEMPT", "", "?OLDW4GROUP", "@n2"},
    {K::Group, "?NEWW4GROUP"},
    {K::Check, "?PRE:W4STEP2CHECKBOX", "Use alternate withholding table - Step 2c", "?NEWW4GROUP"},
    {K::Prompt, "?PRE:FEDEXEMPTAMOUNT:PROMPT", "Amount claimed - Step 3", "?NEWW4GROUP"},
    {K::Entry, "?PRE:FEDEXEMPTAMOUNT", "", "?NEWW4GROUP", "@n$13.2"},
    {K::Prompt, "?PRE:FEDOTHERINCOME:PROMPT", "Other income - Step 4(a)", "?NEWW4GROUP"},
    {K::Entry, "?PRE:FEDOTHERINCOME", "", "?NEWW4GROUP", "@n$13.2"},
    {K::Prompt, "?PRE:FEDTOTALDEDUCTIONS:PROMPT", "Deductions - Step 4(b)", "?NEWW4GROUP"},
    {K::Entry, "?PRE:FEDTOTALDEDUCTIONS", "", "?NEWW4GROUP", "@n$13.2"},
    {K::Option, "?PRE:FEDMARITALSTATUS", "Federal Tax Withholding Table"},
    {K::Radio, "?PRE:FEDMARITALSTATUS:RADIO1", "Single or Married filing separately",
     "?PRE:FEDMARITALSTATUS"},
    {K::Radio, "?PRE:FEDMARITALSTATUS:RADIO2", "Married filing jointly", "?PRE:FEDMARITALSTATUS"},
    {K::Radio, "?PRE:FEDMARITALSTATUS:RADIO3", "Head of household", "?PRE:FEDMARITALSTATUS"},
    {K::Group, "?EXTRAGROUP", "Extra Federal Withholding"},
    {K::Option, "?PRE:ADDITIONALFEDERALTYPE", "", "?EXTRAGROUP"},
    {K::Radio, "?PRE:ADDITIONALFEDERALTYPE:RADIO1", "Amount", "?PRE:ADDITIONALFEDERALTYPE"},
    {K::Radio, "?PRE:ADDITIONALFEDERALTYPE:RADIO2", "% of Gross", "?PRE:ADDITIONALFEDERALTYPE"},
    {K::Prompt, "?PRE:ADDITIONALFEDERAL:PROMPT", "Extra withholding", "?EXTRAGROUP"},
    {K::Entry, "?PRE:ADDITIONALFEDERAL", "", "?EXTRAGROUP", "@n$-13.2"},
    {K::Button, "?OK", "OK"},
};

// Control, field of the PREmp buffer.
constexpr std::pair<const char*, const char*> kFields[] = {
    {"?PRE:FEDEXEMPT", "FedExempt"},
    {"?PRE:W4STEP2CHECKBOX", "W4STEP2CHECKBOX"},
    {"?PRE:FEDEXEMPTAMOUNT", "FEDEXEMPTAMOUNT"},
    {"?PRE:FEDOTHERINCOME", "FEDOTHERINCOME"},
    {"?PRE:FEDTOTALDEDUCTIONS", "FEDTOTALDEDUCTIONS"},
    {"?PRE:FEDMARITALSTATUS", "FedMaritalStatus"},
    {"?PRE:ADDITIONALFEDERALTYPE", "AdditionalFederalType"},
    {"?PRE:ADDITIONALFEDERAL", "AdditionalFederal"},
};

constexpr const char* kHeadOfHousehold = "Head of Household";

}  // namespace

class UpdatePREmpW4 final : public WindowManager {
  public:
    UpdatePREmpW4() : WindowManager("UpdatePREmpW4", "P581$WINDOW") {
        window_.title = "W-4 Information Entry";
        window_.add_controls(kControls);
        for (const auto& [c, f] : kFields) control(c).bind(bind_buffer_field(Access_PREmp(), f));
        control("?LOC:W4TYPE")
            .bind(bind([this] { return Value(new_form_ ? 1 : 0); },
                       [this](const Value& v) { new_form_ = v.as_int() == 1; }));
        control("?LOC:W4TYPE:RADIO1").radio_value = Value(0);
        control("?LOC:W4TYPE:RADIO2").radio_value = Value(1);
        control("?PRE:FEDMARITALSTATUS:RADIO1").radio_value = Value("Single");
        control("?PRE:FEDMARITALSTATUS:RADIO2").radio_value = Value("Married");
        control("?PRE:FEDMARITALSTATUS:RADIO3").radio_value = Value(kHeadOfHousehold);
        control("?PRE:ADDITIONALFEDERALTYPE:RADIO1").radio_value = Value(0);
        control("?PRE:ADDITIONALFEDERALTYPE:RADIO2").radio_value = Value(1);
        auto& allowances = control("?PRE:FEDEXEMPT");
        allowances.low = Value(0);
        allowances.high = Value(99);
        keeps_place = true;
    }

    int init() override {
        new_form_ = to_int(PRE.W4FormYear.clip()) >= 2020;
        show_form();
        show_extra_picture();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?LOC:W4TYPE")) show_form();
        if (f == window_.number("?PRE:ADDITIONALFEDERALTYPE")) show_extra_picture();
        if (f == window_.number("?OK")) {
            if (!new_form_ && PRE.FedMaritalStatus.clip() == kHeadOfHousehold) {
                message(
                    "If the older W-4 information is being used, the tax withholding|table must be either "
                    "\"Single\" or \"Married\".",
                    "Invalid Entry", Icon::Information);
                return Notify;
            }
            PRE.W4FormYear = new_form_ ? "2020" : "2019";
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    static int to_int(const std::string& text) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
        return std::stoi(text);
    }

    // The other form's values stay in the record; the old form knows no head of household.
    void show_form() {
        control("?OLDW4GROUP").disabled = new_form_;
        control("?NEWW4GROUP").disabled = !new_form_;
        control("?PRE:FEDMARITALSTATUS:RADIO3").hidden = !new_form_;
        if (!new_form_ && PRE.FedMaritalStatus.clip() == kHeadOfHousehold) PRE.FedMaritalStatus = "Single";
        window_.display();
    }

    void show_extra_picture() {
        auto& extra = control("?PRE:ADDITIONALFEDERAL");
        if (PRE.AdditionalFederalType == 0) extra.picture = "@n$-13.2";
        if (PRE.AdditionalFederalType == 1) extra.picture = "@n13.2~%~";
        window_.display(extra.number());
    }

    bool new_form_ = false;
};

QALPR_WINDOW(UpdatePREmpW4, Window);

}  // namespace qal::employees
