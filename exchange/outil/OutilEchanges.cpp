// exchange-tool catalogue   the kinds of the import, then of the export, in
//                           the order of the screens' kind lists: one JSON
//                           line each, {"sens", "genre", "id", "colonnes":
//                           the key names of the fields at their default
//                           columns 1, 2 ... ("" for a free one)}.
// exchange-tool import ...  see OutilImport.cpp.
// exchange-tool velbrik ... see OutilVelbrik.cpp.
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/outil/OutilCommun.h"
#include "platform/CodePages.h"

std::string JsonOutil(const std::string& ansi) {
  std::string s = "\"";
  for (char c : CodePageToUtf8(1252, ansi)) {
    if (c == '"' || c == '\\') s += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char e[8];
      std::snprintf(e, sizeof e, "\\u%04x", c);
      s += e;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

namespace {

int Catalogue() {
  TListeDonneesImportExportZV& liste = ListeDonneesImportExport();
  for (std::uint8_t sens : {GIE_Import, GIE_Export}) {
    for (TDonneeImportExport* d : liste.DonneesOffertes(sens)) {
      std::string colonnes;
      d->ParcourirPositions(sens, 0, -1, [&](TChampImportExport* c, int) {
        colonnes += (colonnes.empty() ? "" : ", ") + JsonOutil(c ? c->Nom : "");
        return false;
      });
      std::printf("{\"sens\": \"%s\", \"genre\": %s, \"id\": %d, \"colonnes\": [%s]}\n",
                  sens == GIE_Import ? "import" : "export", JsonOutil(d->Nom).c_str(), d->Identifiant,
                  colonnes.c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "catalogue") return Catalogue();
  if (!args.empty() && args[0] == "import") return ImporterFichiers(args);
  if (!args.empty() && args[0] == "velbrik") return ExporterVelbrikOutil(args);
  std::fprintf(stderr, "usage: exchange-tool catalogue | import ... | velbrik ...\n");
  return 2;
}
