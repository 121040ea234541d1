#pragma once
// The value stack of postrech: bare floats; popping an empty stack yields 0.0.

class stack {
  public:
    struct element {
        float data;
        element* next;
    };
    using knoten = element;

  private:
    knoten* root = nullptr;

  public:
    [[nodiscard]] int empty() const { return root == nullptr ? 1 : 0; }
    stack() = default;
    ~stack();
    stack(const stack&) = delete;
    stack& operator=(const stack&) = delete;

    // A failed allocation is reported; the value is dropped.
    void push(float d);
    float pop();
};
