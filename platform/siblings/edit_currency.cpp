// EDITCURRENCY of the shared module: an amount as the company's currency shows it ("Amount"),
// or the picture amount fields take ("Token").
#include <string>

#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

Value edit_currency(std::span<const Value> args) {
    const Decimal amount = args.empty() ? Decimal(0) : args[0].as_decimal();
    const std::string mode = args.size() > 1 ? trimmed(args[1].as_text()) : std::string("Amount");
    const std::string picture = args.size() > 2 ? trimmed(args[2].as_text()) : std::string();
    if (upper(mode) == "TOKEN") return Value(picture);
    return Value(trimmed(format(amount, picture.empty() ? "@n$-15.2" : picture)));
}

}  // namespace

void register_edit_currency() {
    ProcedureTable::instance().add(
        {"EDITCURRENCY", ProcedureKind::Function, "(DECIMAL,STRING,STRING)", &edit_currency});
}

}  // namespace qal::siblings
