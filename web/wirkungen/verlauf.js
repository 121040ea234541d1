// The browser's history: the address follows what is shown (neu: as an
// entry of its own), and goes one entry back.
export function folge(ziel, neu) {
  if (location.search === ziel) return;
  try {
    if (neu) history.pushState(null, '', ziel);
    else history.replaceState(null, '', ziel);
  } catch (e) {
    // Some browsers keep the address of a page from disk as it is.
  }
}

export const zurueck = () => history.back();

// The glossary's entry that the address's fragment names, or null.
export function fragment() {
  try {
    return decodeURIComponent(location.hash.slice(1)) || null;
  } catch (e) {
    return null;
  }
}
