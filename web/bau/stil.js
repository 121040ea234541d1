//   node stil.js EIN.css AUS.css
// writes the page's style sheet without its comments, indentation and
// empty lines, as the bundler leaves them out of the script: every link
// loads the sheet, and the sources keep what explains it. A comment
// marker inside a string would be taken for one: the sheet has none, and
// the build stops if it ever does.
import fs from 'node:fs';

const [ein, aus] = process.argv.slice(2);
if (!aus) {
  console.error('Aufruf: node stil.js EIN.css AUS.css');
  process.exit(2);
}
const text = fs.readFileSync(ein, 'utf8');
if (/["'][^"'\n]*\/\*/.test(text)) {
  console.error(`${ein}: ein Kommentarzeichen in einer Zeichenkette`);
  process.exit(1);
}
const knapp = text.replace(/\/\*[\s\S]*?\*\//g, '').split('\n').map((z) => z.trim()).filter((z) => z !== '').join('\n');
fs.writeFileSync(aus, knapp + '\n');
