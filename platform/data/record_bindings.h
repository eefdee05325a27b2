#pragma once
// Names for expressions: "PRE:LastName" reads the field of the calling thread's record buffer
// of that prefix, "GLO:PRINTPREVIEW" or "UserID" a global; anything else goes to an optional
// further set of bindings (a procedure's locals such as "LOC:State").
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/expression.h"

namespace qal::data {

class FileManager;
struct FieldDef;

class RecordBindings final : public Bindings {
  public:
    explicit RecordBindings(const Bindings* more = nullptr) : more_(more) {}
    std::optional<Value> lookup(std::string_view name) const override;

  private:
    const Bindings* more_;
};

// RecordBindings for one expression evaluated over many rows (a view's filter): the names that
// are fields of the given files' buffers are found once, so each row reads them in place instead
// of looking file and field up by name. A name resolves only to the file RecordBindings would
// give it (the first of the thread's files of that prefix), and a plain name that names no
// global goes straight to the further bindings; every other name is asked of RecordBindings as
// before. The files outlive the bindings.
class ExpressionBindings final : public Bindings {
  public:
    ExpressionBindings(const Expression& expression, std::span<FileManager* const> files,
                       const Bindings* more = nullptr);
    std::optional<Value> lookup(std::string_view name) const override;

  private:
    struct Field {
        std::string name;  // as the expression asks for it
        const FileManager* file;
        const FieldDef* field;
        int element;
    };
    std::vector<Field> fields_;
    std::vector<std::string> further_;  // plain names no global has
    const Bindings* more_;
    RecordBindings rest_;
};

}  // namespace qal::data
