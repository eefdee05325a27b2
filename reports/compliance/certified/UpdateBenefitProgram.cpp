// One benefit program of a certified definition: its name, account, trustee contact and phone,
// type and class. Nothing is checked: every field may stay blank.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/APLimits.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "reports/compliance/certified/BenefitPrograms.h"

namespace qal::reports::compliance::certified {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kProgramControls[] = {
    {ControlKind::Prompt, "?APL:LIENCPFILENAME:PROMPT", "Name"},
    {ControlKind::Entry, "?APL:LIENCPFILENAME", "", "", "@s80"},
    {ControlKind::Prompt, "?APL:LIENUPFILENAME:PROMPT", "Account ID"},
    {ControlKind::Entry, "?APL:LIENUPFILENAME", "", "", "@s40"},
    {ControlKind::Prompt, "?APL:NAMEFROM:PROMPT", "Contact"},
    {ControlKind::Entry, "?APL:NAMEFROM", "", "", "@s40"},
    {ControlKind::Prompt, "?APL:NAMETO:PROMPT", "Phone"},
    {ControlKind::Entry, "?APL:NAMETO", "", "", "@s13"},
    {ControlKind::Prompt, "?APL:LIENCFFILENAME:PROMPT", "Program Type"},
    {ControlKind::DropList, "?APL:LIENCFFILENAME"},
    {ControlKind::Prompt, "?APL:LIENUFFILENAME:PROMPT", "Program Class"},
    {ControlKind::Entry, "?APL:LIENUFFILENAME", "", "", "@s20"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
    {ControlKind::Button, "?HELP", "&Help"},
};
constexpr framework::FormField kProgramFields[] = {
    {"?APL:LIENCPFILENAME", "APL:LienCPFilename"},
    {"?APL:LIENUPFILENAME", "APL:LienUPFilename"},
    {"?APL:NAMEFROM", "APL:NameFrom"},
    {"?APL:NAMETO", "APL:NameTo"},
    {"?APL:LIENCFFILENAME", "APL:LIENCFFILENAME"},
    {"?APL:LIENUFFILENAME", "APL:LienUFFilename"},
};
}  // namespace

class UpdateBenefitProgram final : public framework::UpdateForm {
  public:
    UpdateBenefitProgram() : UpdateForm("UpdateBenefitProgram", Access_APLimits(), "P184$QUICKWINDOW") {
        window_.add_controls(kProgramControls);
        window_.title = "Form APLimits";
        for (std::string_view t : kBenefitProgramTypes)
            control("?APL:LIENCFFILENAME").items.push_back({std::string(t), Value(std::string(t))});
        control("?OK").tip = "Accept data and close the window";
        control("?CANCEL").tip = "Cancel operation";
        bind_fields(kProgramFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        preserve_position = true;
    }

    int init() override {
        const int rc = UpdateForm::init();
        if (request == framework::InsertRecord) window_.title = "Adding a Benefit Program";
        if (request == framework::ChangeRecord) window_.title = "Changing a Benefit Program";
        if (request == framework::ViewRecord) {
            window_.title = "View Record";
            for (const char* c : {"?APL:LIENCPFILENAME", "?APL:LIENUPFILENAME", "?APL:NAMEFROM",
                                  "?APL:NAMETO", "?APL:LIENUFFILENAME"})
                control(c).read_only = true;
            control("?APL:LIENCFFILENAME").disabled = true;
        }
        set_help("?HELP", "UpdateBenefitProgram");
        return rc;
    }

  protected:
    void prime_fields() override {
        APL.REPORT = kBenefitProgramReport;
        APL.VendorFrom = static_cast<std::int32_t>(PRLIM.LimitID);
    }
};

QALPR_WINDOW(UpdateBenefitProgram, Form);

}  // namespace qal::reports::compliance::certified
