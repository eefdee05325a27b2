#pragma once
// The stored files of attachments (Images rows): kept beside the company database, in the
// folder "Attachments" of the company data folder, one file per row named by its record id
// ("00000012.pdf"). A file is stored complete or not at all and never replaces the one before
// until the new one is whole. Removing a row's file only sets it aside ("Attachments/Removed"):
// it goes for good once its row is gone, so a delete that fails after it keeps the file.
//
// The suite's procedures over the row in the Images buffer:
//   STOREIMAGEFILE    stores the file the row names (IMG:FILENAME) as its content
//   EXTRACTIMAGEFILE  writes the content to a working copy; its path in PDFFILENAME ("" when none)
//   REMOVEIMAGEFILE   removes the content
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qal::siblings {

std::string AttachmentFolder();
// The stored file of a record id, "" when it has none (also when only set aside).
std::string StoredAttachment(std::uint32_t record);

// A new content prepared beside the stored one; Commit makes it the row's content, and a stage
// never committed leaves nothing behind.
class AttachmentStage {
  public:
    AttachmentStage() = default;
    AttachmentStage(const AttachmentStage&) = delete;
    AttachmentStage& operator=(const AttachmentStage&) = delete;
    ~AttachmentStage();
    // Copies source whole; false (with a message) when it cannot be read or written.
    bool Prepare(std::string_view source);
    // Becomes the content of that record id, replacing any earlier one; false with a message.
    bool Commit(std::uint32_t record);
    bool ready() const { return staged_.has_value(); }

  private:
    std::optional<std::string> staged_;  // the content, read whole
    std::string extension_;
};

// The row's content: STOREIMAGEFILE's work, for callers in C++.
bool StoreAttachment(std::uint32_t record, std::string_view source);
// A working copy of the content in this user's private temporary folder; "" when the row has none.
std::string ExtractAttachment(std::uint32_t record, std::string_view file_name);
// Sets the content aside; it goes once the row has gone.
void RemoveAttachment(std::uint32_t record);
// Deletes set-aside contents whose rows are gone.
void SweepRemovedAttachments();

void register_attachment_store();

}  // namespace qal::siblings
