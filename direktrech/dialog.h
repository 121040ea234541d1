#pragma once
// One dialogue of direktrech: heading, prompt, one line, result or message.

namespace direktrech {

// Always 0, also after an error message: the program's exit status.
int dialog();

}  // namespace direktrech
