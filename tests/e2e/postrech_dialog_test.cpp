/*
 * Checks that postrech, given no input, writes its heading and the value 2075 for 598+46**7+*.
 */
#include <gtest/gtest.h>

#include "lauf.h"

TEST(PostrechDialog, WritesHeadingAndValue) {
    testlauf::pruefe({"postrech", "",
                      "\nAuswertung eines algorithmischen Ausdruckes in Postfix-Notation.\n"
                      "Ergebnis der Berechnung von 598+46**7+* :2075\n",
                      "", 0});
}
