// scripts/serve-web on a site of its own in a folder whose name has a space and Japanese
// characters: each file with its type, brotli copies to browsers that take them, answers
// checked again by their tag, folders never listed, and nothing outside the site reached,
// however the path is written.
// Usage: node --test tests/scripts/serve_web_test.mjs
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { brotliCompressSync } from 'node:zlib';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const SERVE_WEB = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts', 'serve-web');

const work = mkdtempSync(join(tmpdir(), 'serve-web ワーク '));
const site = join(work, 'サイト site');
const secret = 'the secret beside the site';
const wasm = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
const script = 'console.log("a script that compresses well");\n'.repeat(50);

function write(path, bytes) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, bytes);
}

write(join(work, 'secret.txt'), secret);
write(join(site, 'index.html'), '<!DOCTYPE html><title>site</title>');
write(join(site, 'vorn-quiz.wasm'), wasm);
write(join(site, 'vorn-quiz.js'), script);
write(join(site, 'vorn-quiz.js.br'), brotliCompressSync(script));
write(join(site, 'site.webmanifest'), '{}');
write(join(site, 'site.css'), 'body {}');
write(join(site, 'licenses', 'README.txt'), 'ライセンス');
write(join(site, 'DATA', 'DATABASE', 'VornData2.csv'), Buffer.from([0x83, 0x5c, 0x0a]));
write(join(site, 'DATA', 'CG', 'bg.png'), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
write(join(site, 'DATA', 'SOUND', 'BGM', 'title.ogg'), 'OggS');
write(join(site, 'DATA', 'MOVIE', 'ending.mpg'), Buffer.from([0, 0, 1, 0xba]));
write(join(site, 'DATA', 'CG', '写真 1.jpg'), Buffer.from([0xff, 0xd8, 0xff]));
write(join(site, 'fonts', 'ipag.ttf'), Buffer.from([0, 1, 0, 0]));
write(join(site, 'quiz', 'index.html'), '<!DOCTYPE html><title>another quiz</title>');
write(join(site, '.hidden'), 'not for the web');
symlinkSync(join(work, 'secret.txt'), join(site, 'link-out.txt'));
symlinkSync(work, join(site, 'folder-out'));
symlinkSync('site.css', join(site, 'link-in.css'));

let server;
let port;

// One request with the path exactly as given (no normalising of ".." or "%2e").
function get(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        resolve({
          status: response.statusCode,
          headers: response.headers,
          body: Buffer.concat(chunks),
        }),
      );
    });
    req.on('error', reject);
    req.end();
  });
}

function startServer(args) {
  const child = spawn(SERVE_WEB, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  return new Promise((resolve, reject) => {
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const line = /^http:\/\/127\.0\.0\.1:(\d+)\/\n/m.exec(said);
      if (line) resolve({ child, port: Number(line[1]), said });
    });
    child.stderr.on('data', (chunk) => (said += chunk));
    child.on('exit', (code) => reject(new Error(`serve-web ended (${code}): ${said}`)));
  });
}

function stop(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null) resolve(child.exitCode);
    child.once('exit', (code, signal) => resolve(code ?? signal));
    child.kill('SIGTERM');
  });
}

before(async () => {
  ({ child: server, port } = await startServer(['--port', '0', '--root', site]));
});
after(async () => {
  if (server) await stop(server);
  rmSync(work, { recursive: true, force: true });
});

describe('files with their types', () => {
  const cases = [
    ['/', 'text/html; charset=utf-8'],
    ['/index.html', 'text/html; charset=utf-8'],
    ['/vorn-quiz.wasm', 'application/wasm'],
    ['/vorn-quiz.js', 'text/javascript; charset=utf-8'],
    ['/site.css', 'text/css; charset=utf-8'],
    ['/site.webmanifest', 'application/manifest+json'],
    ['/licenses/README.txt', 'text/plain; charset=utf-8'],
    ['/DATA/DATABASE/VornData2.csv', 'text/csv'],
    ['/DATA/CG/bg.png', 'image/png'],
    ['/DATA/SOUND/BGM/title.ogg', 'audio/ogg'],
    ['/DATA/MOVIE/ending.mpg', 'video/mpeg'],
    ['/fonts/ipag.ttf', 'font/ttf'],
    [`/DATA/CG/${encodeURIComponent('写真 1.jpg')}`, 'image/jpeg'],
    ['/quiz/', 'text/html; charset=utf-8'],
    ['/link-in.css', 'text/css; charset=utf-8'],
  ];
  for (const [path, type] of cases) {
    test(`${path} is ${type}`, async () => {
      const answer = await get(path);
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-type'], type);
      assert.equal(answer.headers['x-content-type-options'], 'nosniff');
      assert.equal(answer.headers['cache-control'], 'no-cache');
      assert.equal(Number(answer.headers['content-length']), answer.body.length);
    });
  }

  test('the wasm is sent byte for byte, and HEAD sends no body', async () => {
    assert.deepEqual((await get('/vorn-quiz.wasm')).body, wasm);
    const head = await get('/vorn-quiz.wasm', { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers['content-length']), wasm.length);
  });
});

