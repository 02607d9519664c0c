// Linked into every sanitized program. The graphics and sound drivers keep memory until the process
// ends; a leak is passed over only if it was allocated inside one of them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:libopenal.so\n"
           "leak:libasound.so\n"
           "leak:libpulse\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
