//   node stil.js EIN.css AUS.css
//   node stil.js EIN.css AUS.js
// writes the page's style sheet without its comments, indentation and
// empty lines, as the bundler leaves them out of the script: every link
// loads the sheet, and the sources keep what explains it. Into AUS.js it
// writes the sheet as a module that exports its text as stil, for a
// script of its own that brings its style along (the panel
// "Algorithmus"). A comment marker inside a string would be taken for
// one: the sheet has none, and the build stops if it ever does.
import fs from 'node:fs';

const [ein, aus] = process.argv.slice(2);
if (!aus) {
  console.error('Aufruf: node stil.js EIN.css AUS.css|AUS.js');
  process.exit(2);
}
const text = fs.readFileSync(ein, 'utf8');
if (/["'][^"'\n]*\/\*/.test(text)) {
  console.error(`${ein}: ein Kommentarzeichen in einer Zeichenkette`);
  process.exit(1);
}
const knapp = text.replace(/\/\*[\s\S]*?\*\//g, '').split('\n').map((z) => z.trim()).filter((z) => z !== '').join('\n');
fs.writeFileSync(aus, aus.endsWith('.js') ? `// Erzeugt von stil.js aus ${ein.split('/').pop()}.\nexport const stil = ${JSON.stringify(knapp)};\n` : knapp + '\n');
