// DISPLAYMAP of the shared module: shows where the employee in the PREmp buffer lives, at the
// address JOBFIELD names ("Employee" the mailing address, "EmployeePh" the physical one). The map
// service is that module's; this stand-in shows the address it would look up.
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

// "street, city, state zip" of the chosen address, its blank parts left out.
std::string address_of(bool physical) {
    const std::string street = physical ? PRE.PHYSICALADDRESS.clip() : PRE.Address1.clip();
    const std::string city = physical ? PRE.PhysicalCity.clip() : PRE.City.clip();
    std::string region = physical ? PRE.PhysicalState.clip() : PRE.State.clip();
    const std::string zip = physical ? PRE.PhysicalZip.clip() : PRE.Zip.clip();
    if (!zip.empty()) region += (region.empty() ? "" : " ") + zip;
    std::string text;
    for (const std::string& part : {street, city, region})
        if (!part.empty()) text += (text.empty() ? "" : ", ") + part;
    return text;
}

class DisplayMap final : public SiblingWindow {
  public:
    DisplayMap() : SiblingWindow("DISPLAYMAP", "Map of Address") {
        const bool physical = upper(JOBFIELD.clip()) == "EMPLOYEEPH";
        window_.add(framework::ControlKind::String, "?ADDRESS", address_of(physical));
    }
};

}  // namespace

void register_display_map() {
    ProcedureTable::instance().add({"DISPLAYMAP", ProcedureKind::Window, "", &run_stand_in<DisplayMap>});
}

}  // namespace qal::siblings
