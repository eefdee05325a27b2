// The employee form's controls, in window order: the wizard's title panel, the sheet of ten tabs
// with their controls, and the button row.
#include "employees/UpdatePREmp.h"

namespace qal::employees {
namespace {

using framework::ControlSpec;
using K = framework::ControlKind;

constexpr ControlSpec kTop[] = {
    {K::Panel, "?TABTITLEPANEL"},
    {K::String, "?TABTITLE", "", "?TABTITLEPANEL", "@s30"},
    {K::Sheet, "?CURRENTTAB"},
    {K::Tab, "?TAB:1", "&General", "?CURRENTTAB"},
    {K::Tab, "?TAB:2", "&Personal", "?CURRENTTAB"},
    {K::Tab, "?TAB:3", "&Rates", "?CURRENTTAB"},
    {K::Tab, "?TAB:4", "&Deductions/Fringes", "?CURRENTTAB"},
    {K::Tab, "?TAB:5", "&Federal", "?CURRENTTAB"},
    {K::Tab, "?TAB:6", "&State/Local", "?CURRENTTAB"},
    {K::Tab, "?TAB:7", "&Documents/User", "?CURRENTTAB"},
    {K::Tab, "?TAB:8", "&Notes/Dependents", "?CURRENTTAB"},
    {K::Tab, "?TAB:9", "&History", "?CURRENTTAB"},
    {K::Tab, "?TAB:10", "&Attachments", "?CURRENTTAB"},
};

constexpr ControlSpec kButtons[] = {
    {K::Check, "?ENTRYWIZARD", "Wizard"},
    {K::String, "?REQUIREDFIELDLEGEND", "* Required Entry"},
    {K::Button, "?BACK", "< &Back"},
    {K::Button, "?NEXT", "&Next >>"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
};

}  // namespace

void UpdatePREmp::add_controls() {
    window_.add_controls(kTop);
    window_.add_controls(kButtons);
}

}  // namespace qal::employees
