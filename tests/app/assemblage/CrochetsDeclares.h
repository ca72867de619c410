// The hooks the program's headers declare, as tools/gen_hook_list.py reads
// them at build time: each generated source (one per library folder) hands
// its entries over while the test program starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TCrochetDeclare {
  std::string Nom;     // as the code names it: "ServicesSites.NombrePlacesParJour"
  std::string Entete;  // the header that declares it
  std::function<bool()> Rempli;
};

void InscrireCrochets(std::vector<TCrochetDeclare> crochets, std::vector<std::string> illisibles);

// Everything handed over: the hooks, and the declarations the reader could
// not follow ("header:line").
const std::vector<TCrochetDeclare>& CrochetsDeclares();
const std::vector<std::string>& DeclarationsIllisibles();
