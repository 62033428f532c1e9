// Serves build-web/ over HTTP: `node serve.mjs DIR [HOST] [PORT]`. Prints the address
// once it listens. Port 0 takes any free port (the tests do).
// A request it cannot answer from DIR gets a status and the server goes on: 400 for a
// path that is malformed, too long, holds a NUL or a backslash, or climbs out with "..";
// 405 for a method other than GET and HEAD; 404 for a file that is not there. Where the
// build left a compressed copy beside a file (FILE.br, FILE.gz) and the browser takes
// that encoding, the copy is sent with its Content-Encoding.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const longestPath = 1024;
// Preferred first: brotli is the smaller.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The file a request path names inside `root`, or null when the path is not one to serve.
export function fileFor(root, url) {
  if (typeof url !== 'string' || url.length > longestPath || !url.startsWith('/')) return null;
  const rawPath = url.split(/[?#]/, 1)[0];
  // No path of the build has an empty part: "//" is a mistake, or a probe.
  if (rawPath.includes('//')) return null;
  let decoded;
  try {
    decoded = decodeURIComponent(rawPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const parts = decoded.split('/').filter((p) => p !== '' && p !== '.');
  if (parts.some((p) => p === '..')) return null;
  const file = path.join(root, ...parts);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

function accepted(header) {
  const taken = new Set();
  for (const item of String(header || '').split(',')) {
    const [name, ...params] = item.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

function answer(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function isFile(p) {
  try {
    return fs.statSync(p).isFile();
  } catch {
    return false;
  }
}

export function serve(dir, host = '127.0.0.1', port = 8080) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') { answer(res, 405, 'only GET and HEAD\n'); return; }
      let file = fileFor(root, req.url);
      if (file === null) { answer(res, 400, 'bad request\n'); return; }
      try {
        if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
      } catch {
        // Not there: answered below.
      }
      if (!isFile(file)) { answer(res, 404, 'not found\n'); return; }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
      const taken = accepted(req.headers['accept-encoding']);
      let body = file;
      for (const [name, suffix] of encodings) {
        if (taken.has(name) && isFile(file + suffix)) {
          body = file + suffix;
          headers['Content-Encoding'] = name;
          break;
        }
      }
      headers['Content-Length'] = fs.statSync(body).size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') { res.end(); return; }
      const stream = fs.createReadStream(body);
      stream.on('error', () => res.destroy());
      stream.pipe(res);
    } catch {
      if (!res.headersSent) answer(res, 400, 'bad request\n');
      else res.destroy();
    }
  });
  // A request Node's parser refuses (a broken request line, a header too long) ends with 400,
  // never with the server.
  server.on('clientError', (err, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
    else socket.destroy();
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir = 'build-web', host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
  const server = await serve(dir, host, Number(port));
  const { port: p } = server.address();
  console.log(`serving ${path.resolve(dir)} at http://${host}:${p}/`);
}
