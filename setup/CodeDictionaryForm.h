#pragma once
// The form of one code-dictionary row. Its list asks before a deletion, so the delete request
// removes the row through the file's relation manager without a window and without asking
// again. OK runs the form's checks first; log lines added while saving are written only once
// the save has succeeded. Look-up buttons are the framework's (add_lookup).
#include <string>
#include <vector>

#include "core/UserActivityLog.h"
#include "setup/SetupForm.h"

namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data

namespace qal::setup {

class CodeDictionaryForm : public SetupForm {
  public:
    // unique_key reads the row in the buffer again before a delete.
    CodeDictionaryForm(std::string procedure, data::FileManager& file, const data::Key& unique_key,
                       std::string label, std::string log_area);

    int init() override;
    int take_accepted() override;

  protected:
    // Checks of OK before the final pass; false keeps the form open.
    virtual bool ok_checks() { return true; }
    // The title of the request (insert, change, view; delete shows none).
    virtual std::string title_for(int request) const = 0;
    // Adds the log lines of the save about to run (log()); they are written once it succeeded.
    virtual void log_save() {}
    core::PendingUserLog& log() { return log_; }
    bool save() override;

    // The field bound to a control.
    void put(std::string_view control, const Value& v);
    data::FileManager& file() const { return file_; }

  private:
    bool remove_row();
    data::FileManager& file_;
    const data::Key& key_;
    core::PendingUserLog log_;
};

// Reads the first Systems row into its buffer (a cleared buffer when there is none).
void ReadFirstSystemsRow();

}  // namespace qal::setup
