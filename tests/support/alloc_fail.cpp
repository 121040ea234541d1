#include "alloc_fail.h"

#include <cstdlib>
#include <new>

namespace {
long zaehler = 0;
long ziel = 0;

void* hole(std::size_t n) {
    ++zaehler;
    if (ziel != 0 && zaehler == ziel) return nullptr;
    return std::malloc(n == 0 ? 1 : n);
}
}  // namespace

namespace testalloc {
void scheitere_bei(long n) {
    zaehler = 0;
    ziel = n;
}
long gezaehlt() {
    return zaehler;
}
}  // namespace testalloc

// Every form is replaced, so that new and delete stay one matching pair.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return hole(n);
}
// The programs allocate only through the nothrow form; the rest of the test
// binary is neither counted nor failed.
void* operator new(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) std::abort();
    return p;
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
