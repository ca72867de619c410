// The writers of the export's formats: the bytes each one writes for a
// small table of awkward values, and a write that fails on the way.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "exchange/OctetsFichier.h"
#include "exchange/files/FichiersTexte.h"
#include "platform/AtomicFile.h"
#include "platform/SysUtils.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

using Cellules = std::vector<std::string>;

// An export over a table of records: a text column of 6, a number of 5
// with one decimal (a decimal comma), a text column of 4.
struct Export {
  TOWKFichierExport f;
  std::vector<Cellules> enregistrements;
  std::size_t courant = 0, lus = 0;

  explicit Export(std::vector<Cellules> valeurs) : enregistrements(std::move(valeurs)) {
    const struct {
      const char* nom;
      int type, longueur, decimales;
    } colonnes[] = {{"NOM", 0, 6, 0}, {"NOTE", 4, 5, 1}, {"SALLE", 0, 4, 0}};
    for (std::size_t c = 0; c < 3; ++c)
      f.AjouterColonne(colonnes[c].nom, colonnes[c].type, colonnes[c].longueur, colonnes[c].decimales,
                       [this, c](TOWKFichierImportExport&, int, int, int, int, bool&, std::string& texte, bool&) {
                         if (c == 0) ++lus;
                         texte = enregistrements[courant][c];
                       });
    f.SurAccederAuPremier = [this](TOWKFichierImportExport&) {
      courant = 0;
      return !enregistrements.empty();
    };
    f.SurAvancer = [this](TOWKFichierImportExport&) { return ++courant < enregistrements.size(); };
  }
};

const std::vector<Cellules> Valeurs = {
    {"Dupont, Jean", "12,5", "B\r\n2"},
    {"\"Zoé\"", "3", ""},
    {"", "", "A;1"},
};

std::string Hex(const std::string& octets) {
  static const char* const chiffres = "0123456789abcdef";
  std::string h;
  for (unsigned char c : octets) {
    h += chiffres[c >> 4];
    h += chiffres[c & 15];
  }
  return h;
}

// Each stored format to a file, with and without a header, replacing or
// appending, and the text formats on the clipboard: the bytes written.
TEST(EcrivainsExport, BytesOfEachFormat) {
  struct Cas {
    const char* nom;
    std::uint8_t format, sortie;  // FormatFichier, Sortie
    const char* separateur;
    bool entete;
    int mode;
    std::string attendu;  // the file's or the clipboard's bytes (hex for dBase)
  } cas[] = {
      {"fixed width", 0, 0, "", true, 0, "NOM   NOTE SALL\r\nDupont12,5 B  2\r\n\"Zoé\" 3        \r\n           A;1 \r\n"},
      {"fixed width appended", 0, 0, "", false, 1,
       "earlier\r\nDupont12,5 B  2\r\n\"Zoé\" 3        \r\n           A;1 \r\n"},
      {"separated", 0, 0, ";", true, 0,
       "NOM;NOTE;SALLE\r\nDupont, Jean;12,5;\"B\r\n2\"\r\n\"\"\"Zoé\"\"\";3;\r\n;;\"A;1\"\r\n"},
      {"separated by commas", 0, 0, ",", false, 0,
       "\"Dupont, Jean\",\"12,5\",\"B\r\n2\"\r\n\"\"\"Zoé\"\"\",3,\r\n,,A;1\r\n"},
      {"clipboard, fixed width", 0, 2, "", false, 0, "Dupont12,5 B  2\r\n\"Zoé\" 3        \r\n           A;1 \r\n"},
      {"clipboard, separated", 0, 2, "\t", true, 0,
       "NOM\tNOTE\tSALLE\r\nDupont, Jean\t12,5\t\"B\r\n2\"\r\n\"\"\"Zoé\"\"\"\t3\t\r\n\t\tA;1\r\n"},
      {"dBase", 1, 0, "", false, 0,
       "035f041c030000008200100000000000000000000000000000000000000000004e4f4d00000000000000004300000000060000"
       "000000000000000000000000004e4f5445000000000000004e000000000501000000000000000000000000000053414c4c4500"
       "00000000004300000000040000000000000000000000000000000d00204475706f6e7431322e3520420d0a3220225a6f822220"
       "332020202020202020202020202020202020202020413b31201a"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testsupport::TempDir dir;
    const std::string nom = dir.File("E.TXT");
    echanges_essai::EcrireOctets(nom, "earlier\r\n");
    std::string presse = "untouched";
    testsupport::HookGuard hook(EcrirePressePapiersHook, [&](const std::string& t) { presse = t; });
    Export e(Valeurs);
    e.f.FormatFichier = c.format;
    e.f.Sortie = c.sortie;
    e.f.Separateur = c.separateur;
    e.f.AvecEntete = c.entete;
    e.f.NomFichier = nom;
    e.f.Exporter(c.mode, 0);
    ASSERT_EQ(e.f.Statut, StatutFait);
    const std::string fichier = echanges_essai::LireOctets(nom);
    if (c.sortie == 2) {
      EXPECT_EQ(presse, c.attendu);
      EXPECT_EQ(fichier, "earlier\r\n");
    } else if (c.format == 1) {
      EXPECT_EQ(Hex(fichier), c.attendu);
    } else {
      EXPECT_EQ(fichier, c.attendu);
      EXPECT_EQ(presse, "untouched");
    }
  }
}

// A write that fails on the way (a full disk at the first piece of 64 KB)
// stops the run there: no record is read after it, the failure is told,
// the records' positions go back, and the earlier file stays alone in its
// folder, in each text format, replacing or appending.
TEST(EcrivainsExport, AFailedWriteStopsTheRunAndLeavesTheEarlierFile) {
  // 17 bytes a line in fixed width, 3,856 lines to the first piece; 108
  // bytes separated, 607 lines.
  std::vector<Cellules> lignes;
  for (int i = 0; i < 8000; ++i) lignes.push_back({std::string(100, 'D'), "1,5", "S"});
  for (const char* separateur : {"", ";"}) {
    for (int mode : {0, 1}) {
      SCOPED_TRACE(std::string(*separateur ? "separated" : "fixed width") + (mode ? ", appended" : ""));
      testsupport::TempDir dir;
      const std::string nom = dir.File("E.TXT");
      echanges_essai::EcrireOctets(nom, "earlier\r\n");
      int ecritures = 0;
      testsupport::HookGuard hook(AtomicFileStepHook, [&](TAtomicFileStep e, const std::string&) {
        // Appending, the first write is the copy of the earlier file.
        return e == TAtomicFileStep::Write && ++ecritures == 1 + mode ? ENOSPC : 0;
      });
      Export e(lignes);
      e.f.Separateur = separateur;
      e.f.Sortie = 0;
      e.f.NomFichier = nom;
      int restaurations = 0;
      bool fin = false;
      e.f.SurRestaurerPointeurs = [&](TOWKFichierImportExport&) { ++restaurations; };
      e.f.SurFinExport = [&](TOWKFichierImportExport&) { fin = true; };
      e.f.Exporter(mode, 0);
      EXPECT_EQ(e.f.Statut, StatutOuvertureImpossible);
      EXPECT_EQ(e.f.MessageErreur, SysErrorMessage(ENOSPC));
      EXPECT_FALSE(fin);
      EXPECT_EQ(restaurations, 1);
      EXPECT_LT(e.lus, lignes.size() / 2);
      EXPECT_EQ(testsupport::ContenuDossier(dir.Path()),
                (std::map<std::string, std::string>{{"E.TXT", "earlier\r\n"}}));
    }
  }
}

}  // namespace
