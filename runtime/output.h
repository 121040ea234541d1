#pragma once
// Program output. All texts go to one stream, standard output by default;
// tests and the fuzz targets point it elsewhere.
#include <cstdio>
#include <string_view>

namespace rt {

void put(std::string_view text);

// Writes v in the default float format. A NaN reaching the output is the
// "Domain" fault (it never returns then).
void put_float(float v);

FILE* output();
// Returns the stream used before.
FILE* set_output(FILE* f);

}  // namespace rt
