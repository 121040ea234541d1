// The script of the glossary's page (glossar.js in the page's folder): its
// entries' texts and the view that draws them, loaded only when the
// glossary is shown, beside the lessons' script, so that a lesson does not
// wait for the texts of every term. It sets no global: it hands the view
// to its own element, where the page finds it once it has run.
import { zeichne } from './ansichten/lektionen/glossarseite.js';

document.currentScript.glossar = { ansichten: { glossar: { zeichne } } };
