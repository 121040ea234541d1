// Whole dialogues of funkrech and infrech through the built programs: what
// follows the prompt on standard output, standard error, the exit status.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lauf.h"

namespace {

using testlauf::fall;

const std::string erstes = "Erstes Zeichen muss ein '(' sein !\n";
const std::string klammern = "Anzahl von '(' ungleich Anzahl von ')' !\n";
const std::string anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";
const std::string kein = "Kein g\xFCltiger Ausdruck !\n";
const std::string leer = "Operatoren-Stack leer !\n";
const std::string null_division = "Division durch Null !\nErgebnis fehlerhaft !\nAbbruch.\n";

std::string postfix(std::string_view text) {
    return "Ausdruck in Postfix-Notation        : " + std::string(text) + "\n";
}

std::string ergebnis(std::string_view wert) {
    return std::string(testlauf::ergebnis_label) + std::string(wert) + "\n";
}

std::string berechnet(std::string_view text, std::string_view wert) {
    return postfix(text) + ergebnis(wert);
}

// One dialogue that ends normally: the input line and what follows the prompt.
struct dialog {
    std::string eingabe;
    std::string ausgabe;
};

// One dialogue that ends with a floating-point fault.
struct absturz {
    std::string eingabe;
    std::string_view name;
};

void pruefe(std::string_view programm, const dialog& d) {
    std::string out = testlauf::vorspann() + d.ausgabe;
    testlauf::pruefe(fall{programm, d.eingabe, out, "", 0});
}

void pruefe(std::string_view programm, const absturz& a) {
    // Only what was flushed before the line was read reaches standard output.
    std::string out = testlauf::vorspann();
    std::string err = testlauf::fault(a.name);
    testlauf::pruefe(fall{programm, a.eingabe, out, err, 3});
}

// The longest postfix texts that a line of 99 characters can give. A round of
// the conversion reads the words, then a number, then passes over one more
// character, which writes text only as a ")" that releases an operator. The
// check wants a "(" first, as many ")" as "(", and one operator (+ - * /) for
// each number it counts beyond the first. An operator writes nothing until a
// ")" releases it, and each release costs a ")" and a "(" for one character
// of text (three for a function, whose name costs three more).
//
// infrech: a number and its operator give three characters for two, a digit
// or "." more one for one. (1*1*...*1), 49 numbers, is the most: 148
// characters, the last "*" released by the one ")".
//
// funkrech: "e1" writes [e][1], but the check counts only the "e", as it
// passes over the character after a constant; with its operator that is six
// characters for three. Everything else gives less: "pi" four for two and its
// operator, a second digit starts a number that the check counts. The "(",
// 32 times "e1", their 31 operators and one ")" take 97 characters; the other
// two are a "." after two of the numbers ([1.]), which the check passes over
// too: 195 characters. postfix_groesse holds 297, three for each of the 99.
std::string lange_eingabe() {
    std::string s = "(1";
    for (int i = 0; i < 48; ++i)
        s += "*1";
    return s + ")";
}

std::string langer_text() {
    std::string s;
    for (int i = 0; i < 49; ++i)
        s += "[1]";
    return s + "*";
}

std::string lange_eingabe_funkrech() {
    std::string s = "(";
    for (int i = 0; i < 30; ++i)
        s += "e1+";
    return s + "e1.+e1.)";
}

std::string langer_text_funkrech() {
    std::string s;
    for (int i = 0; i < 30; ++i)
        s += "[e][1]";
    return s + "[e][1.][e][1.]+";
}

const dialog beide[] = {
    {"((2+3)*4)\n", berechnet("[2][3]+[4]*", "20")},
    {"((3!)+1)\n", berechnet("[3]![1]+", "7")},
    {"((1.5+2.25)*4)\n", berechnet("[1.5][2.25]+[4]*", "15")},
    {"(0-2.5)\n", berechnet("[0][2.5]-", "-2.5")},
    {"(10/4)\n", berechnet("[10][4]/", "2.5")},
    {"(1/0)\n", postfix("[1][0]/") + null_division},
    {"(2+3)*4\n", berechnet("[2][3]+[4]", "4")},
    {"(1+2*3)\n", berechnet("[1][2][3]*", "6")},
    {"(1(+)2)\n", leer + berechnet("[1]+[2]", "2")},
    {"2+3\n", erstes + kein},
    {"((2+3)\n", klammern + kein},
    {"(2+)\n", anzahl + kein},
    {"\n", erstes + kein},
    {"", erstes + kein},
    // Every accumulation step is rounded once to single precision.
    {"(0.45*1000000)\n", berechnet("[0.45][1000000]*", "450000.03125")},
    {lange_eingabe() + "\n", berechnet(langer_text(), "1")},
    // Only the first 99 characters are read: the "*4" is never seen.
    {"(2+3)" + std::string(94, ' ') + "*4)\n", berechnet("[2][3]+", "5")},
    {"((2+3)" + std::string(93, ' ') + ")\n", klammern + kein},
};

const dialog nur_funkrech[] = {
    {"(cot(1))\n", leer + berechnet("[1]cot", "0.642093")},
    {"(sin(pi/2))\n", berechnet("[pi][2]/sin", "1")},
    {"((pi/2)sin)\n", berechnet("[pi][2]/sin", "1")},
    {"(sin 1)\n", berechnet("[1]sin", "0.841471")},
    {"(sin pi)\n", berechnet("[pi]sin", "-8.742278e-08")},
    {"(2*pi)\n", berechnet("[2][pi]*", "6.283185")},
    {"(pi)\n", leer + berechnet("[pi]", "3.141593")},
    {"(2*sec)\n", berechnet("[2][e]*", "5.436563")},
    {"(pi*e)\n", berechnet("[pi][e]*", "8.539734")},
    {"(2pi)\n", anzahl + kein},
    // Large arguments, reduced exactly: 10741887 * 2048 lies 2^-29.5 quarter
    // turns from an odd multiple of pi/2, the nearest any float comes.
    {"(cos (10741887*2048))\n", berechnet("[10741887][2048]*cos", "-2.012646e-09")},
    {"(tan (10741887*2048))\n", berechnet("[10741887][2048]*tan", "-4.968584e+08")},
    {"(sin 9000000000000000)\n", berechnet("[9000000000000000]sin", "-0.869945")},
    // The double sine lies exactly halfway between two floats and rounds to
    // the even one; the exact sine rounded once would give -3476132.5.
    {"((sin 9830.3984375)*10000000)\n", berechnet("[9830.3984375]sin[10000000]*", "-3476132.75")},
    // Each step of the literal is rounded once; with the x87 unit, whose
    // double operations round twice, it would be 7.715281.
    {"(4.997+e)\n", berechnet("[4.997][e]+", "7.715282")},
    // Only the last "+" is released: e + 1.
    {lange_eingabe_funkrech() + "\n", berechnet(langer_text_funkrech(), "3.718282")},
};

const dialog nur_infrech[] = {
    {"(cot(1))\n", leer + leer + berechnet("[1]", "1")},
    {"(sin 1)\n", leer + berechnet("[1]", "1")},
    {"(2pi)\n", leer + berechnet("[2]", "2")},
    {"(2*pi)\n", anzahl + kein},
    {"(pi)\n", anzahl + kein},
    {"(2*sec)\n", anzahl + kein},
    {"((pi/2)sin)\n", anzahl + kein},
};

const absturz abstuerze_beide[] = {
    {"(35!)\n", "Overflow"},
    // Far beyond 35 the factorial still overflows, with no int conversion first.
    {"(1" + std::string(30, '0') + "!)\n", "Overflow"},
    {"(" + std::string(40, '1') + ")\n", "Overflow"},
    // 3e38 + 3e38 leaves the float range.
    {"((3" + std::string(38, '0') + "+3" + std::string(38, '0') + ")*1)\n", "Overflow"},
};

const absturz abstuerze_funkrech[] = {
    {"(cot 0)\n", "Divide by 0"},
    // A NaN is the fault where it is written or compared.
    {"(sin 9999999999999999)\n", "Domain"},
    {"(1/(sin 99999999999999999))\n", "Domain"},
    // The factorial converts its argument: a NaN there is the fault too.
    {"((sin 99999999999999999)!)\n", "Domain"},
};

TEST(InfixDialog, AlikeInBothPrograms) {
    for (const dialog& d : beide) {
        pruefe("funkrech", d);
        pruefe("infrech", d);
    }
}

TEST(InfixDialog, FunkrechWithWords) {
    for (const dialog& d : nur_funkrech)
        pruefe("funkrech", d);
}

TEST(InfixDialog, InfrechWithoutWords) {
    for (const dialog& d : nur_infrech)
        pruefe("infrech", d);
}

TEST(InfixDialog, FloatingPointFaultsEndTheProgram) {
    for (const absturz& a : abstuerze_beide) {
        pruefe("funkrech", a);
        pruefe("infrech", a);
    }
    for (const absturz& a : abstuerze_funkrech)
        pruefe("funkrech", a);
}

}  // namespace
