#pragma once
// Names for expressions: "PRE:LastName" reads the field of the calling thread's record buffer
// of that prefix, "GLO:PRINTPREVIEW" or "UserID" a global; anything else goes to an optional
// further set of bindings (a procedure's locals such as "LOC:State").
#include <optional>
#include <string_view>

#include "platform/runtime/expression.h"

namespace qal::data {

class RecordBindings final : public Bindings {
  public:
    explicit RecordBindings(const Bindings* more = nullptr) : more_(more) {}
    std::optional<Value> lookup(std::string_view name) const override;

  private:
    const Bindings* more_;
};

}  // namespace qal::data
