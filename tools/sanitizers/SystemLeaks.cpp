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

/// At exit the leak checker walks the dynamic thread-local blocks that it saw handed out, and can crash on one that is
/// gone by then (seen with the graphics driver loaded). None of them holds anything of ours, so that walk is left out;
/// the stacks and the static thread-local blocks are still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
