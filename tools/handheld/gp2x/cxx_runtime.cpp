// The few pieces of the C++ library that its headers leave to a compiled runtime, for the handheld's
// program: built without exceptions, type information or threads, so allocation failure and the
// library's own checks end the program with a line on stderr.
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <time.h>

void *operator new(std::size_t size)
{
    void *p = std::malloc(size ? size : 1);
    if (!p) {
        std::fputs("tolvanda: out of memory\n", stderr);
        std::abort();
    }
    return p;
}
void *operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

extern "C" {
// The address static objects' destructors are registered under; a static program is one module.
void *__dso_handle = &__dso_handle;

void __cxa_pure_virtual(void)
{
    std::fputs("tolvanda: pure virtual function called\n", stderr);
    std::abort();
}
}

namespace std {
inline namespace __1 {
void __libcpp_verbose_abort(const char *format, ...)
{
    va_list list;
    va_start(list, format);
    std::vfprintf(stderr, format, list);
    va_end(list);
    std::fputc('\n', stderr);
    std::abort();
}

// The headers declare these but leave their code to the library.
template class basic_string<char>;
template string operator+<char, char_traits<char>, allocator<char>>(const char *, const string &);

string to_string(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
string to_string(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}
string to_string(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}
string to_string(unsigned long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lu", value);
    return text;
}
string to_string(long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}
string to_string(unsigned long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%llu", value);
    return text;
}

// Both clocks read the C library's, which on Linux 2.4 answers every clock from gettimeofday.
static long long nanoseconds_of(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}
chrono::system_clock::time_point chrono::system_clock::now() noexcept
{
    return time_point(duration_cast<duration>(nanoseconds(nanoseconds_of(CLOCK_REALTIME))));
}
chrono::steady_clock::time_point chrono::steady_clock::now() noexcept
{
    return time_point(nanoseconds(nanoseconds_of(CLOCK_MONOTONIC)));
}
}  // namespace __1
}  // namespace std
