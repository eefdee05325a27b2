#include "employees/EmployeeRemoval.h"

#include "core/FailureMessage.h"
#include "core/OwnedRows.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/relation_manager.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

// The relations whose rows go with the employee.
template <typename F>
void each_cascade(F&& f) {
    for (const data::RelationDef& d : data::declared_relations())
        if (d.parent == &PREmp_file && d.on_delete == data::Rule::Cascade && d.child->access) f(d);
}

}  // namespace

bool RemoveEmployeeRows(std::uint32_t employee, std::vector<std::string>& failures) {
    if (employee == 0) return true;
    const std::size_t before = failures.size();
    each_cascade([&](const data::RelationDef& d) {
        data::FileManager& child = d.child->access();
        std::vector<std::int64_t> rows;
        {
            data::View view(child);
            view.Order(data::Key{d.child, d.child_key});
            view.Range({Value(static_cast<long long>(employee))});
            if (view.Open() != data::Level::Benign) return;
            while (view.Next() == data::Level::Benign) rows.push_back(child.Position());
        }
        for (const auto row : rows)
            if (child.Reget(row) == data::Level::Benign &&
                data::relate(child).Delete() != data::Level::Benign)
                failures.push_back(clip(data::error()) + " Deleting " + child.name());
    });
    (void)core::RemoveOwnedRows(core::kEmployeeOwner, employee, failures);
    return failures.size() == before;
}

bool RemoveRowsOfNoEmployee(std::uint32_t employee, const std::string& procedure) {
    if (employee == 0) return true;
    const PREmpRecord keep = PRE;
    PRE = PREmpRecord{};
    PRE.EmployeeID = employee;
    const bool on_file = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    PRE = keep;
    if (on_file) return true;  // another employee's rows
    std::vector<std::string> failures;
    {
        // the transaction is the database's: the children's files go through it too
        data::UnitOfWork work({&Access_PREmp(), &Access_Notes(), &Access_Images()});
        if (!work) return false;
        if (RemoveEmployeeRows(employee, failures) && work.Commit() != data::Level::Benign)
            failures.push_back(clip(data::error()) + " Removing PREmp");
    }
    PRE = keep;
    for (const auto& f : failures) core::ShowFailure(f, procedure);
    return failures.empty();
}

}  // namespace qal::employees
