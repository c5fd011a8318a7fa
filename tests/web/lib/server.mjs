// The site served as a teacher would try it: scripts/serve-web on 127.0.0.1, on a free port,
// with a root folder of the tests' own that holds several copies of the site.
import { spawn } from 'node:child_process';
import { SERVE_WEB } from './paths.mjs';

const STARTUP_MS = 15000;

// Starts the server on root; resolves to { url, stop } once it listens. url ends with "/".
export function startServer(root) {
  const child = spawn(SERVE_WEB, ['0', root], { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      child.kill('SIGTERM');
      reject(new Error(`scripts/serve-web did not say where it listens; it said:\n${said}`));
    }, STARTUP_MS);
    const listen = (chunk) => {
      said += chunk;
      const address = /http:\/\/127\.0\.0\.1:(\d+)\/?/.exec(said);
      if (!address) return;
      clearTimeout(timer);
      child.stdout.off('data', listen);
      child.stdout.resume();
      resolve({
        url: `http://127.0.0.1:${address[1]}/`,
        stop: () => stopChild(child),
      });
    };
    child.stdout.setEncoding('utf8');
    child.stderr.setEncoding('utf8');
    child.stdout.on('data', listen);
    child.stderr.on('data', (chunk) => (said += chunk));
    child.on('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`scripts/serve-web ended (${signal ?? code}) before it listened:\n${said}`));
    });
  });
}

function stopChild(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', () => resolve());
    child.kill('SIGTERM');
  });
}
