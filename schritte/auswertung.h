#pragma once
// The rows that both evaluations of operators share (direktrech's and the
// one of infrech and funkrech): the reading cursor over the places of the
// sequence, the rule of an applied operator, the row kept back before an
// application and the result's row.
#include <string_view>

#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace schritte {

// How far the evaluation has read its text, from the places that the stage
// before kept with the tokens, in the order it takes them; the cursor hands
// the text to the rows. An operator that has to wait is put back and taken
// again at its place (zurueck). With liest_rest, the last token reads the
// whole text: what follows it is passed over. A token without a kept place
// shows none; without places the rows read nothing.
class lesestand {
  public:
    lesestand(const orte* o, bool liest_rest) : orte_(o), liest_rest_(liest_rest) {
        laenge_ = setze_text(orte_ ? orte_->text() : nullptr);
    }

    // The next token, or the one put back again.
    void weiter() {
        if (zurueck_) {
            zurueck_ = false;
        } else if (orte_ && naechster_ < orte_->anzahl()) {
            jetzt_ = (*orte_)[naechster_++];
            da_ = true;
        } else {
            da_ = false;
        }
        if (da_) lies_bis(gelesen());
    }
    void zurueck() { zurueck_ = true; }

    schritt& zeige(schritt& z) const {
        if (da_) z.stelle(gelesen(), jetzt_.von, jetzt_.bis);
        return z;
    }

  private:
    std::size_t gelesen() const {
        return liest_rest_ && naechster_ == orte_->anzahl() ? laenge_ : jetzt_.bis;
    }

    const orte* orte_;
    bool liest_rest_;
    std::size_t laenge_ = 0;
    std::size_t naechster_ = 0;
    ort jetzt_ = {0, 0};
    bool da_ = false;
    bool zurueck_ = false;
};

// Before the operator t is applied to the values on s (its column name):
// the row kept back for a floating-point fault there, with its rule, the
// operation and s without the operands it takes. The caller adds the rest
// of the row; the result is the operands taken.
template <class Stack>
int vor_anwendung(schritt& z, const anwendungsregeln& regeln, int t, std::string_view name,
                  const Stack& s) {
    int weg = operanden(t, s);
    z.regel(regel_der_anwendung(regeln, common::ausgang_von(t, weg < common::stelligkeit(t))));
    beschreibe_vorher(z, t, s);
    zeige(z, name, s, weg, weg);
    return weg;
}

// The evaluation has taken its result e from s (its column name), or found
// s empty (da false): the result's row, ended by zusatz (the counters of an
// evaluation that keeps them), and for a NaN (the sine of a huge argument),
// which is the "Domain" fault when it is written, the row kept back for
// that fault. The result is whether that row is kept back: the fault will
// end the run, and nothing is said of what was left unused.
template <class Stack, class Zusatz = void (*)(schritt&)>
bool ergebnis(
    std::string_view stufe, const regel& ergebnis, std::string_view name, const Stack& s, bool da,
    float e, Zusatz&& zusatz = [](schritt&) {}) {
    {
        schritt z(stufe);
        z.regel(ergebnis);
        if (da) {
            z << "Ergebnis " << e << " vom Stapel";
        } else {
            z << "kein Ergebnis auf dem Stapel";
            z.grund(name, " ist leer: das Ergebnis bleibt, wie es war");
        }
        // What stays under the result is left unused.
        zeige(z, name, s, da ? 1 : 0).uebrig();
        zusatz(z);
    }
    if (!da || e == e) return false;
    schritt z(stufe, nur_bei_fehler);
    z.regel(ergebnis) << "Ergebnis " << e << " schreiben";
    return true;
}

}  // namespace schritte
