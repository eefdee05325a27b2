#include "setup/CodeDictionaryForm.h"

#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/Systems.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace framework;

void ReadFirstSystemsRow() {
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
}

CodeDictionaryForm::CodeDictionaryForm(std::string procedure, data::FileManager& file,
                                       const data::Key& unique_key, std::string label, std::string log_area)
    : SetupForm(std::move(procedure), std::move(label), file),
      file_(file),
      key_(unique_key),
      log_(std::move(log_area)) {}

int CodeDictionaryForm::init() {
    if (global_request() == DeleteRecord) {
        take_request();
        response = remove_row() ? RequestCompleted : RequestCancelled;
        return Notify;
    }
    const int rc = SetupForm::init();
    window_.title = title_for(request);
    return rc;
}

bool CodeDictionaryForm::remove_row() {
    if (file_.TryFetch(key_) != data::Level::Benign) {
        report_save_failure({SaveResult::NotFound, {}}, primary(), WriteKind::Delete);
        return false;
    }
    if (data::relate(file_).Delete() != data::Level::Benign) {
        auto outcome = last_save_outcome();
        if (outcome.ok() || data::errorcode() == data::kReferenced)
            outcome = {SaveResult::Error, data::warning_error_text()};
        report_save_failure(outcome, primary(), WriteKind::Delete);
        return false;
    }
    return true;
}

bool CodeDictionaryForm::save() {
    log_.Discard();
    if (!take_typed_key()) return false;
    log_save();
    if (!SetupForm::save()) {
        log_.Discard();
        return false;
    }
    log_.Flush();
    return true;
}

void CodeDictionaryForm::put(std::string_view control_name, const Value& v) {
    auto& c = control(control_name);
    if (auto* b = c.binding()) b->set(v);
    window_.display(c.number());
}

int CodeDictionaryForm::take_accepted() {
    const int f = field();
    if (f && f == window_.number("?OK") && request != ViewRecord && !ok_checks()) return Notify;
    return SetupForm::take_accepted();
}

}  // namespace qal::setup
