#include "core/SsnText.h"

#include <cstdint>

namespace qal::core {
namespace {

constexpr std::int64_t kLargest = 999'999'999;
constexpr const char* kAppliedFor = "Applied For";

std::string nine(std::int64_t ssn) {
    std::string digits(9, '0');
    auto n = static_cast<std::uint64_t>(IsSsn(ssn) ? ssn : 0);
    for (std::size_t i = digits.size(); i-- > 0 && n != 0; n /= 10)
        digits[i] = static_cast<char>('0' + n % 10);
    return digits;
}

}  // namespace

bool IsSsn(std::int64_t ssn) {
    return ssn > 0 && ssn <= kLargest;
}

std::string SsnDigits(std::int64_t ssn, NoSsn none) {
    if (!IsSsn(ssn) && none != NoSsn::Zeros) return none == NoSsn::AppliedFor ? kAppliedFor : "";
    return nine(ssn);
}

std::string SsnFormatted(std::int64_t ssn, NoSsn none) {
    if (!IsSsn(ssn) && none != NoSsn::Zeros) return none == NoSsn::AppliedFor ? kAppliedFor : "";
    std::string d = nine(ssn);
    d.insert(5, 1, '-');
    d.insert(3, 1, '-');
    return d;
}

std::string SsnMasked(std::int64_t ssn, std::string_view mask, NoSsn none) {
    if (!IsSsn(ssn) && none != NoSsn::Zeros) return none == NoSsn::AppliedFor ? kAppliedFor : "";
    return std::string(mask) + nine(ssn).substr(5);
}

std::string SsnText(std::int64_t ssn, SsnShown shown, NoSsn none, std::string_view mask) {
    switch (shown) {
        case SsnShown::Full:
            return SsnFormatted(ssn, none);
        case SsnShown::LastFour:
            return SsnMasked(ssn, mask, none);
        case SsnShown::None:
            break;
    }
    return {};
}

}  // namespace qal::core
