// SDL looks for the desktop's message bus when it starts, and that library does not free all that the search takes.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
