// What the figures read from /proc: the processes of a browser (or a game) under a process,
// what each is, its CPU time so far and its memory.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';

const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

function read(path) {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null;
  }
}

// The fields of /proc/PID/stat after the command's name (field 3 onwards).
function statFields(pid) {
  const stat = read(`/proc/${pid}/stat`);
  if (stat === null) return null;
  return stat.slice(stat.lastIndexOf(')') + 2).split(' ');
}

// Every living process below pid (children, their children, ...).
export function descendants(pid) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const fields = statFields(name);
    if (!fields) continue;
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(name));
  }
  const found = [];
  const walk = (p) => {
    for (const child of children.get(p) ?? []) {
      found.push(child);
      walk(child);
    }
  };
  walk(pid);
  return found;
}

// A Chromium process's part: browser, zygote, renderer (the browser's own ui apart), gpu, or
// the utility's sub-type (audio, network, storage); null for a process that is not Chromium's.
export function chromiumKind(pid) {
  let exe;
  try {
    exe = readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return null;
  }
  const cmdline = read(`/proc/${pid}/cmdline`);
  if (cmdline === null || !/chrom/.test(exe)) return null;
  // Chromium's processes rewrite their command line as one line of words.
  const args = cmdline.split(/[\0 ]/);
  const type = args.find((a) => a.startsWith('--type='))?.slice(7);
  if (!type) return 'browser';
  if (type === 'gpu-process') return 'gpu';
  if (type === 'utility') {
    const sub = args.find((a) => a.startsWith('--utility-sub-type='))?.slice(19) ?? 'utility';
    return sub.replace(/\.mojom\..*$/, '').replace(/^.*\./, '');
  }
  if (type === 'renderer' && args.includes('--top-chrome-webui')) return "browser's own ui";
  return type;
}

// User and system time so far, in seconds.
export function cpuSeconds(pid) {
  const fields = statFields(pid);
  if (!fields) return 0;
  // utime and stime are fields 14 and 15.
  return (Number(fields[11]) + Number(fields[12])) / TICKS_PER_SECOND;
}

// Each thread's name and user and system time so far, in seconds.
export function threadCpuSeconds(pid) {
  const threads = new Map();
  let tasks = [];
  try {
    tasks = readdirSync(`/proc/${pid}/task`);
  } catch {
    return threads;
  }
  for (const task of tasks) {
    const stat = read(`/proc/${pid}/task/${task}/stat`);
    if (stat === null) continue;
    const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    threads.set(task, {
      name,
      seconds: (Number(fields[11]) + Number(fields[12])) / TICKS_PER_SECOND,
    });
  }
  return threads;
}

// Resident and proportional set sizes in MB.
export function memoryMb(pid) {
  const field = (text, name) => {
    const m = new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text ?? '');
    return m ? Number(m[1]) / 1024 : 0;
  };
  return {
    rss: field(read(`/proc/${pid}/status`), 'VmRSS'),
    pss: field(read(`/proc/${pid}/smaps_rollup`), 'Pss'),
  };
}

// The share of a core each process used over seconds, measured from now, and the threads of
// the processes named in threadsOf that used any, by name (the busiest first).
export async function cpuShares(pids, seconds, threadsOf = []) {
  const before = new Map(pids.map((p) => [p, cpuSeconds(p)]));
  const threadsBefore = new Map(threadsOf.map((p) => [p, threadCpuSeconds(p)]));
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const shares = new Map(pids.map((p) => [p, (cpuSeconds(p) - before.get(p)) / seconds]));
  const byName = new Map();
  for (const p of threadsOf) {
    for (const [task, { name, seconds: now }] of threadCpuSeconds(p)) {
      const used = (now - (threadsBefore.get(p).get(task)?.seconds ?? 0)) / seconds;
      if (used > 0) byName.set(name, (byName.get(name) ?? 0) + used);
    }
  }
  const threads = [...byName].sort((a, b) => b[1] - a[1]);
  return { shares, threads };
}

export function loadAverage() {
  return read('/proc/loadavg').split(' ').slice(0, 3).join(' ');
}
