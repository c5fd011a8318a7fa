// Where the tests find what they play: the built site, the real-window tests' content, the
// program that prints the game's layouts, and the browser. Each can be named by an
// environment variable; scripts/web-tests sets them all.
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';

export const REPO = fileURLToPath(new URL('../../..', import.meta.url));

export const SITE = process.env.VORN_WEB_SITE || join(REPO, 'build', 'web', 'site');
// A folder holding DATA/: the solid-colour content of tests/e2e (make_e2e_data).
export const E2E_DATA =
  process.env.VORN_E2E_DATA || join(REPO, 'build', 'dev', 'tests', 'e2e-data');
export const WEB_LAYOUT =
  process.env.VORN_WEB_LAYOUT || join(REPO, 'build', 'dev', 'tests', 'web_layout');
export const SERVE_WEB = join(REPO, 'scripts', 'serve-web');
export const CHROMIUM = process.env.VORN_CHROMIUM || '/usr/bin/chromium';
// Screens a test waited for in vain are kept here as PNG files.
export const KEPT_SHOTS = process.env.VORN_WEB_SHOTS || join(REPO, 'build', 'web', 'test-shots');
