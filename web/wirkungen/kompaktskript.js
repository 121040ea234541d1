// The page's style in a frame comes in a script of its own (kompakt.js,
// from kompaktteil.js), loaded when the page is first shown so, once per
// page.
import { skriptTeil } from './skript.js';

export const ladeKompakt = () => skriptTeil('kompakt.js', 'kompakt');
