// prepare-root ROOT: writes the folder the browser tests serve (see lib/root.mjs).
import { prepareRoot } from './lib/root.mjs';

if (process.argv.length !== 3) {
  console.error('usage: node prepare-root.mjs ROOT');
  process.exit(2);
}
prepareRoot(process.argv[2]);