describe('brotli copies and tags', () => {
  test('the brotli copy goes to a browser that takes brotli', async () => {
    const answer = await get('/vorn-quiz.js', {
      headers: { 'accept-encoding': 'gzip, deflate, br' },
    });
    assert.equal(answer.headers['content-encoding'], 'br');
    assert.equal(answer.headers['content-type'], 'text/javascript; charset=utf-8');
    assert.equal(answer.headers.vary, 'Accept-Encoding');
    assert.ok(answer.body.length < script.length / 4, `${answer.body.length} bytes`);
  });

  test('the file itself to one that does not', async () => {
    const answer = await get('/vorn-quiz.js', { headers: { 'accept-encoding': 'gzip' } });
    assert.equal(answer.headers['content-encoding'], undefined);
    assert.equal(answer.headers.vary, 'Accept-Encoding');
    assert.equal(answer.body.toString(), script);
  });

  test('a file that has not changed is answered by its tag alone', async () => {
    for (const encoding of ['br', 'identity']) {
      const first = await get('/vorn-quiz.js', { headers: { 'accept-encoding': encoding } });
      const again = await get('/vorn-quiz.js', {
        headers: { 'accept-encoding': encoding, 'if-none-match': first.headers.etag },
      });
      assert.equal(again.status, 304, encoding);
      assert.equal(again.body.length, 0);
    }
    const br = await get('/vorn-quiz.js', { headers: { 'accept-encoding': 'br' } });
    const plain = await get('/vorn-quiz.js');
    assert.notEqual(br.headers.etag, plain.headers.etag, 'the two bodies have two tags');
  });
});

describe('folders', () => {
  test('a folder without its slash is sent to it', async () => {
    const answer = await get('/quiz');
    assert.equal(answer.status, 301);
    assert.equal(answer.headers.location, '/quiz/');
  });

  for (const path of ['/DATA/', '/DATA', '/DATA/CG/', '/licenses/']) {
    test(`${path} is not listed`, async () => {
      const answer = await get(path);
      assert.equal(answer.status, 404);
      assert.ok(!answer.body.toString().includes('bg.png'));
    });
  }
});

describe('nothing outside the site', () => {
  const paths = [
    '/../secret.txt',
    '/DATA/../../secret.txt',
    '/%2e%2e/secret.txt',
    '/%2E%2E/secret.txt',
    '/DATA/%2e%2e%2f%2e%2e%2fsecret.txt',
    '/..%2fsecret.txt',
    '/..%5csecret.txt',
    '/DATA\\..\\..\\secret.txt',
    '/%252e%252e/secret.txt',
    '/link-out.txt',
    '/folder-out/secret.txt',
    '/.hidden',
    '/index.html%00.txt',
    '/%zz',
    'secret.txt',
  ];
  for (const path of paths) {
    test(`${path} is refused`, async () => {
      const answer = await get(path);
      assert.ok([400, 404].includes(answer.status), `status ${answer.status}`);
      assert.ok(!answer.body.toString().includes(secret));
    });
  }

  for (const method of ['POST', 'PUT', 'DELETE']) {
    test(`${method} is not allowed`, async () => {
      const answer = await get('/index.html', { method });
      assert.equal(answer.status, 405);
      assert.equal(answer.headers.allow, 'GET, HEAD');
    });
  }
});

describe('starting and stopping', () => {
  test('the short form: PORT then FOLDER; it prints its address alone and ends on SIGTERM', async () => {
    const { child, port: other, said } = await startServer(['0', site]);
    assert.match(said, /^http:\/\/127\.0\.0\.1:\d+\/\n/m);
    assert.notEqual(other, port);
    assert.equal(await stop(child), 0);
  });

  for (const args of [
    ['--port'],
    ['--port', 'x'],
    ['--port', '70000'],
    ['--bogus'],
    ['1', '2', '3'],
  ]) {
    test(`${args.join(' ')} is a usage error`, async () => {
      const child = spawn(SERVE_WEB, args, { stdio: ['ignore', 'ignore', 'pipe'] });
      let said = '';
      child.stderr.on('data', (chunk) => (said += chunk));
      const code = await new Promise((resolve) => child.on('exit', resolve));
      assert.equal(code, 2);
      assert.match(said, /^usage: scripts\/serve-web/);
    });
  }

  test('a folder that is not there is named', async () => {
    const child = spawn(SERVE_WEB, ['0', join(work, 'no such site')], {
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    let said = '';
    child.stderr.on('data', (chunk) => (said += chunk));
    const code = await new Promise((resolve) => child.on('exit', resolve));
    assert.equal(code, 1);
    assert.match(said, /no such site/);
  });

  test('a port in use is named', async () => {
    const child = spawn(SERVE_WEB, [String(port), site], { stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    child.stderr.on('data', (chunk) => (said += chunk));
    const code = await new Promise((resolve) => child.on('exit', resolve));
    assert.equal(code, 1);
    assert.match(said, new RegExp(`port ${port} is in use`));
  });
});
