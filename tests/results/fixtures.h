#pragma once
// The chart files written for the tests, in tests/results/fixtures/.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vantrel::results {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(VANTREL_RESULTS_FIXTURES) + "/" + name, std::ios::binary);
  if (!file) throw std::runtime_error("missing fixture " + name);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace vantrel::results
