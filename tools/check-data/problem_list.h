#pragma once

#include <string>
#include <vector>

// What the data checker found: one problem per entry, printed as "file:line: what is wrong",
// or "file: what is wrong" for a problem of the whole file. Files are named relative to the
// game folder, as the game names them ("DATA/CG/bg.png").
struct Problem {
  std::string file;
  int line = 0;  // 0: the whole file
  std::string message;

  std::string Text() const;
};

class ProblemList {
 public:
  void Add(std::string file, std::string message) { Add(std::move(file), 0, std::move(message)); }
  void Add(std::string file, int line, std::string message);

  const std::vector<Problem>& All() const { return problems_; }
  std::vector<std::string> Lines() const;
  bool Empty() const { return problems_.empty(); }

 private:
  std::vector<Problem> problems_;
};
