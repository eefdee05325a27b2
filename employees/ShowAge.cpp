#include "employees/ShowAge.h"

namespace qal::employees {

std::string AgeText(Day birth, Day on) {
    if (birth == 0 || birth > on) return {};
    int age = year_of(on) - year_of(birth);
    const bool before_birthday =
        month_of(on) < month_of(birth) || (month_of(on) == month_of(birth) && day_of(on) < day_of(birth));
    if (before_birthday) --age;
    return ("(Age: " + std::to_string(age) + ")").substr(0, 10);
}

}  // namespace qal::employees
