// fontconfig keeps a few allocations of its own until the process ends
// (Qt never calls FcFini); they are not ours, so the leak checker skips them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
