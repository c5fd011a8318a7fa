// How the command-line tools end on an error they did not expect: one short line that says
// what went wrong, and where in the code only when asked (--debug or VORN_DEBUG=1), since a
// stack means nothing to an author and hides the line that matters. Problems with a source
// folder never come here: they are printed as "file:line: text" lines.

export const DEBUG_HINT = 'run it again with --debug (or VORN_DEBUG=1) to see where it happened';

export const debugWanted = (args, env = process.env) =>
  args.includes('--debug') || Boolean(env.VORN_DEBUG && env.VORN_DEBUG !== '0');

// The lines to print for error: its message, then either its stack and those of its causes
// (a failed worker task carries the worker's) or the hint.
export function failureLines(program, error, debug) {
  const message = error instanceof Error ? error.message : String(error);
  const lines = [`${program}: ${message}`];
  if (!debug) {
    if (error instanceof Error) lines.push(`(${DEBUG_HINT})`);
    return lines;
  }
  for (let e = error; e instanceof Error; e = e.cause) {
    if (e.stack) lines.push(e === error ? e.stack : `caused by: ${e.stack}`);
  }
  return lines;
}

export function exitOnFailure(program, error, debug) {
  for (const line of failureLines(program, error, debug)) console.error(line);
  process.exit(1);
}
