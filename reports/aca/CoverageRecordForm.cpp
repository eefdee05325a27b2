#include "reports/aca/CoverageRecordForm.h"

#include "platform/framework/keys.h"

namespace qal::reports::aca {

using namespace framework;

CoverageRecordForm::CoverageRecordForm(std::string procedure, data::FileManager& file, std::string label,
                                       std::string title, RecordFormCaptions captions,
                                       std::span<const FormField> fields)
    : UpdateForm(std::move(procedure), file, std::move(label)), captions_(captions), fields_(fields) {
    window_.title = std::move(title);
    set_recall_key(key::CtrlH);
}

int CoverageRecordForm::init() {
    const int rc = UpdateForm::init();
    if (request == ViewRecord) window_.title = captions_.viewing;
    if (request == InsertRecord) window_.title = captions_.adding;
    if (request == ChangeRecord) window_.title = captions_.changing;
    if (request == ViewRecord)
        for (const FormField& f : fields_) control(f.control).read_only = true;
    return rc;
}

int CoverageRecordForm::take_accepted() {
    if (field() == window_.number("?OK") && request != ViewRecord && core::RefusePayrollReadOnly())
        return Benign;
    return UpdateForm::take_accepted();
}

}  // namespace qal::reports::aca
