// The stacks' names as the programs' rows give them, stated once for the
// page: the postfix evaluation's values (st), direktrech's operands and
// operators (od, ot) and the tokens it cuts its text into (arg), the
// conversion's operators (op) and postfix sequence (ausdr), which it hands
// on turned round (s).
export const stapelSt = 'st';
export const stapelOd = 'od';
export const stapelOt = 'ot';
export const stapelArg = 'arg';
export const stapelOp = 'op';
export const stapelAusdr = 'ausdr';
export const stapelS = 's';

// The stacks that hold values: each entry there is the value of a partial
// tree, and what a result stands on first.
export const wertStapel = Object.freeze([stapelSt, stapelOd]);
