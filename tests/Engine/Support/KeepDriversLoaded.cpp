// The graphics driver keeps tables for the life of the process. Once it is unloaded nothing points
// to them, and the leak checker reports them. So under the sanitizers no library is unloaded.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) { return 0; }
#endif
