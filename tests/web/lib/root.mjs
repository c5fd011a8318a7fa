// The folder the tests serve: copies of the built site in folders of their own, as a school's
// web space may hold several quizzes side by side.
//   demo/      the site as scripts/build-web made it, with the demo content;
//   クイズ 1/  the site with the real-window tests' solid-colour DATA in place of the demo's
//              (another quiz without rebuilding anything), in a folder whose name has a space
//              and Japanese characters;
//   クイズ 2/  the same again, for a second quiz on the same server;
//   no-data/   the site uploaded without its DATA folder.
import { cpSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, sep } from 'node:path';
import { E2E_DATA, SITE } from './paths.mjs';
import { updateSiteFiles } from './site-files.mjs';

export const FOLDERS = {
  demo: 'demo',
  fixture: 'クイズ 1',
  secondFixture: 'クイズ 2',
  noData: 'no-data',
};

const SITE_DATA = join(SITE, 'DATA');
const outsideData = (path) => path !== SITE_DATA && !path.startsWith(SITE_DATA + sep);

export function prepareRoot(root) {
  for (const [what, path] of [
    ['the built site (scripts/build-web)', join(SITE, 'index.html')],
    ['the real-window tests\u2019 content (make_e2e_data)', join(E2E_DATA, 'DATA')],
  ]) {
    if (!existsSync(path)) throw new Error(`no ${what}: ${path} is missing`);
  }
  rmSync(root, { recursive: true, force: true });
  cpSync(SITE, join(root, FOLDERS.demo), { recursive: true });
  for (const folder of [FOLDERS.fixture, FOLDERS.secondFixture]) {
    const site = join(root, folder);
    cpSync(SITE, site, { recursive: true, filter: outsideData });
    cpSync(join(E2E_DATA, 'DATA'), join(site, 'DATA'), { recursive: true });
    rmSync(join(site, 'DATA', 'SAVE'), { recursive: true, force: true });
    updateSiteFiles(site);
  }
  cpSync(SITE, join(root, FOLDERS.noData), { recursive: true, filter: outsideData });
  return root;
}

let madeHere = null;

// The root scripts/web-tests prepared (VORN_WEB_ROOT), or one made for this process alone.
export function testRoot() {
  if (process.env.VORN_WEB_ROOT) return process.env.VORN_WEB_ROOT;
  if (!madeHere) {
    madeHere = prepareRoot(join(mkdtempSync(join(tmpdir(), 'vorn-web-')), 'root'));
    process.on('exit', () => rmSync(join(madeHere, '..'), { recursive: true, force: true }));
  }
  return madeHere;
}

// The address of a folder of the root on a server.
export function siteUrl(server, folder) {
  return new URL(`${encodeURIComponent(folder)}/`, server.url).href;
}
