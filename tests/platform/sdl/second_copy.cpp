/*
 * Builds one shell command that enters the folder, sets the variables through env and sends the
 * child's two output streams to files in a temporary folder, then reads them back once the child
 * has ended.
 */
#include "second_copy.h"

#include <stdlib.h>
#include <sys/wait.h>

#include "support/build_path.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A quote inside the text closes the string, adds an escaped quote and opens it again: it's
  // becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

KitProbeRun RunKitProbe(const std::string& caption, const fs::path& folder,
                        const std::vector<std::string>& env) {
  std::string outputs = (fs::temp_directory_path() / "vorn-probe-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place; on failure the caller gets exitCode -1.
  if (mkdtemp(outputs.data()) == nullptr) return {};
  const fs::path out = fs::path(outputs) / "out", err = fs::path(outputs) / "err";
  std::string command = "cd " + Quoted(folder.string()) + " && env";
  for (const std::string& entry : env) command += " " + Quoted(entry);
  command += " " + Quoted(BuildPath(SECOND_COPY_PATH)) + " " + Quoted(caption) + " >" +
             Quoted(out.string()) + " 2>" + Quoted(err.string());
  const int status = std::system(command.c_str());
  KitProbeRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  fs::remove_all(outputs);
  return run;
}
