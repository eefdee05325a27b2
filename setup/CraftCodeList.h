#pragma once
// The craft code lists edited in place (workers compensation, general liability, billing
// crafts): no form; Add opens a blank row, Change edits the highlighted one, Enter writes it.
// The code cell takes capitals; the description cell can capitalise each word as it is typed.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/edit_in_place.h"
#include "platform/framework/file_record.h"
#include "setup/SetupList.h"

namespace qal::setup {

struct CraftCodeListSpec {
    const char* procedure;
    const char* label;
    const char* title;
    std::uint8_t UserFileRecord::*right;
    const char* dictionary;  // ends the refusal: "... to make changes to the " + dictionary + "."
    const char* help;
    const char* send_to;  // default file of "Send List Contents To..." under APPDATAFOLDER\Dornvale
};

class CraftCodeList : public SetupList {
  public:
    CraftCodeList(const CraftCodeListSpec& spec, data::FileManager& file, const data::Key& key,
                  std::span<const SetupColumn> columns, std::vector<framework::EipColumn> cells,
                  bool capitalise_description);

    int take_event() override;

  private:
    framework::FileRecord record_;
    std::unique_ptr<framework::EditInPlace> eip_;
    bool capitalise_;
};

// "roofing work" -> "Roofing Work": the first letter of each word in capitals.
std::string CapitaliseWords(std::string text);

}  // namespace qal::setup
