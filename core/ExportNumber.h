#pragma once
// The number cells of export rows. A cell has no box to fit, so a figure its field's picture cannot
// hold is shown in the same picture made as wide as it needs, never as "###": a year's totals must
// reach the spreadsheet whole. A figure that fits reads exactly as the printed field shows it, trimmed.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::core {

std::string export_number(const Decimal& v, std::string_view picture);
// A REAL field, rounded to the picture's places as the field shows it.
std::string export_number(double v, std::string_view picture);
// Whole numbers: counts and ids.
std::string export_integer(std::int64_t v, std::string_view picture);
template <std::integral T>
std::string export_number(T v, std::string_view picture) {
    return export_integer(static_cast<std::int64_t>(v), picture);
}

}  // namespace qal::core
