/*
 * Joins field problems into one line for the log; no problems give an empty string.
 */
#include "engine/nav/NavFieldProblem.h"

namespace engine {

std::string describe(const NavFieldProblems& problems) {
  std::string text;
  for (const NavFieldProblem& p : problems) {
    if (!text.empty()) text += "; ";
    text += p.field + ": expected " + p.expected;
  }
  return text;
}

}  // namespace engine
