#include "core/SsnText.h"

#include <cstdio>

namespace qal::core {
namespace {

constexpr std::int64_t kLargest = 999'999'999;
constexpr const char* kAppliedFor = "Applied For";

std::string nine(std::int64_t ssn) {
    char b[16];
    std::snprintf(b, sizeof b, "%09lld", static_cast<long long>(IsSsn(ssn) ? ssn : 0));
    return b;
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
    const std::string d = nine(ssn);
    return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5);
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
