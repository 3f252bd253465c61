// Linked into sanitized programs that open a window or a font, so that only our own leaks are reported.

/// These libraries keep a few blocks of their configuration for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

/// Once the graphics driver is unloaded, what its globals held looks leaked and has no name to be suppressed by.
extern "C" int dlclose(void*) {
    return 0;
}
