#include "reports/compliance/railroad/RailroadModule.h"

#include <memory>
#include <string>

#include "platform/data/globals.h"

namespace qal::reports::compliance::railroad {

namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// Who the state was filled for: a different sign-in never sees it.
std::string signed_in_as() {
    return std::string(COMPANYID.clip()) + '\n' + std::string(UserID.clip()) + '\n' + DATAPATH;
}

struct ThreadRailroad {
    std::unique_ptr<RailroadState> state = std::make_unique<RailroadState>();
    std::string owner = signed_in_as();
};

ThreadRailroad& thread_railroad() {
    thread_local ThreadRailroad t;
    return t;
}

}  // namespace

RailroadState::RailroadState() = default;

RailroadState::~RailroadState() {
    // Overwritten in place (same width) before the memory is given back.
    MODCT1DESIGNEEPIN = "";
}

RailroadState& RailroadModule() {
    ThreadRailroad& t = thread_railroad();
    if (std::string now = signed_in_as(); now != t.owner) {
        t.state = std::make_unique<RailroadState>();
        t.owner = std::move(now);
    }
    return *t.state;
}

void ClearRailroadModule() {
    ThreadRailroad& t = thread_railroad();
    t.state = std::make_unique<RailroadState>();
    t.owner = signed_in_as();
}

int days_in_list(int month) {
    switch (month) {
        case 2:
            return 29;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

const char* month_name(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

}  // namespace qal::reports::compliance::railroad
