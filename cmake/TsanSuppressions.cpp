// Built into every test and program of a thread-sanitizer build, and only there.
//
// Mesa's software GL driver (llvmpipe, in swrast_dri.so) is not instrumented. Its rendering threads
// signal a fence under the fence's lock, while the thread that waits may see the fence signalled
// without taking that lock and destroy it while the rendering thread is still leaving it: the
// sanitizer reports that inside the driver's own code, which this project cannot change. Only
// reports with a frame in the driver are suppressed; every other report still fails the build's
// tests.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}
