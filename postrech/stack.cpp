/*
 * Implements a linked stack of floats: push puts a heap element in front of root, pop unlinks and
 * deletes it, and the destructor pops until empty.
 */
#include "postrech/stack.h"

#include <new>

#include "postrech/texte.h"
#include "runtime/ausgabe.h"

namespace postrech {

stack::~stack() {
    while (!empty())
        pop();
}

void stack::push(float d) {
    element* k = new (std::nothrow) element{d, root};
    if (k == nullptr) {
        rt::schreibe(texte::speicher);
        return;
    }
    root = k;
}

float stack::pop() {
    if (empty()) return 0.0f;
    element* k = root;
    float d = k->data;
    root = k->next;
    delete k;
    return d;
}

}  // namespace postrech
