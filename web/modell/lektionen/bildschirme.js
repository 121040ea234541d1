// The screens of a lesson: its own, then "Jetzt du" (a run to predict on
// its jetztDu line), then its exercises. Known to the state and to the
// lessons' views, each in its own script.
export const bildschirmZahl = (l) => l.bildschirme.length + 2;
