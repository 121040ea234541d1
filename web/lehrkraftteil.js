// The script of what only teachers use of the exercises (lehrkraft.js in
// the page's folder): the sheets and the box that saves a package, loaded
// only with a set that shows them. It sets no global: it hands them to its
// own element, where the page finds them once it has run.
import { alsBlatt, paketKasten } from './ansichten/lehrkraft.js';

document.currentScript.lehrkraft = { alsBlatt, paketKasten };
