// Serves the page's folder on 127.0.0.1 only: for a look in the browser
// (make web-serve) and for the browser tests, which start it on a free port.
//   node tools/seite_server.js [folder] [port]     (default build/web, 8080)
// Only the folder's own files are served, for GET and HEAD, and every
// request is noted, so that a test can see what the page asked for.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const arten = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

// Resolves to { server, url, anfragen } once it listens; port 0 takes a
// free one. anfragen lists every path asked for, in order.
function starte(ordner, port = 0) {
  const wurzel = fs.realpathSync(ordner);
  const anfragen = [];
  const server = http.createServer((req, res) => {
    anfragen.push(req.url);
    const antworte = (status, text) => {
      res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(req.method === 'HEAD' ? undefined : text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return antworte(405, 'Nur GET und HEAD.');
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      return antworte(400, 'Ungültige Adresse.');
    }
    if (name.endsWith('/')) name += 'index.html';
    // No way out of the folder: neither "..", nor a link that leads out.
    let datei;
    try {
      datei = fs.realpathSync(path.join(wurzel, path.normalize(name)));
    } catch (e) {
      return antworte(404, 'Nicht gefunden.');
    }
    if (!datei.startsWith(wurzel + path.sep) || !fs.statSync(datei).isFile()) {
      return antworte(404, 'Nicht gefunden.');
    }
    res.writeHead(200, {
      'Content-Type': arten[path.extname(datei)] || 'application/octet-stream',
      'X-Content-Type-Options': 'nosniff',
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(datei).pipe(res);
  });
  return new Promise((fertig, fehler) => {
    server.once('error', fehler);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      fertig({ server, url, anfragen });
    });
  });
}

module.exports = { starte };

if (require.main === module) {
  const ordner = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8080);
  if (!fs.existsSync(path.join(ordner, 'index.html'))) {
    console.error(`${ordner}/index.html fehlt: erst "make web"`);
    process.exit(1);
  }
  starte(ordner, port).then(({ url }) => {
    console.log(`Die Seite: ${url}  (nur auf diesem Rechner; Ende mit Strg+C)`);
  }, (e) => {
    console.error(`seite_server: ${e.message}`);
    process.exit(1);
  });
}
