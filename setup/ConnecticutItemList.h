#pragma once
// The Connecticut exemption and personal-credit lines of the tax table in the PRTaxTbl buffer,
// edited in place: one list per item type.
#include <memory>

#include "platform/framework/edit_in_place.h"
#include "setup/SetupList.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

struct ConnecticutListLayout {
    const char* procedure;
    const char* label;
    const char* title;
    int item_type;  // 1 exemption, 2 personal credit
    const char* second_heading;
    const char* second_picture;
    int widths[2];
};

class ConnecticutItemList : public SetupList {
  public:
    explicit ConnecticutItemList(const ConnecticutListLayout& layout);
    int init() override;

  private:
    bool remove_current() override;
    ConnecticutListLayout layout_;
    RelatedRecord lines_;
    std::unique_ptr<framework::EditInPlace> eip_;
};

}  // namespace qal::setup
