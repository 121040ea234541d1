// The package of a set for a course platform, saved as a file the browser
// downloads. Its maker comes in a script of its own (lernplattform.js, from
// paketmacher.js), with the page's files in it: it is loaded when a teacher
// asks for a package, never with the page.
import { skriptTeil } from './skript.js';

// Saves the package of the set u; resolves to the file's name.
export async function speicherePaket(u) {
  const macher = await skriptTeil('lernplattform.js', 'paket');
  const { name, inhalt } = await macher(u);
  const url = URL.createObjectURL(new Blob([inhalt], { type: 'application/zip' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
  // The download has its bytes once it started; later the address can go.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  return name;
}
