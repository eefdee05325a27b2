#pragma once
// Two stations of one server company: the company's own folder (station A), and a folder of
// station B's own whose settings name the same schema, the way a second station is set up.
#include <string>

#include "testing/temp_folder.h"

namespace qal::testing {

class ServerStations {
  public:
    // Writes station B's settings naming station A's server schema (asserts on failure).
    void set_up(const std::string& station_a);
    bool is_set_up() const { return !a_.empty(); }
    std::string a() const { return a_; }
    std::string b() const { return b_.path().string(); }
    void at_a() const { at(a_); }
    void at_b() const { at(b()); }
    // Signs this thread in at a station's folder, as the host does.
    static void at(const std::string& folder);

  private:
    std::string a_;
    TempFolder b_;
};

}  // namespace qal::testing
