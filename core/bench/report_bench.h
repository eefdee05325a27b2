#pragma once
// What a module's PDF benchmark sets beside the raw cairo anchor compiled into its binary: the
// characters its pages draw, and raw cairo's seconds a page and characters a second drawing pages
// of the same density (a light page is quick to draw; a page alone flatters it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace qal::core {

// The pages of a PDF (-1 when it cannot be read), counted in the file as cairo writes each page's
// object, a piece at a time: a large PDF is never held whole.
int pdf_pages(const std::string& pdf);
// The characters the page files draw, blanks aside.
long characters_drawn(const std::vector<std::string>& page_files);
// Counters of a run that drew `pages` pages holding `characters` characters in `seconds`: chars/s,
// x_raw_cairo_page (its seconds a page over raw cairo's at the same characters a page) and
// of_raw_cairo_chars (its characters a second over raw cairo's; the goal is at least 0.5).
void put_raw_cairo_counters(benchmark::State& state, long pages, long characters, double seconds);
// Raw cairo's seconds drawing that many pages of about the characters a page into a PDF, its
// fonts loaded before the timing.
double raw_cairo_seconds(int pages, long characters_per_page);
// Raw cairo's seconds drawing `characters` characters at the density of a run of `pages` pages:
// one round of at most `most_pages` such pages, its fonts loaded first, scaled to the characters.
// The round to set beside each of the product's when they alternate.
double raw_cairo_seconds_for(long characters, int pages, int most_pages = 1000);
// After run_paired with ratio "x_raw_cairo" (the product's seconds over raw cairo's for the same
// characters): the characters a second over raw cairo's, median and range (the goal: 0.8 or more).
void put_of_raw_cairo_chars(benchmark::State& state);

}  // namespace qal::core
