// A program's script in the page's folder, as the build writes it
// (bau/einbetten.js): its WebAssembly, deflated, as Base64, handed to the
// script's own element. The package maker writes the same text again from
// what a loaded script handed over, so that it carries no second copy of
// the programs.
export const programmDatei = (programm) => `${programm}.wasm.js`;

export const programmSkript = (programm, base64) =>
  `// ${programm} als WebAssembly, deflate-komprimiert, Base64\n` +
  `document.currentScript.wasm = '${base64}';\n`;
