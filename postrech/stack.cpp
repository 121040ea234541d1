#include "postrech/stack.h"

#include <new>

#include "runtime/output.h"

namespace postrech {

stack::~stack() {
    while (!empty())
        pop();
}

void stack::push(float d) {
    knoten* k = new (std::nothrow) knoten{d, root};
    if (k == nullptr) {
        rt::put("Speicher reicht nicht.\n");
        return;
    }
    root = k;
}

float stack::pop() {
    if (empty()) return 0.0f;
    knoten* k = root;
    float d = k->data;
    root = k->next;
    delete k;
    return d;
}

}  // namespace postrech
