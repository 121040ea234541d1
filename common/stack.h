#pragma once
// The tagged linked stack of infrech, funkrech and direktrech. Each element
// carries a float value and a tag whose meaning belongs to the program; the
// only tag the stack makes itself is the empty-stack tag that pop reports,
// which each program fixes when it is built (its template argument).
#include <cstdint>
#include <new>

#include "common/texte.h"
#include "runtime/ausgabe.h"

namespace common {

template <int leer_tag>
class stack {
  public:
    struct element {
        float data;
        std::int16_t typ;
        element* next;
    };
    // The design gives the record a second name; the code says element.
    using knoten = element;

  private:
    element* root = nullptr;

  public:
    stack() = default;
    ~stack() {
        float f;
        int t;
        while (!empty())
            pop(&f, &t);
    }
    stack(const stack&) = delete;
    stack& operator=(const stack&) = delete;

    // A failed allocation is reported and the stack stays as it was.
    void push(float d, int t) {
        element* k = new (std::nothrow) element{d, static_cast<std::int16_t>(t), root};
        if (k == nullptr) {
            rt::schreibe(texte::speicher);
            return;
        }
        root = k;
    }

    // On an empty stack only *t is written: the empty-stack tag.
    void pop(float* d, int* t) {
        if (empty()) {
            *t = leer_tag;
            return;
        }
        element* k = root;
        *d = k->data;
        *t = k->typ;
        root = k->next;
        delete k;
    }

    [[nodiscard]] int empty() const { return root == nullptr ? 1 : 0; }

    // The tag of the top element, by popping it and pushing it again. On an
    // empty stack the element pushed carries the empty-stack tag and 0.0.
    int last_ot() {
        float f = 0.0f;
        int t;
        pop(&f, &t);
        push(f, t);
        return t;
    }

    // Calls f(data, typ) for every element from the bottom to the top: the
    // order in which --schritte shows a stack.
    template <class F>
    void von_unten(F&& f) const {
        von(root, f);
    }

  private:
    template <class F>
    static void von(const element* k, F& f) {
        if (k == nullptr) return;
        von(k->next, f);
        f(k->data, static_cast<int>(k->typ));
    }
};

}  // namespace common
