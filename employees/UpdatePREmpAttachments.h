#pragma once
// The employee's attachments as the employee form edits them: files added and attachments
// deleted wait until the form is saved, and are written with the employee in the save's
// transaction; a form cancelled (or a save that fails) leaves the stored attachments as they were.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/AttachmentFiles.h"
#include "platform/data/records/Images.h"

namespace qal::employees {

class UpdatePREmp;

using core::AttachmentType;
using core::TarnockSetupIniFile;
// IMG:CAPTION: the file's name, or "Employee (id) name" when the suite's AttachmentCaption is not "F".
std::string AttachmentCaption(std::string_view path, std::uint32_t employee, std::string_view full_name);

// The files of a drop on the window ("a,b,c").
std::vector<std::string> DroppedFiles(std::string_view drop);

class EmployeeAttachments {
  public:
    // Owner id and record id are given when it is written.
    using Added = ImagesRecord;

    // Adds each file (its row filled now, its content stored with the save); a file that is not
    // there is reported and left out. Answers the number added.
    int add(const std::vector<std::string>& files, std::uint32_t employee, std::string_view full_name);
    // Marks a stored attachment (its Images record id) for deletion, or drops a file added since
    // the form opened (its index among added()).
    void remove_stored(std::uint32_t record);
    void remove_added(std::size_t index);
    bool removed(std::uint32_t record) const;

    const std::vector<Added>& added() const { return added_; }
    const std::vector<std::uint32_t>& deleted() const { return deleted_; }
    bool pending() const { return !added_.empty() || !deleted_.empty(); }
    // Whether the employee will have attachments once saved.
    bool any_after_save(std::uint32_t employee) const;

    // Inside the save's transaction: deletes the marked rows (their contents set aside),
    // inserts the added ones for the employee and stores their contents. False after the
    // failure was shown: the caller rolls back.
    bool write(std::uint32_t employee);
    // After the save committed: set-aside contents of deleted rows go for good.
    void saved();
    // After a failed save: contents stored for rows that were rolled back go again, and the
    // files added wait for the next save.
    void rolled_back();

  private:
    std::vector<Added> added_;
    std::vector<std::uint32_t> deleted_;
    std::vector<std::uint32_t> written_;  // record ids given by the last write
};

// The stored attachments of an employee (Images rows of owner type "PREmp"), by record id.
std::vector<std::uint32_t> StoredAttachments(std::uint32_t employee);

// The Attachments tab's buttons, in the form's accepted handling before the framework's; each
// answers the level that ends the event (Notify) or lets it go on (Benign).
// "Add": the files dropped on the window (after asking), else those chosen in the file dialog.
int InsertAttachments(UpdatePREmp& form, EmployeeAttachments& pending);
// "Delete": the attachment the list left in the Images buffer, after asking.
int DeleteAttachment(UpdatePREmp& form, EmployeeAttachments& pending);
// "Open": the stored attachment in the Images buffer, with the program the system gives it.
int OpenAttachment(UpdatePREmp& form);

}  // namespace qal::employees
