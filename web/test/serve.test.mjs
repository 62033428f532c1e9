// scripts/serve-web's server against hostile requests, sent raw over a socket so that nothing
// tidies them on the way, and its precompressed copies. Needs only node.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from './serve.mjs';

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-serve-'));
const script = 'console.log("the game");\n'.repeat(50);
let server;
let port;

before(async () => {
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>game</title>\n');
  fs.writeFileSync(path.join(dir, 'overrun.js'), script);
  fs.writeFileSync(path.join(dir, 'overrun.js.gz'), zlib.gzipSync(script));
  fs.writeFileSync(path.join(dir, 'overrun.js.br'), zlib.brotliCompressSync(script));
  fs.writeFileSync(path.join(dir, 'plain.json'), '{}');
  fs.mkdirSync(path.join(dir, 'sub'));
  // A file beside the served folder: what a climb out would reach.
  fs.writeFileSync(path.join(path.dirname(dir), `${path.basename(dir)}-secret`), 'secret');
  server = await serve(dir, '127.0.0.1', 0);
  port = server.address().port;
});

after(() => {
  server.close();
  fs.rmSync(dir, { recursive: true, force: true });
  fs.rmSync(path.join(path.dirname(dir), `${path.basename(dir)}-secret`), { force: true });
});

// Sends `head` (a request line and headers, as bytes) and returns the status and the raw answer.
function raw(head) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    const chunks = [];
    socket.setTimeout(5000, () => { socket.destroy(); reject(new Error(`no answer to ${JSON.stringify(head)}`)); });
    socket.on('data', (c) => chunks.push(c));
    socket.on('error', reject);
    socket.on('close', () => {
      const text = Buffer.concat(chunks);
      const m = /^HTTP\/1\.1 (\d{3})/.exec(text.toString('latin1'));
      resolve({ status: m ? Number(m[1]) : 0, answer: text });
    });
    // Written, not ended: the server closes the connection once it has answered (Connection: close).
    socket.write(Buffer.from(head, 'latin1'));
  });
}

const get = (target, headers = '') => raw(`GET ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n${headers}\r\n`);

function bodyOf(answer) {
  const at = answer.indexOf('\r\n\r\n');
  return answer.subarray(at + 4);
}

function header(answer, name) {
  const head = answer.subarray(0, answer.indexOf('\r\n\r\n')).toString('latin1');
  const m = new RegExp(`^${name}: (.*)$`, 'im').exec(head);
  return m ? m[1].trim() : undefined;
}

const hostile = [
  ['two slashes', '//'],
  ['two slashes and a host', '//example/overrun.js'],
  ['a climb out', '/../' + path.basename(dir) + '-secret'],
  ['an encoded climb out', '/%2e%2e/' + path.basename(dir) + '-secret'],
  ['a climb from a folder', '/sub/../../' + path.basename(dir) + '-secret'],
  ['an encoded NUL', '/overrun.js%00.html'],
  ['a raw NUL', '/overrun\0.js'],
  ['a broken escape', '/%E0%A4%A'],
  ['a backslash', '/..%5c' + path.basename(dir) + '-secret'],
  ['a long path', '/' + 'a'.repeat(5000)],
  ['no leading slash', 'overrun.js'],
  ['an absolute form', 'http://other/overrun.js'],
];

for (const [what, target] of hostile) {
  test(`${what} gets 400 and the server goes on serving`, async () => {
    const bad = await get(target);
    assert.equal(bad.status, 400, `${what}: ${bad.answer.toString('latin1').slice(0, 200)}`);
    assert.ok(!bad.answer.includes('secret'), 'the file outside the folder was sent');
    const good = await get('/plain.json');
    assert.equal(good.status, 200);
    assert.equal(bodyOf(good.answer).toString(), '{}');
  });
}

test('a request line that is not HTTP gets 400 and the server goes on', async () => {
  const bad = await raw('\0\0\0 nonsense\r\n\r\n');
  assert.equal(bad.status, 400);
  assert.equal((await get('/plain.json')).status, 200);
});

test('a method other than GET and HEAD gets 405', async () => {
  const r = await raw('DELETE /plain.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
  assert.equal(r.status, 405);
  assert.ok(fs.existsSync(path.join(dir, 'plain.json')));
});

test('a missing file gets 404, the folder its index', async () => {
  assert.equal((await get('/nothing.js')).status, 404);
  const index = await get('/');
  assert.equal(index.status, 200);
  assert.match(bodyOf(index.answer).toString(), /<title>game<\/title>/);
});

test('the brotli copy goes to a browser that takes it, with its encoding', async () => {
  const r = await get('/overrun.js', 'Accept-Encoding: gzip, deflate, br\r\n');
  assert.equal(r.status, 200);
  assert.equal(header(r.answer, 'Content-Encoding'), 'br');
  assert.equal(header(r.answer, 'Content-Type'), 'text/javascript');
  assert.equal(header(r.answer, 'Vary'), 'Accept-Encoding');
  assert.equal(zlib.brotliDecompressSync(bodyOf(r.answer)).toString(), script);
});

test('the gzip copy goes where only gzip is taken', async () => {
  const r = await get('/overrun.js', 'Accept-Encoding: gzip\r\n');
  assert.equal(header(r.answer, 'Content-Encoding'), 'gzip');
  assert.equal(zlib.gunzipSync(bodyOf(r.answer)).toString(), script);
});

test('the file as it is goes where nothing is taken, or br is refused with q=0', async () => {
  for (const accept of ['', 'Accept-Encoding: identity\r\n', 'Accept-Encoding: br;q=0\r\n']) {
    const r = await get('/overrun.js', accept);
    assert.equal(header(r.answer, 'Content-Encoding'), undefined, accept);
    assert.equal(bodyOf(r.answer).toString(), script, accept);
  }
});
