// The import screen's settings without widgets: the file kept as chosen
// (an existing "x.csv" is not turned into "x.csv.TXT"), the password column
// offered to the base's administrator only, the kinds offered by the base's
// state, the kind of the current tab, and the choice of a field for a
// preview column.
#include "exchange/import/EcranImport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/resources/SupParametres.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace ecran_import_test {

struct CatalogueImport : TListeDonneesImportExportZV {
  CatalogueImport() { DefinirCatalogue(); }
};

// The field ids placed for the import, by column from 1.
std::vector<int> ColonnesImport(const TListeDonneesImportExport& l, int genre, int nombre) {
  std::vector<int> ids;
  for (int n = 1; n <= nombre; ++n) {
    const TChampImportExport* c = l.ChercherDonnee(genre)->ChampEnPosition(GIE_Import, 0, n);
    ids.push_back(c ? c->Identifiant : 0);
  }
  return ids;
}

TEST(EcranImport, ChosenFileKeptAsChosen) {
  testsupport::TempDir dir;
  std::ofstream(dir.File("eleves.csv")) << "a;b\n";
  std::ofstream(dir.File("sans")) << "a;b\n";
  struct Cas {
    std::string nom, attendu;
  };
  for (const Cas& c : {Cas{dir.File("eleves.csv"), dir.File("eleves.csv")}, Cas{dir.File("sans"), dir.File("sans")},
                       Cas{dir.File("nouveau"), dir.File("nouveau.TXT")}, Cas{dir.File("point."), dir.File("point.TXT")},
                       Cas{dir.File("autre.csv"), dir.File("autre.csv")}, Cas{dir.File("x.txt"), dir.File("x.txt")},
                       Cas{"", ""}})
    EXPECT_EQ(NomFichierImportChoisi(c.nom), c.attendu) << c.nom;
}

// The teachers' password column only for the administrator: not offered,
// unplaced and not in the column menu otherwise.
TEST(EcranImport, PasswordColumnForTheAdministratorOnly) {
  testsupport::HookGuard hooks;
  bool administrateur = false;
  hooks.Replace(ConnecteEstAdministrateurHook, [&administrateur] { return administrateur; });
  const bool parEleves = ParametresEtablissement.GestionParEleves;
  CatalogueImport l;
  TChampImportExport* motDePasse = l.ChercherDonnee(DonneeProfesseurs)->ChercherChampParIdentifiant(28);
  ASSERT_NE(motDePasse, nullptr);
  motDePasse->SetPosition(GIE_Import, 0, 7);
  const auto offert = [&l] {
    for (const TChoixColonneImport& c : ChoixColonnesImport(l, DonneeProfesseurs))
      if (c.Tag == DonneeProfesseurs * 256 + 28) return true;
    return false;
  };
  for (bool gestion : {false, true}) {
    ParametresEtablissement.GestionParEleves = gestion;
    PreparerDonneesImport(l);
    EXPECT_FALSE(motDePasse->Actif(GIE_Import));
    EXPECT_FALSE(motDePasse->EstPlace(GIE_Import, 0));
    EXPECT_FALSE(offert());
    EXPECT_EQ(l.ChercherDonnee(DonneeEtudiants)->FGenreDonnee[GIE_Import], gestion);
  }
  // Even placed by hand, an inactive column is read by no one.
  motDePasse->SetPosition(GIE_Import, 0, 7);
  EXPECT_NE(l.ChercherDonnee(DonneeProfesseurs)->ChampEnPosition(GIE_Import, 0, 7), motDePasse);
  administrateur = true;
  PreparerDonneesImport(l);
  EXPECT_TRUE(motDePasse->Actif(GIE_Import));
  EXPECT_TRUE(offert());
  ParametresEtablissement.GestionParEleves = parEleves;
}

TEST(EcranImport, KindPreselectedFromTheDisplays) {
  struct Cas {
    TContextePreselectionImport Contexte;
    int Genre;
  };
  const std::vector<Cas> cas{
      // A services display: its tab, whatever the list and the planning.
      {{true, "PROFESSEURS", true, 8, false}, DonneeProfesseurs},
      {{true, "CLASSES", false, 3, true}, DonneeDiplomes},
      {{true, "SALLES", false, 0, false}, DonneeSalles},
      {{true, "MATIERES", false, 7, false}, DonneeMatieres},
      // A planning display: subjects, whatever the list.
      {{false, "PROFESSEURS", true, 3, false}, DonneeMatieres},
      // Otherwise the list shown; the tab alone chooses nothing.
      {{false, "PROFESSEURS", false, 0, false}, DonneeMatieres},
      {{false, "", false, 2, false}, DonneeModules},
      {{false, "", false, 9, false}, DonneeModules},
      {{false, "", false, 3, false}, DonneeProfesseurs},
      {{false, "", false, 4, false}, DonneeDiplomes},
      {{false, "", false, 4, true}, DonneeLiensParties},
      {{false, "", false, 5, false}, DonneeEtudiants},
      {{false, "", false, 6, false}, DonneeGroupes},
      {{false, "", false, 7, true}, DonneeSalles},
      {{false, "", false, 8, false}, DonneeCours},
      {{false, "", false, 1, false}, DonneeMatieres},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(DonneeImportPreselectionnee(cas[i].Contexte), cas[i].Genre) << i;
}

// A field chosen on column 3 while it sits on column 5 moves there; the
// field of column 3 is unplaced; "not imported" only unplaces; choosing the
// field already there changes nothing.
TEST(EcranImport, FieldChosenForAColumn) {
  CatalogueImport l;
  TDonneeImportExport* m = l.ChercherDonnee(DonneeMatieres);
  for (TChampImportExport* c : m->ChampsActifs(GIE_Import)) c->SetPosition(GIE_Import, 0, 0);
  const std::vector<TChampImportExport*> champs = m->ChampsActifs(GIE_Import);
  ASSERT_GE(champs.size(), 3u);
  const int a = champs[0]->Identifiant, b = champs[1]->Identifiant, c = champs[2]->Identifiant;
  ChoisirChampColonneImport(l, DonneeMatieres, 3, DonneeMatieres * 256 + a);
  ChoisirChampColonneImport(l, DonneeMatieres, 5, DonneeMatieres * 256 + b);
  EXPECT_EQ(ColonnesImport(l, DonneeMatieres, 5), (std::vector<int>{0, 0, a, 0, b}));
  ChoisirChampColonneImport(l, DonneeMatieres, 3, DonneeMatieres * 256 + b);
  EXPECT_EQ(ColonnesImport(l, DonneeMatieres, 5), (std::vector<int>{0, 0, b, 0, 0}));
  ChoisirChampColonneImport(l, DonneeMatieres, 3, DonneeMatieres * 256 + b);
  EXPECT_EQ(ColonnesImport(l, DonneeMatieres, 5), (std::vector<int>{0, 0, b, 0, 0}));
  ChoisirChampColonneImport(l, DonneeMatieres, 1, DonneeMatieres * 256 + c);
  ChoisirChampColonneImport(l, DonneeMatieres, 3, 0);
  EXPECT_EQ(ColonnesImport(l, DonneeMatieres, 5), (std::vector<int>{c, 0, 0, 0, 0}));
  const std::vector<TChoixColonneImport> menu = ChoixColonnesImport(l, DonneeMatieres);
  ASSERT_EQ(menu.size(), champs.size());
  EXPECT_EQ(menu[0].Tag, DonneeMatieres * 256 + a);
}

}  // namespace ecran_import_test
