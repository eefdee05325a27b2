#pragma once
// A form's primary record over a data file's manager: the thread's record buffer, written with
// the silent Try... calls so the form gives the standard messages once.
//
//   FileRecord employee(Access_PREmp());
//   UpdateForm form("UpdatePREmp", employee);   // or UpdateForm form("UpdatePREmp", Access_PREmp())
#include <string>
#include <vector>

#include "platform/framework/binding.h"
#include "platform/framework/form_record.h"

namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data

namespace qal::framework {

// What a fetch met: a failed read (a lost connection, a damaged row) is not the absence of the row.
struct Fetched {
    enum What { Found, NoSuchRow, ReadFailed } what = NoSuchRow;
    explicit operator bool() const { return what == Found; }
};

class FileRecord final : public FormRecord {
  public:
    explicit FileRecord(data::FileManager& file);
    data::FileManager& file() const { return file_; }
    // Reads the first row of the key whose components equal the buffer's. A failed read is told
    // once, as a list tells it.
    Fetched fetch(const data::Key& key);

    std::string name() const override;
    std::vector<std::string> field_names() const override;  // "PRE:LastName", "PRE:Rates[2]"
    std::optional<Value> get(std::string_view field) const override;
    bool set(std::string_view field, const Value& v) override;
    bool holds(std::string_view field, const Value& v) const override;
    bool holds_whole(std::string_view field, const Value& v) const override;
    std::size_t text_bytes(std::string_view field) const override;
    void prime() override;
    SaveOutcome insert() override;
    SaveOutcome update() override;
    SaveOutcome remove() override;

  private:
    data::FileManager& file_;
};

// A variable that stands for a field of a file until it is written there: an entry bound to it
// refuses what the field cannot hold.
std::unique_ptr<Binding> bind_for_field(Decimal& v, data::FileManager& file, std::string field);

// The outcome of the last file operation of the thread, for the form's messages.
SaveOutcome last_save_outcome();

// Whether the thread's last read failed, as against finding no row.
bool last_read_failed();
// Tells the thread's last failed read of file: a lost connection as lost_text (the engine's words
// go to the support log), anything else as the standard file error.
void tell_read_failure(const std::string& file, const char* lost_text);

// What a form says when its record could not be read for a lost connection to the database server.
inline constexpr const char* kRecordConnectionLostText =
    "The connection to the database server was lost; the record could not be read. Try again when the "
    "server is back.";

}  // namespace qal::framework
