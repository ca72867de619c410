// The teaching team print: the lines of the lists (one list per resource or
// one for all, empty rows of a shared list, a list moved to a new page,
// continuation under the names and headings), the measured widths, and the
// rooms' and classes' screens through the print registry to PDF.
#include "print/resources/diplomes/FicheImpEquipePedagogique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/print/resources/ImpressionServicesDeTest.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "data/courses/SupEquipePedagogique.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EquipePedagogiqueDonnees.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"
#include "ui/skin/QSGroupBox.h"

namespace ficheimpequipepedagogique_test {

constexpr Byte N = LigneEquipeNoms, E = LigneEquipeEntetes, I = LigneEquipeIntervenant, V = LigneEquipeVide;

std::vector<Byte> Genres(const TTableLignes<TLigneEquipeImp>& lignes) {
  std::vector<Byte> v;
  for (Cardinal n = 1; n <= lignes.Nombre(); ++n) v.push_back(lignes[n].Genre);
  return v;
}

TListeEquipe Liste(const std::string& noms, Cardinal ressources, Cardinal rangs) {
  TListeEquipe l;
  l.Noms = noms;
  l.NombreRessources = ressources;
  for (Cardinal i = 1; i <= rangs; ++i) l.Rangs.push_back({"Prof" + std::to_string(i), "", "1h00", true});
  return l;
}

class EquipePedagogiqueImp : public impressionservices::BaseImpressionServices {
 protected:
  EquipePedagogiqueImp() : BaseImpressionServices(3) {}
  void SetUp() override {
    BaseImpressionServices::SetUp();
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(AnneeCompleteEquipe);
    hooks_.Keep(NiveauAffichageIntervenants);
    hooks_.Keep(OptionsComposition);
    hooks_.Keep(HeuresEquipeVisibles);
    NiveauAffichageIntervenants = 1;
    AnneeCompleteEquipe = true;
  }
  // Three rooms whose courses one teacher gives.
  void TroisSallesUnProfesseur() {
    const Cardinal prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(CreerRelation(prof, prof));
    for (const char* nom : {"Salle101", "Salle102", "Salle103"}) {
      const Cardinal salle = Ressource(GenreSalle, nom);
      ASSERT_TRUE(CreerRelation(salle, salle));
      const Cardinal c = Cours(Semaines(1, 4), 2);
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 4)));
    }
  }
  // Prints the choice (1 selection, 2 extraction, 3 all).
  std::string Imprimer(const std::string& chemin, const std::string& nom, Integer choix = 3) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), chemin, pdf, [choix](TFicheImpressionListe& f) {
      (choix == 1   ? f.QRVCLImprimante1->RbSelection
       : choix == 2 ? f.QRVCLImprimante1->RbExtraction
                    : f.QRVCLImprimante1->RbTout)
          ->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(choix);
    });
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
};

// The option groups as built, each with its controls.
TEST_F(EquipePedagogiqueImp, OptionControls) {
  TFicheImpEquipePedagogique f(nullptr);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_equipe_pedagogique.txt", epinglagecadres::ArbreCadre(*f.GroupBoxOption));
}

// One list for three rooms and one teacher: one teacher row, then two
// empty rows without their hours cell.
TEST_F(EquipePedagogiqueImp, OneListForThreeRoomsAndOneTeacher) {
  TTableLignes<TLigneEquipeImp> lignes;
  ConstruireLignesEquipe(lignes, 40, {Liste("101, 102, 103", 3, 1)}, {false, false}, {});
  ASSERT_EQ(Genres(lignes), (std::vector<Byte>{N, V, E, I, I, I}));
  EXPECT_EQ(lignes[1].Noms, "101, 102, 103");
  EXPECT_EQ(lignes[4].Nom, "Prof1");
  EXPECT_TRUE(lignes[4].AvecDuree);
  for (Cardinal n : {5u, 6u}) {
    EXPECT_TRUE(lignes[n].Nom.empty());
    EXPECT_FALSE(lignes[n].AvecDuree) << n;
  }
}

