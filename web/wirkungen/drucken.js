// The browser's print, of what the page shows for paper.
export const drucke = () => window.print();
