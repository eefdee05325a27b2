#pragma once
// The primary record of a form: its buffer, read and written by field name, and the writes a
// form makes. The data layer's file managers and in-memory tables both provide it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace qal::framework {

enum class SaveResult { Ok, Duplicate, ChangedByOther, NotFound, Error };

struct SaveOutcome {
    SaveResult result = SaveResult::Ok;
    std::string detail;  // the key of a duplicate, or the file system's error text
    bool ok() const { return result == SaveResult::Ok; }
};

class FormRecord {
  public:
    using Image = std::vector<Value>;

    virtual ~FormRecord() = default;
    virtual std::string name() const = 0;  // the data file's name, for messages
    virtual std::vector<std::string> field_names() const = 0;
    virtual std::optional<Value> get(std::string_view field) const = 0;
    virtual bool set(std::string_view field, const Value& v) = 0;
    // Whether the field can hold the value (a number within its digits and range).
    virtual bool holds(std::string_view field, const Value& v) const {
        (void)field;
        (void)v;
        return true;
    }
    // Whether the field holds the text as typed, not cut to its width.
    virtual bool holds_whole(std::string_view field, const Value& v) const {
        (void)field;
        (void)v;
        return true;
    }
    // The bytes of UTF-8 text the field holds at most; 0 for a field of any length or no text.
    virtual std::size_t text_bytes(std::string_view field) const {
        (void)field;
        return 0;
    }
    // Clears the buffer to the file's defaults for an insert (numbering included).
    virtual void prime() = 0;
    virtual SaveOutcome insert() = 0;
    virtual SaveOutcome update() = 0;
    virtual SaveOutcome remove() = 0;
    // Gives back what prime() reserved when the insert is abandoned.
    virtual void cancel_insert() {}

    virtual Image snapshot() const;
    virtual void restore(const Image& image);
    bool same_as(const Image& image) const;
};

}  // namespace qal::framework
