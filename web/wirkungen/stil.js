// The style a script of the folder brings along, adopted into the document
// as it runs, so that the page's own style sheet holds none of it: after
// the page's sheet and those adopted before it, or, where vorne, before
// those, whichever script came first.
export function nimmStil(stil, vorne = false) {
  const blatt = new CSSStyleSheet();
  blatt.replaceSync(stil);
  document.adoptedStyleSheets = vorne ? [blatt, ...document.adoptedStyleSheets] : [...document.adoptedStyleSheets, blatt];
  return blatt;
}
