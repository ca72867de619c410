// Files of teachers and students drawn from a few surnames, first names,
// codes, dates and identifiers, in every letter case: what each line did
// (created, modified, made a homonym, ignored, and the record it wrote)
// and the records at the end, against the files under data/
// (QUILLON_ECRIRE_ATTENDUS=1 writes them). They hold what the matching
// rules gave when the lookups by name walked the whole table: the lookups
// through the indexes must give the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace importnomspartagestest {

using importdetest::BaseDImport;

// A fixed series of draws (the same on every machine).
class TTirage {
 public:
  // N comes from the array itself, so a value written several times in a list is drawn that much
  // more often.
  template <std::size_t N>
  const char* Parmi(const char* const (&valeurs)[N]) {
    etat_ = etat_ * 6364136223846793005ull + 1442695040888963407ull;
    // The high bits are used because the low ones repeat quickly: the last two come back every 4
    // draws, and with 4 draws a line each student would get the same one of the 4 dates.
    return valeurs[(etat_ >> 33) % N];
  }

 private:
  // Both tests start from this state, so neither depends on the other having run; another value
  // changes the lines and with them the expected files.
  std::uint64_t etat_ = 20261231;
};

std::string Source(const std::string& chemin) {
  const std::string f = __FILE__;
  return f.substr(0, f.rfind('/')) + "/" + chemin;
}

void Comparer(const std::string& texte, const std::string& nom) {
  // Being set is enough, whatever the value. The write comes before the read below, and the
  // comparison still runs.
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS"))
    testsupport::WriteFileBytes(Source("data/" + nom), std::vector<Byte>(texte.begin(), texte.end()));
  const std::vector<Byte> attendu = testsupport::FixtureBytes(__FILE__, nom);
  EXPECT_EQ(texte, std::string(attendu.begin(), attendu.end())) << nom;
}

constexpr int NombreLignes = 300;

// The lines must carry the e-mails e1, e2 and so on in order, and each text given by decrire must
// end with "|" and the e-mail: that is how a record is traced back to its line.
class NomsPartages : public BaseDImport {
 protected:
  // Each line imported alone, in order: its counts, and the record that
  // holds its e-mail afterwards (its rank among the records, "-" when none);
  // then the records.
  template <class Genre, class Decrire>
  std::string ImporterLigneALigne(const std::vector<importdetest::TControle>& colonnes,
                                  const std::vector<std::string>& lignes, Decrire decrire) {
    std::string journal;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      Genre genre;
      Importer(genre, colonnes, lignes[i] + "\r\n");
      const std::string courriel = "|e" + std::to_string(i + 1) + "@x.fr";
      std::string ecrit = "-";
      // The rank follows the record numbers, since decrire returns a map sorted by them; should
      // several records match, the last one is kept.
      int rang = 0;
      for (const auto& [numero, texte] : decrire()) {
        ++rang;
        if (texte.size() >= courriel.size() &&
            texte.compare(texte.size() - courriel.size(), courriel.size(), courriel) == 0)
          ecrit = "#" + std::to_string(rang);
      }
      journal += std::to_string(i + 1) + " " + lignes[i] + " -> c" + std::to_string(CompteursImport.Crees) + " m" +
                 std::to_string(CompteursImport.Modifies) + " h" + std::to_string(CompteursImport.NbHomonymesCrees) +
                 " i" + std::to_string(NbLignesIgnorees) + " " + ecrit + "\n";
    }
    journal += "--\n";
    int rang = 0;
    for (const auto& [numero, texte] : decrire()) journal += "#" + std::to_string(++rang) + " " + texte + "\n";
    return journal;
  }
};

