// The one way the views reach and build the document.

export const $ = (id) => document.getElementById(id);

// A new element: attribute values are set as they are (true as a bare
// attribute), and the children, nodes or texts, are appended in order.
// false, null and undefined leave an attribute or a child out, so that a
// part shown only sometimes can stay in the call.
export function element(tag, attribute, ...kinder) {
  const da = (wert) => wert !== false && wert !== null && wert !== undefined;
  const e = document.createElement(tag);
  for (const [name, wert] of Object.entries(attribute || {})) {
    if (da(wert)) e.setAttribute(name, wert === true ? '' : wert);
  }
  e.append(...kinder.filter(da));
  return e;
}

// A text of the model's parts (strings, and { code } for a name set as
// code) as nodes.
export const inTeilen = (teile) => teile.map((t) => (typeof t === 'string' ? t : element('code', {}, t.code)));

// A text that is set only where it changed, so that a screen reader's live
// region speaks only of what is new.
export function setzeText(knoten, text) {
  if (knoten.textContent !== text) knoten.textContent = text;
}
