#include "setup/CraftCodeList.h"

#include <cctype>

#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace framework;

std::string CapitaliseWords(std::string text) {
    bool start = true;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (start && std::isalpha(u)) c = static_cast<char>(std::toupper(u));
        start = std::isspace(u) != 0;
    }
    return text;
}

CraftCodeList::CraftCodeList(const CraftCodeListSpec& spec, data::FileManager& file, const data::Key& key,
                             std::span<const SetupColumn> columns, std::vector<EipColumn> cells,
                             bool capitalise_description)
    : SetupList(spec.procedure, spec.label, spec.title, file, key, columns, Locator::Incremental),
      record_(file),
      capitalise_(capitalise_description) {
    eip_ = std::make_unique<EditInPlace>(list(), record_, std::move(cells));
    control(EditInPlace::control_name(1)).upper = true;
    read_only = ReadOnlyFlag::Payroll;
    read_only_refuses_change = true;
    right = spec.right;
    right_text =
        std::string("Your user access level is insufficient to make changes to the ") + spec.dictionary + ".";
    set_help("?HELP", spec.help);
    send_to_name = spec.send_to;
}

int CraftCodeList::take_event() {
    const auto& e = current();
    if (capitalise_ && e.event == event::Accepted &&
        e.field == window_.number(EditInPlace::control_name(2))) {
        auto& c = window_.control(e.field);
        if (auto* b = c.binding()) {
            b->set(Value(CapitaliseWords(b->get().as_text())));
            window_.display(e.field);
        }
    }
    return SetupList::take_event();
}

}  // namespace qal::setup
