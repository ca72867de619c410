// Test helpers for the stored option trees: a tree saved to a TLV file and
// dumped by the independent decoder (tests/database/tools/decode_tlv.py), and
// a tree saved and read back through the same file format.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/Proprietes.h"
#include "database/SauvegardeurTLV.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace arbre_tlv {

inline bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

inline std::string LireFichier(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The decoder's dump of the tree (one "path<TAB>kind<TAB>value" line per
// property), or the decoder's message when it fails.
inline std::string Dump(const TProprietes& p) {
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "database" / "tools" / "decode_tlv.py").string();
  testsupport::TempDir dir;
  {
    TFileStream f(dir.File("p.tlv"), fmCreate);
    TSauvegardeurTLV::Ecrire(&p, f);
  }
  const std::string cmd = "python3 '" + script + "' '" + dir.File("p.tlv") + "' > '" + dir.File("out.txt") + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  const std::string sortie = LireFichier(dir.File("out.txt"));
  return rc == 0 ? sortie : "decoder failed: " + sortie;
}

// The tree written to a TLV stream and read back into `lu`.
inline void AllerRetour(const TProprietes& p, TProprietes& lu) {
  TMemoryStream flux;
  TSauvegardeurTLV::Ecrire(&p, flux);
  flux.SetPosition(0);
  EXPECT_EQ(TSauvegardeurTLV::Lire(lu, flux), 0u);
}

}  // namespace arbre_tlv
