// The programs the generators run, checked before any work starts, so that a missing one is
// named with the Debian package that brings it instead of failing halfway.
import { execFileSync } from 'node:child_process';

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
