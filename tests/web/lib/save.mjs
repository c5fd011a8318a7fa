// The save as the browser keeps it: DATA/SAVE/Save.dat in IndexedDB, where the game's file
// system stores it ({ timestamp, mode, contents } under the file's path), read and written
// from the page; and the record's fields, by the game's own layout of it.
import { L } from './layout.mjs';

const S = L.save;
const shiftJis = new TextDecoder('shift_jis');

// Every record of the page's origin whose key is a path ending in DATA/SAVE/Save.dat, and
// whether its database's name ends with the page's folder (the save is kept per folder).
function findSaves(savePath) {
  const folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
  const request = (r) =>
    new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  return (async () => {
    const found = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      try {
        for (const store of db.objectStoreNames) {
          const os = db.transaction(store, 'readonly').objectStore(store);
          const keys = await request(os.getAllKeys());
          for (const key of keys) {
            if (typeof key !== 'string' || !key.endsWith(savePath)) continue;
            const value = await request(os.get(key));
            const bytes = ArrayBuffer.isView(value.contents)
              ? new Uint8Array(
                  value.contents.buffer,
                  value.contents.byteOffset,
                  value.contents.byteLength,
                )
              : new Uint8Array(value.contents);
            found.push({
              db: name,
              store,
              key,
              mode: value.mode,
              ofFolder: decodeURIComponent(name).endsWith(folder),
              bytes: Array.from(bytes),
            });
          }
        }
      } finally {
        db.close();
      }
    }
    return found;
  })();
}

// The page's save: its bytes, or null when there is none yet (other folders' saves are
// theirs). More than one save for the page's folder is a fault of the page.
export async function readSaveBytes(page) {
  const saves = await page.evaluate(findSaves, S.path);
  const mine = saves.filter((s) => s.ofFolder);
  if (mine.length > 1) {
    throw new Error(`${mine.length} saves for one folder: ${mine.map((s) => s.db).join(', ')}`);
  }
  return mine.length === 0 ? null : Buffer.from(mine[0].bytes);
}

// Replaces the contents of the page's save record (which the game must have made already),
// as the game's file system would write it; the game reads it when the page loads next.
export async function writeSaveBytes(page, bytes) {
  const saves = (await page.evaluate(findSaves, S.path)).filter((s) => s.ofFolder);
  if (saves.length !== 1) throw new Error(`${saves.length} saves for the page's folder`);
  const [{ db, store, key, mode }] = saves;
  await page.evaluate(
    async ({ db, store, key, mode, bytes }) => {
      const request = (r) =>
        new Promise((resolve, reject) => {
          r.onsuccess = () => resolve(r.result);
          r.onerror = () => reject(r.error);
        });
      const open = await request(indexedDB.open(db));
      try {
        const tx = open.transaction(store, 'readwrite');
        tx.objectStore(store).put(
          { timestamp: new Date(), mode, contents: Uint8Array.from(bytes) },
          key,
        );
        await new Promise((resolve, reject) => {
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
        });
      } finally {
        open.close();
      }
    },
    { db, store, key, mode, bytes: Array.from(bytes) },
  );
}

export class SaveRecord {
  constructor(bytes = Buffer.alloc(S.fileSize)) {
    if (bytes.length !== S.fileSize) {
      throw new Error(`a save of ${bytes.length} bytes, not ${S.fileSize}`);
    }
    this.bytes = Buffer.from(bytes);
  }
  get progress() {
    return this.bytes.readInt32LE(S.offsets.progress);
  }
  set progress(v) {
    this.bytes.writeInt32LE(v, S.offsets.progress);
  }
  get unlockPending() {
    return this.bytes.readInt32LE(S.offsets.unlockPending);
  }
  set unlockPending(v) {
    this.bytes.writeInt32LE(v, S.offsets.unlockPending);
  }
  status(id) {
    return this.bytes.readInt32LE(S.offsets.status + 4 * (id - 1));
  }
  setStatus(id, v) {
    this.bytes.writeInt32LE(v, S.offsets.status + 4 * (id - 1));
  }
  name(id) {
    const at = S.offsets.names + S.nameSize * (id - 1);
    const field = this.bytes.subarray(at, at + S.nameSize);
    const end = field.indexOf(0);
    return shiftJis.decode(field.subarray(0, end < 0 ? field.length : end));
  }
}

export const STATUS = S.status;
export const UNLOCK = S.unlock;
