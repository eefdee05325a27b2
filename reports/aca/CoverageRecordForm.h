#pragma once
// The provider and group-member forms: an update form over the record buffer whose caption says
// the request, whose entries are read-only when viewing, and whose OK refuses a read-only user.
#include <span>
#include <string>

#include "core/AccessRights.h"
#include "platform/framework/update_form.h"

namespace qal::reports::aca {

struct RecordFormCaptions {
    const char* viewing;
    const char* adding;
    const char* changing;
};

class CoverageRecordForm : public framework::UpdateForm {
  public:
    CoverageRecordForm(std::string procedure, data::FileManager& file, std::string label, std::string title,
                       RecordFormCaptions captions, std::span<const framework::FormField> fields);

    int init() override;
    int take_accepted() override;

  private:
    RecordFormCaptions captions_;
    std::span<const framework::FormField> fields_;
};

}  // namespace qal::reports::aca
