/* The floor for the benchmark: a static C program that writes one line. */
#include <stdio.h>

int main(void) {
    fputs("Ergebnis der Berechnung von 598+46**7+* :2075\n", stdout);
    return 0;
}
