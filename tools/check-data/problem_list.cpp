/*
 * Stores problems in the order they were added and turns them into printable lines, leaving out
 * the line number when it is 0.
 */
#include "problem_list.h"

std::string Problem::Text() const {
  if (line == 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

void ProblemList::Add(std::string file, int line, std::string message) {
  problems_.push_back({std::move(file), line, std::move(message)});
}

std::vector<std::string> ProblemList::Lines() const {
  std::vector<std::string> lines;
  for (const auto& p : problems_) lines.push_back(p.Text());
  return lines;
}
