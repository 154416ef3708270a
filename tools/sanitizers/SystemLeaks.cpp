// Linked, in sanitizer builds, into every program that uses the platform. It keeps what the system's libraries hold
// for the life of the process out of the leak reports, and nothing of ours.

/// Unloading a graphics driver would turn what its globals point to into leaks with no name to suppress them by.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
