#include "employees/EmployeeRows.h"

namespace qal::employees {

KeptRecord::KeptRecord(data::FileManager& file) : file_(file), image_(file.file()), row_(file.Position()) {
    file_.file().ops.copy(image_.get(), file_.buffer());
}

KeptRecord::~KeptRecord() {
    if (row_ != 0) {
        (void)file_.Reget(row_);
    } else {
        file_.SetCurrentRow(0);
    }
    file_.file().ops.copy(file_.buffer(), image_.get());
}

std::unique_ptr<framework::Binding> bind_buffer_field(data::FileManager& file, std::string field) {
    return framework::bind([&file, field] { return file.Get(field).value_or(Value()); },
                           [&file, field](const Value& v) { (void)file.Put(field, v); });
}

}  // namespace qal::employees
