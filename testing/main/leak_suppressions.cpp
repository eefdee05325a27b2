// Linked into every test program: the font and drawing libraries keep process-wide caches until
// exit, by design, and the leak checker should not count them.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libharfbuzz\n";
}
