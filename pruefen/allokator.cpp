#include "pruefen/allokator.h"

#include <cstdint>
#include <cstdlib>
#include <new>

// Every block carries a header in front of it; the header of a block
// allocated while recording is linked into one list. Only the thread that
// began recording records: a test framework or libFuzzer may allocate
// through the same operators on other threads at the same time.

namespace {

struct alignas(alignof(std::max_align_t)) vorspann {
    vorspann* vor;
    vorspann* nach;
    void* roh;  // what malloc returned: the block to free
    bool verfolgt;
};

vorspann liste{&liste, &liste, nullptr, false};
thread_local bool verfolgen = false;

long gezaehlt = 0;
long scheitern = 0;

void einhaengen(vorspann* k) {
    k->vor = &liste;
    k->nach = liste.nach;
    liste.nach->vor = k;
    liste.nach = k;
}

void aushaengen(vorspann* k) {
    k->vor->nach = k->nach;
    k->nach->vor = k->vor;
}

// The header sits directly before the block. A block aligned beyond what
// malloc guarantees gets al bytes more, to move it up to its alignment
// (aligned_alloc is missing from the Windows C library).
void* anlegen(std::size_t n, std::size_t al) noexcept {
    std::size_t zugabe = al > alignof(std::max_align_t) ? al : 0;
    void* roh = std::malloc(sizeof(vorspann) + n + zugabe);
    if (roh == nullptr) return nullptr;
    auto adresse = reinterpret_cast<std::uintptr_t>(roh) + sizeof(vorspann);
    if (zugabe != 0) adresse = (adresse + al - 1) / al * al;
    auto* block = reinterpret_cast<void*>(adresse);
    vorspann* k = static_cast<vorspann*>(block) - 1;
    k->roh = roh;
    k->verfolgt = verfolgen;
    if (verfolgen) einhaengen(k);
    return block;
}

// The programs' form: counted, and the chosen one fails.
void* anlegen_gezaehlt(std::size_t n, std::size_t al) noexcept {
    ++gezaehlt;
    if (scheitern != 0 && gezaehlt == scheitern) return nullptr;
    return anlegen(n, al);
}

void* anlegen_oder_werfen(std::size_t n, std::size_t al) {
    void* p = anlegen(n, al);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void freigeben(void* p) noexcept {
    if (p == nullptr) return;
    vorspann* k = static_cast<vorspann*>(p) - 1;
    if (k->verfolgt) aushaengen(k);
    std::free(k->roh);
}

std::size_t ausrichtung(std::align_val_t al) {
    return static_cast<std::size_t>(al);
}

}  // namespace

namespace pruefen {

void scheitere_bei(long n) {
    gezaehlt = 0;
    scheitern = n;
}

long allokationen() {
    return gezaehlt;
}

void verfolgung_beginnen() {
    verfolgen = true;
}

std::size_t verfolgung_beenden() {
    verfolgen = false;
    std::size_t n = 0;
    while (liste.nach != &liste) {
        vorspann* k = liste.nach;
        aushaengen(k);
        std::free(k->roh);
        ++n;
    }
    return n;
}

}  // namespace pruefen

// All forms, so that no allocation bypasses the header and new and delete
// stay one matching pair.
void* operator new(std::size_t n) {
    return anlegen_oder_werfen(n, 0);
}
void* operator new[](std::size_t n) {
    return anlegen_oder_werfen(n, 0);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return anlegen_gezaehlt(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return anlegen_gezaehlt(n, 0);
}
void* operator new(std::size_t n, std::align_val_t al) {
    return anlegen_oder_werfen(n, ausrichtung(al));
}
void* operator new[](std::size_t n, std::align_val_t al) {
    return anlegen_oder_werfen(n, ausrichtung(al));
}
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return anlegen_gezaehlt(n, ausrichtung(al));
}
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return anlegen_gezaehlt(n, ausrichtung(al));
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
