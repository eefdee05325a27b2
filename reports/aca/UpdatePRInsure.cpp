// A coverage provider: the issuer of Form 1095-B Part III and of self-insured coverage.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRInsure.h"
#include "reports/aca/CoverageRecordForm.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr ControlSpec kProviderControls[] = {
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
    {ControlKind::Button, "?HELP", "&Help"},
    {ControlKind::Prompt, "?PROMPT:NAME", "Name"},
    {ControlKind::Prompt, "?PROMPT:EIN", "EIN"},
    {ControlKind::Prompt, "?PROMPT:PHONE", "Phone"},
    {ControlKind::Prompt, "?PROMPT:ADDRESS", "Address"},
    {ControlKind::Prompt, "?PROMPT:CITY", "City State Zip"},
    {ControlKind::Prompt, "?PROMPT:COUNTRY", "Country"},
    {ControlKind::Entry, "?PRIN:PROVIDERNAME", "", "", "@s50"},
    {ControlKind::Entry, "?PRIN:PROVIDEREIN", "", "", "@s10"},
    {ControlKind::Entry, "?PRIN:PROVIDERPHONE", "", "", "@s14"},
    {ControlKind::Entry, "?PRIN:PROVIDERADDRESS", "", "", "@s60"},
    {ControlKind::Entry, "?PRIN:PROVIDERCITY", "", "", "@s30"},
    {ControlKind::Entry, "?PRIN:PROVIDERSTATE", "", "", "@s2"},
    {ControlKind::Entry, "?PRIN:PROVIDERZIP", "", "", "@s10"},
    {ControlKind::Entry, "?PRIN:PROVIDERCOUNTRY", "", "", "@s30"},
};
constexpr FormField kProviderFields[] = {
    {"?PRIN:PROVIDERNAME", "PRIN:ProviderName"},   {"?PRIN:PROVIDEREIN", "PRIN:ProviderEIN"},
    {"?PRIN:PROVIDERPHONE", "PRIN:ProviderPhone"}, {"?PRIN:PROVIDERADDRESS", "PRIN:ProviderAddress"},
    {"?PRIN:PROVIDERCITY", "PRIN:ProviderCity"},   {"?PRIN:PROVIDERSTATE", "PRIN:ProviderState"},
    {"?PRIN:PROVIDERZIP", "PRIN:ProviderZip"},     {"?PRIN:PROVIDERCOUNTRY", "PRIN:ProviderCountry"},
};

class UpdatePRInsure final : public CoverageRecordForm {
  public:
    UpdatePRInsure()
        : CoverageRecordForm(
              "UpdatePRInsure", Access_PRInsure(), "P226$QUICKWINDOW", "Form PRInsure",
              {"Viewing a Coverage Provider", "Adding a Coverage Provider", "Changing a Coverage Provider"},
              kProviderFields) {
        window_.add_controls(kProviderControls);
        bind_fields(kProviderFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic("UpdatePRInsure");
        preserve_position = true;
    }
};

}  // namespace

QALPR_WINDOW(UpdatePRInsure, Form);

}  // namespace qal::reports::aca
