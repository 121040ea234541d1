#pragma once

namespace postrech {

// The value stack of postrech: bare floats; popping an empty stack yields 0.0.

class stack {
  public:
    struct element {
        float data;
        element* next;
    };
    // The design gives the record a second name; the code says element.
    using knoten = element;

  private:
    element* root = nullptr;

  public:
    [[nodiscard]] int empty() const { return root == nullptr ? 1 : 0; }
    stack() = default;
    ~stack();
    stack(const stack&) = delete;
    stack& operator=(const stack&) = delete;

    // A failed allocation is reported; the value is dropped.
    void push(float d);
    float pop();

    // Calls f(data) for every element from the bottom to the top: the order
    // in which --schritte shows the stack.
    template <class F>
    void von_unten(F&& f) const {
        von(root, f);
    }

  private:
    template <class F>
    static void von(const element* k, F& f) {
        if (k == nullptr) return;
        von(k->next, f);
        f(k->data);
    }
};

}  // namespace postrech
