#pragma once
// A form over a primary record, driven by the request: insert primes the record, change edits the
// record the caller loaded, delete asks and deletes without showing the window, view shows it
// read-only. OK saves with the standard messages; Cancel can ask first; the ditto key recalls a
// field's value from the record this form saved last on the thread.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/form_record.h"
#include "platform/framework/window_manager.h"

namespace qal::data {
class FileManager;
}

namespace qal::framework {

// A control bound to a field of the primary record.
struct FormField {
    const char* control;  // "?PRB:DESCRIPTION"
    const char* field;    // "PRB:Description"
    // A text a cut would make name something else (a file's path): refused when the field cannot
    // hold it whole.
    bool whole = false;
};

class UpdateForm : public WindowManager {
  public:
    UpdateForm(std::string procedure, FormRecord& primary, std::string label = {});
    // A form over a data file's record buffer.
    UpdateForm(std::string procedure, data::FileManager& file, std::string label = {});

    FormRecord& primary() const { return primary_; }
    void bind_fields(std::span<const FormField> fields);
    // Fields the ditto key may recall (every bound field when none is named).
    void add_recallable(std::string field);
    void set_recall_key(int keycode) { recall_key_ = keycode; }
    // The record as it was when the form opened.
    const FormRecord::Image& original() const { return original_; }
    bool changed() const;
    // The value of a field in the record this procedure saved last on the thread.
    std::optional<Value> last_saved(std::string_view field) const;

    // A form that lets a read-only user only look names the refusal: it tells the user and
    // answers true when refused, and the form then ends cancelled on any request but View.
    bool (*refuse_read_only)() = nullptr;

    int init() override;
    // A form opens on its first entry.
    int first_focus() const override;
    void set_alerts() override;
    int take_window_event() override;
    int take_completed() override;
    int take_close_event() override;

  protected:
    bool ask_cancel() override;
    // Saves the primary record for the request; false leaves the form open.
    virtual bool save();
    // The delete request: the question (the framework's own unless the caller asked already)
    // and the removal (a record that takes others with it removes them too).
    virtual bool confirm_remove();
    virtual SaveOutcome remove_record();

  private:
    std::string field_of(int control) const;
    UpdateForm(std::string procedure, std::unique_ptr<FormRecord> owned, std::string label);
    std::unique_ptr<FormRecord> owned_;
    FormRecord& primary_;
    FormRecord::Image original_;
    std::vector<std::pair<int, std::string>> bound_;  // control number, field
    std::vector<std::string> recallable_;
    int recall_key_;
};

}  // namespace qal::framework
