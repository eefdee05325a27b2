#pragma once
// The stored files of attachments (Images rows): kept beside the company database, in the
// folder "Attachments" of the company data folder, one file per row named by its record id
// ("00000012"). A file is stored complete or not at all and never replaces the one before
// until the new one is whole. Removing a row's file only sets it aside ("Attachments/Removed"):
// it goes for good once its row is gone, so a delete that fails after it keeps the file.
//
// A server company's stations each have a folder of their own: its contents are kept on the
// server instead (data/file_bodies.h, "Attachments/00000012", set aside as
// "Attachments/Removed/00000012"), inside the caller's transaction when one is open, so every
// station reads the same. A content a station's folder holds from before is taken onto the
// server the first time that station reads it.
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

inline constexpr const char* kAttachmentBodies = "Attachments/";

// Whether the contents are kept on the company's server (a server company) rather than in the
// folder.
bool AttachmentsOnServer();
std::string AttachmentFolder();
// The stored file of a record id in this station's folder, "" when it has none (also when only
// set aside).
std::string StoredAttachment(std::uint32_t record);
// Where a content that is on file but could not be had was looked for, for a message:
// "not in this station's company folder|FOLDER" (a server company: neither on its server nor ...).
std::string MissingAttachmentPlace();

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
