// BROWSEAPVENDOR of the payables module: the vendor picker.
#include "platform/data/records/APVENDOR.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Vendor ID", "APV:VendorID", "@n_6"}};

class BrowseAPVendor final : public SiblingPicker {
  public:
    BrowseAPVendor()
        : SiblingPicker("BROWSEAPVENDOR", "Vendors", Access_APVENDOR(), APV_KEYVENDORID, kColumns) {}
};

}  // namespace

void register_browse_ap_vendor() {
    ProcedureTable::instance().add(
        {"BROWSEAPVENDOR", ProcedureKind::Picker, "", &run_stand_in<BrowseAPVendor>});
}

}  // namespace qal::siblings
