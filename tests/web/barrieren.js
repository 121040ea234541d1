// What axe finds against WCAG 2.1 A and AA on a page as it stands, one
// line per rule broken, naming where: empty when there is no barrier.
'use strict';
const fs = require('fs');

const axeQuelle = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function barrieren(seite) {
  await seite.evaluate(axeQuelle);
  return seite.evaluate(async () => {
    const r = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

module.exports = { barrieren };
