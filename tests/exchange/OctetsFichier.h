// The whole content of a file, and a file made of given bytes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace echanges_essai {

inline std::string LireOctets(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void EcrireOctets(const std::string& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

}  // namespace echanges_essai
