// Whether two objects hold the same members, member by member: what a view
// was given and what it is given now, so that it draws again only where
// they differ.
export const gleich = (a, b) => a !== null && b !== null && Object.keys(a).length === Object.keys(b).length &&
  Object.keys(a).every((k) => a[k] === b[k]);
