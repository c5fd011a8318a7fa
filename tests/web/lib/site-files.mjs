// A site whose DATA was replaced, brought up to date as a teacher does it: scripts/web-site-files
// lists the new game files for the offline copy and gives the service worker a new version.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { REPO } from './paths.mjs';

export function updateSiteFiles(site) {
  execFileSync(join(REPO, 'scripts', 'web-site-files'), [site], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}