// One list per resource: a list that does not fit the rest of the page but
// fits a page starts on the next one; a list continued on a new page gets
// its names, "(suite)", and its headings again; an empty team gives nothing.
TEST_F(EquipePedagogiqueImp, PageFittingAndContinuation) {
  struct Cas {
    const char* nom;
    Cardinal r;
    std::vector<TListeEquipe> listes;
    TOptionsEquipe options;
    std::vector<Byte> genres;
  };
  const std::vector<Cas> cas = {
      {"moved to the next page", 10, {Liste("A", 1, 3), Liste("B", 1, 4)}, {true, false},
       {N, V, E, I, I, I, V, V, V, V, N, V, E, I, I, I, I, V}},
      {"fits the rest of the page", 20, {Liste("A", 1, 3), Liste("B", 1, 4)}, {true, false},
       {N, V, E, I, I, I, V, N, V, E, I, I, I, I, V}},
      {"continued", 6, {Liste("A", 1, 5)}, {true, true}, {N, V, E, I, I, I, N, V, E, I, I, V}},
      {"one list a page", 8, {Liste("A", 1, 1), Liste("", 1, 0), Liste("B", 1, 1)}, {true, true},
       {N, V, E, I, V, V, V, V, N, V, E, I, V, V, V, V}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TTableLignes<TLigneEquipeImp> lignes;
    ConstruireLignesEquipe(lignes, c.r, c.listes, c.options, {});
    EXPECT_EQ(Genres(lignes), c.genres);
  }
  TTableLignes<TLigneEquipeImp> suite;
  ConstruireLignesEquipe(suite, 6, {Liste("A", 1, 5)}, {true, true}, {});
  EXPECT_EQ(suite[7].Noms, "A EcrImpEquipePedagogiqueSuite");
  EXPECT_EQ(suite[10].Nom, "Prof4");
}

// Widths: each text plus two "i", times 1.2, at least the initial share;
// no hours column without the right; wider than the page: reduced in
// proportion.
TEST_F(EquipePedagogiqueImp, MeasuredWidths) {
  TTableLignes<TLigneEquipeImp> lignes;
  TLigneEquipeImp& l = lignes.Ajouter();
  l.Nom = std::string(40, 'x');
  l.Matiere = std::string(10, 'x');
  l.Duree = "10h00";
  auto mesure = [](const std::string& t) { return Extended(t.size()); };
  const TLargeursEquipeImp large = LargeursEquipeImp(lignes, 200, true, mesure, 1);
  EXPECT_DOUBLE_EQ(large.Nom, 42 * 1.2);
  EXPECT_DOUBLE_EQ(large.Matiere, 50);
  EXPECT_DOUBLE_EQ(large.Duree, 10);
  EXPECT_DOUBLE_EQ(LargeursEquipeImp(lignes, 200, false, mesure, 1).Duree, 0);
  const TLargeursEquipeImp etroit = LargeursEquipeImp(lignes, 40, true, mesure, 1);
  EXPECT_NEAR(etroit.Nom + etroit.Matiere + etroit.Duree, 40, 1e-9);
  EXPECT_NEAR(etroit.Nom / etroit.Matiere, 42 * 1.2 / (12 * 1.2), 1e-9);
}

// The rooms' screen, one list for all by default: the three rooms named
// once, the teacher once; the hours column only with the right; the header
// by the frame's weeks choice.
TEST_F(EquipePedagogiqueImp, RoomsToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  TroisSallesUnProfesseur();
  TypeListeCourante = TypeListeSalles;
  struct Cas {
    bool heures, anneeComplete;
    const char* present;
    const char* absent;
  };
  for (const Cas& c : {Cas{true, true, "SupConstAnneeComplete", "EcrAffEquipePedagogiqueSemainesConcernes"},
                       Cas{false, false, "EcrAffEquipePedagogiqueSemainesConcernes", "EcrAffEquipePedagogiqueDuree"}}) {
    SCOPED_TRACE(c.heures);
    hooks_.Replace(HeuresEquipeVisibles, [&c] { return c.heures; });
    AnneeCompleteEquipe = c.anneeComplete;
    const std::string texte = Imprimer("SALLES.INTERVENANT", c.heures ? "Salles.pdf" : "SallesSansHeures.pdf");
    EXPECT_NE(texte.find("Salle101, Salle102, Salle103"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Martin"), texte.rfind("Martin")) << texte;
    EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
    EXPECT_NE(texte.find(c.present), std::string::npos) << texte;
    EXPECT_EQ(texte.find(c.absent), std::string::npos) << texte;
    if (c.heures) {
      EXPECT_NE(texte.find("EcrAffEquipePedagogiqueDuree"), std::string::npos) << texte;
    }
  }
}

// A classes list whose selected rows are given relations.
class SelectionEssai : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal r : relations) TableIndInsererTrie(r, selection);
  }
  std::vector<Cardinal> relations;
};

// The classes' screen, one list per class by default: each class under its
// own name, on its own page, in the list's order (by keys, then names), not
// in the order the classes were made, for "Tout" as for the selection.
TEST_F(EquipePedagogiqueImp, ClassesToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  ASSERT_TRUE(CreerRelation(prof, prof));
  std::vector<Cardinal> relations;
  for (const char* nom : {"Seconde", "Premiere"}) {
    const Cardinal classe = Ressource(GenreClasse, nom);
    ASSERT_TRUE(CreerRelation(classe, classe));
    relations.push_back(XiNumeroCourant(RelationsRessources()));
    const Cardinal c = Cours(Semaines(1, 4), 2);
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
    ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
  }
  TypeListeCourante = TypeListeClasses;
  auto premieres = [&](const std::string& texte) {
    std::vector<std::string> noms;
    for (const std::string& p : Pages(texte)) {
      EXPECT_NE(p.find("Durand"), std::string::npos) << p;
      noms.push_back(p.find("Premiere") != std::string::npos ? "Premiere"
                     : p.find("Seconde") != std::string::npos ? "Seconde"
                                                              : "");
    }
    return noms;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(premieres(Imprimer("CLASSES.INTERVENANT", "Classes.pdf")), (V{"Premiere", "Seconde"}));
  // Premiere's row after Seconde's by its key; both selected.
  ASSERT_TRUE(XiLire(RelationsRessources(), relations[1]));
  RelationsRessources()->CleA = 5;
  ASSERT_TRUE(XiModifier(RelationsRessources()));
  testsupport::HookGuard liste;
  liste.Keep(InfosListes[TypeListeClasses].Liste);
  SelectionEssai selection;
  selection.relations = relations;
  InfosListes[TypeListeClasses].Liste = &selection;
  EXPECT_EQ(premieres(Imprimer("CLASSES.INTERVENANT", "Selection.pdf", 1)), (V{"Seconde", "Premiere"}));
  EXPECT_EQ(premieres(Imprimer("CLASSES.INTERVENANT", "Tout.pdf")), (V{"Seconde", "Premiere"}));
}

}  // namespace ficheimpequipepedagogique_test