TEST_F(NomsPartages, TeachersLineByLine) {
  static const char* const noms[] = {"DUPONT", "Dupont", "dupont", "LEROY", "Leroy", ""};
  static const char* const prenoms[] = {"", "Luc", "LUC", "Anne", "Zoé"};
  static const char* const codes[] = {"", "C1", "c1", "C2", "C3"};
  // Five blanks out of nine leave more than half of the draws without an identifier, so that
  // matching by name is exercised too.
  static const char* const identifiants[] = {"", "", "", "", "", "I1", "I2", "I3", "I4"};
  TTirage tirage;
  std::vector<std::string> lignes;
  for (int i = 1; i <= NombreLignes; ++i) {
    // The declarators are evaluated from left to right, so their order is part of the series:
    // swapping two of them changes the lines drawn.
    const std::string code = tirage.Parmi(codes), nom = tirage.Parmi(noms), prenom = tirage.Parmi(prenoms),
                      identifiant = tirage.Parmi(identifiants);
    lignes.push_back(code + ";" + nom + ";" + prenom + ";" + identifiant + ";e" + std::to_string(i) + "@x.fr");
  }
  const auto decrire = [] {
    std::map<Cardinal, std::string> fiches;
    PourChaqueRessourceDeGenre(GenreProfesseur, [&] {
      const TFicheRessource& f = *Ressources();
      // Records with an empty name are left out and so take no rank.
      if (f.Nom[0] != 0)
        fiches[UniteRessources.Courant()] = LireChaineCourte(f.Code, 16) + "|" + LireChaineCourte(f.Nom, 30) + "|" +
                                            LireChaineCourte(f.Prenom, 30) + "|" +
                                            LireChaineCourte(f.IdentifiantExterne, 80) + "|" +
                                            LireChaineCourte(f.EMail, 50);
      // False lets the walk go on to the next record; true would end it at the first.
      return false;
    });
    return fiches;
  };
  // The columns stand in the order in which the fields were joined above: code, name, first name,
  // identifier, e-mail.
  Comparer(ImporterLigneALigne<TImportProfesseurs>(
               {&VerifierImportCodeRessource, &VerifierImportNomRessource, &VerifierImportPrenomProfesseur,
                &VerifierImportIdentRessource, &VerifierImportEMailProfesseur},
               lignes, decrire),
           "noms_partages_professeurs.txt");
}

TEST_F(NomsPartages, StudentsLineByLine) {
  static const char* const noms[] = {"DUPONT", "Dupont", "dupont", "LEROY", "leroy", ""};
  static const char* const prenoms[] = {"", "Luc", "luc", "Anne", "Zoé"};
  static const char* const dates[] = {"", "01/02/2005", "03/04/2006", "05/06/2007"};
  static const char* const identifiants[] = {"", "", "", "", "", "I1", "I2", "I3", "I4"};
  TTirage tirage;
  std::vector<std::string> lignes;
  for (int i = 1; i <= NombreLignes; ++i) {
    const std::string nom = tirage.Parmi(noms), prenom = tirage.Parmi(prenoms), date = tirage.Parmi(dates),
                      identifiant = tirage.Parmi(identifiants);
    lignes.push_back(nom + ";" + prenom + ";" + date + ";" + identifiant + ";e" + std::to_string(i) + "@x.fr");
  }
  const auto decrire = [] {
    std::map<Cardinal, std::string> fiches;
    PourChaqueEleve(0, [&] {
      const TFicheEleve& f = *Eleves();
      // Here a record without a name is kept. A zero date is written as an empty field, as in the
      // file, instead of being formatted as a day.
      fiches[UniteEleves.Courant()] = NomEleve() + "|" + PrenomEleve() + "|" +
                                      (f.DateNaissance != 0 ? FormatDateTime("dd/mm/yyyy", f.DateNaissance) : "") +
                                      "|" + IdentifiantEleve() + "|" + EmailEleve();
      return false;
    });
    return fiches;
  };
  Comparer(ImporterLigneALigne<TImportEleves>(
               {&VerifierImportNomEtudiant, &VerifierImportPrenomEtudiant, &VerifierImportDateNaissanceEtudiant,
                &VerifierImportIdentEtudiant, &VerifierImportEMailEtudiant},
               lignes, decrire),
           "noms_partages_eleves.txt");
}

}  // namespace importnomspartagestest
