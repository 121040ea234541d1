#include "verfolgung.h"

#include <cstdlib>
#include <new>

// Every block carries a header in front of it; the header of a block
// allocated during a run is linked into one list. Only the fuzzing thread
// records (libFuzzer allocates through the same operators outside a run).

namespace {

struct alignas(alignof(std::max_align_t)) kopf {
    kopf* vor;
    kopf* nach;
    void* roh;  // what malloc or aligned_alloc returned: the block to free
    bool verfolgt;
};

kopf liste{&liste, &liste, nullptr, false};
thread_local bool aktiv = false;

void einhaengen(kopf* k) {
    k->vor = &liste;
    k->nach = liste.nach;
    liste.nach->vor = k;
    liste.nach = k;
}

void aushaengen(kopf* k) {
    k->vor->nach = k->nach;
    k->nach->vor = k->vor;
}

// The header sits directly before the block; roh is at least offset bytes
// before the block, and offset keeps the block aligned to al.
void* anlegen(std::size_t n, std::size_t al) noexcept {
    std::size_t offset = sizeof(kopf);
    void* roh;
    if (al <= alignof(std::max_align_t)) {
        roh = std::malloc(offset + n);
    } else {
        offset = (sizeof(kopf) + al - 1) / al * al;
        roh = std::aligned_alloc(al, (offset + n + al - 1) / al * al);
    }
    if (roh == nullptr) return nullptr;
    auto* block = static_cast<char*>(roh) + offset;
    kopf* k = reinterpret_cast<kopf*>(block) - 1;
    k->roh = roh;
    k->verfolgt = aktiv;
    if (aktiv) einhaengen(k);
    return block;
}

void freigeben(void* p) noexcept {
    if (p == nullptr) return;
    kopf* k = static_cast<kopf*>(p) - 1;
    if (k->verfolgt) aushaengen(k);
    std::free(k->roh);
}

void* anlegen_oder_werfen(std::size_t n, std::size_t al) {
    void* p = anlegen(n, al);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

std::size_t ausrichtung(std::align_val_t al) {
    return static_cast<std::size_t>(al);
}

}  // namespace

namespace verfolgung {

void beginnen() {
    aktiv = true;
}

std::size_t beenden() {
    aktiv = false;
    std::size_t n = 0;
    while (liste.nach != &liste) {
        kopf* k = liste.nach;
        aushaengen(k);
        std::free(k->roh);
        ++n;
    }
    return n;
}

}  // namespace verfolgung

// All forms, so that no allocation bypasses the header.
void* operator new(std::size_t n) {
    return anlegen_oder_werfen(n, 0);
}
void* operator new[](std::size_t n) {
    return anlegen_oder_werfen(n, 0);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return anlegen(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return anlegen(n, 0);
}
void* operator new(std::size_t n, std::align_val_t al) {
    return anlegen_oder_werfen(n, ausrichtung(al));
}
void* operator new[](std::size_t n, std::align_val_t al) {
    return anlegen_oder_werfen(n, ausrichtung(al));
}
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return anlegen(n, ausrichtung(al));
}
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return anlegen(n, ausrichtung(al));
}

void operator delete(void* p) noexcept {
    freigeben(p);
}
void operator delete[](void* p) noexcept {
    freigeben(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    freigeben(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    freigeben(p);
}
void operator delete(void* p, std::size_t) noexcept {
    freigeben(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    freigeben(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    freigeben(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    freigeben(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    freigeben(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    freigeben(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    freigeben(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    freigeben(p);
}
