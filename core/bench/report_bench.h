#pragma once
// What a module's PDF benchmark sets beside the raw cairo anchor compiled into its binary: the
// characters its pages draw, and raw cairo's seconds a page and characters a second drawing pages
// of the same density (a light page is quick to draw; a page alone flatters it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace qal::core {

// The characters the page files draw, blanks aside.
long characters_drawn(const std::vector<std::string>& page_files);
// Counters of a run that drew `pages` pages holding `characters` characters in `seconds`: chars/s,
// x_raw_cairo_page (its seconds a page over raw cairo's at the same characters a page) and
// of_raw_cairo_chars (its characters a second over raw cairo's; the goal is at least 0.5).
void put_raw_cairo_counters(benchmark::State& state, long pages, long characters, double seconds);
// Raw cairo's seconds drawing that many pages of about the characters a page into a PDF, its
// fonts loaded before the timing.
double raw_cairo_seconds(int pages, long characters_per_page);

}  // namespace qal::core
