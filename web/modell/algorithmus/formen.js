// The three forms in which the panel "Algorithmus" shows a stage: the
// address names them (algorithmus=...), the progress keeps the one chosen
// last, the panel offers them.
export const formen = Object.freeze(['pseudocode', 'struktogramm', 'quelltext']);
export const grundForm = 'pseudocode';
export const istForm = (f) => formen.includes(f);
