// The files a quiz's source names, and whether the tool may read them: only what lies inside
// the source folder, by its name and also after its symbolic links are followed. Whatever a
// name reaches outside the folder (through "..", an absolute path or a link) is refused
// before anything is opened; following a link looks up where it leads (lstat, readlink) and
// opens nothing. A sheet or a picture that is a FIFO, a device or a folder is refused too,
// since reading one would hang the tool or never end.
import { realpathSync, statSync } from 'node:fs';
import { isAbsolute, relative, resolve, sep } from 'node:path';

// The folder itself with its links followed, or null when it does not exist.
export function realFolder(folder) {
  try {
    return statSync(folder).isDirectory() ? realpathSync(folder) : null;
  } catch {
    return null;
  }
}

function inside(root, path) {
  const rel = relative(root, path);
  return rel !== '..' && !rel.startsWith(`..${sep}`) && !isAbsolute(rel);
}

function kindOf(stats) {
  if (stats.isFile()) return 'a file';
  if (stats.isDirectory()) return 'a folder';
  if (stats.isFIFO()) return 'a FIFO';
  if (stats.isSocket()) return 'a socket';
  return 'a device';
}

// Why a path could not be followed, for the message after the quoted name.
function lookupProblem(error) {
  switch (error.code) {
    case 'ENOENT':
    case 'ENOTDIR':
      return 'does not exist';
    case 'ELOOP':
      return 'is a symbolic link that leads round in a circle';
    case 'EACCES':
      return 'cannot be read: permission denied';
    default:
      return `cannot be read (${error.code ?? error.message})`;
  }
}

// What the name (relative to root, the real folder from realFolder) leads to, when it is a
// 'file' or a 'folder' as wanted: { path } with its links followed, or { problem }, the words
// that follow the quoted name in a message ("does not exist", "lies outside the quiz folder").
export function sourceEntry(root, name, wanted = 'file') {
  // No file can have a NUL in its name, and the system calls refuse one.
  if (name.includes('\0')) return { problem: 'does not exist' };
  if (isAbsolute(name)) return { problem: 'is not relative to the quiz folder' };
  const named = resolve(root, name);
  if (!inside(root, named)) return { problem: 'lies outside the quiz folder' };
  let path;
  try {
    path = realpathSync(named);
  } catch (error) {
    return { problem: lookupProblem(error) };
  }
  if (!inside(root, path)) {
    return { problem: 'leads out of the quiz folder through a symbolic link' };
  }
  let stats;
  try {
    stats = statSync(path);
  } catch (error) {
    return { problem: lookupProblem(error) };
  }
  const kind = kindOf(stats);
  const want = `a ${wanted}`;
  return kind === want ? { path } : { problem: `is ${kind}, not ${want}` };
}
