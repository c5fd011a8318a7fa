// The programs the generators run, checked before any work starts, so that a missing one is
// named with the Debian package that brings it instead of failing halfway.
import { execFileSync } from 'node:child_process';

// What making a quiz runs: the movie and music encoders and the font subsetter.
export const CONTENT_TOOLS = [
  ['ffmpeg', ['-version'], 'ffmpeg'],
  ['oggenc', ['--version'], 'vorbis-tools'],
  ['hb-subset', ['--version'], 'libharfbuzz-bin'],
];

// tools: [command, arguments that make it print its version, Debian package]. Returns one
// line per tool that is missing or does not run, empty when all are there.
export function missingTools(tools) {
  const problems = [];
  for (const [command, args, pkg] of tools) {
    try {
      execFileSync(command, args, { stdio: 'ignore' });
    } catch (error) {
      const why = error.code === 'ENOENT' ? 'is missing' : `does not run (${error.message})`;
      problems.push(`${command} ${why}: install the Debian package ${pkg} (scripts/install-deps)`);
    }
  }
  return problems;
}
