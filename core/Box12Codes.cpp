#include "core/Box12Codes.h"

#include <array>
#include <string>

namespace qal::core {

const Box12Code* FindBox12Code(std::string_view code) {
    for (const Box12Code& c : kBox12Codes)
        if (c.code == code) return &c;
    return nullptr;
}

std::optional<std::size_t> Box12FileField(std::string_view code, int year) {
    const Box12Code* c = FindBox12Code(code);
    if (!c || c->record == Efw2Record::None || c->record == Efw2Record::NotTaken || c->employee_from == 0)
        return std::nullopt;
    if (year != 0 && year < c->file_from) return std::nullopt;
    for (std::size_t i = 0; i < kBox12CodeCount; ++i)
        if (kBox12Codes[i].record == c->record && kBox12Codes[i].employee_from == c->employee_from) return i;
    return std::nullopt;
}

bool Box12WithoutFileField(std::string_view code, int year) {
    const Box12Code* c = FindBox12Code(code);
    if (c && c->record == Efw2Record::NotTaken) return false;
    return !Box12FileField(code, year);
}

std::string_view Box12ListEntry(std::size_t row) {
    static const std::array<std::string, kBox12CodeCount> entries = [] {
        std::array<std::string, kBox12CodeCount> out;
        for (std::size_t i = 0; i < kBox12CodeCount; ++i) {
            const Box12Code& c = kBox12Codes[i];
            out[i] = std::string(c.code);
            if (!c.label.empty()) out[i] += std::string(3 - c.code.size(), ' ') + std::string(c.label);
        }
        return out;
    }();
    return entries[row];
}

}  // namespace qal::core
