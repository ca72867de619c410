// The students list print screen opened through the print registry as the
// program opens it: the refusal with no visible student, the students of
// the panel's three choices written to PDF in the print's sort, "Tout"
// giving the students list back as it was (also when the print fails
// midway), the cells of a row and the black-and-white marks.
#include "print/resources/eleves/FicheImpEleveListe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpelevelisteliste_test {

// One student for Ajouter to create, given as a name, a first name and whether it is extracted.
struct Eleve {
  const char* Nom;
  const char* Prenom;
  // Handed to MarquerEleve. It decides whether the student belongs to choice 2 and to the rows
  // that Afficher puts on the screen.
  bool Extrait;
};

// Each test gets its own tables, an installed print registry and hooks that stand in for the user
// interface, so a print runs without a person in front of it. The tests fill the tables through
// Ajouter, show a list with Afficher when they need one, and print through Imprimer.
class ImpressionListeEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // Texts come back as their own keys, so the expected values in the tests are catalogue keys
    // and depend on no language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // A message box is recorded as "title / text" and answered with OK at once, which lets a test
    // compare the refusals and lets Imprimer quote the last message when no PDF appears.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The work wrapped in the waiting window runs directly, in the same call.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    // These globals go to the guard before the lines below assign new services and before the
    // tests change the sort.
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesListeEleves);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(TriEtudiants);
    hooks_.Keep(ReglagesConserves);
    // The grid's selection is replaced by lignesChoisies_: what the program selects is stored
    // there and what it asks for is read from there. The values are row positions, not student
    // numbers.
    ServicesListeEleves.SelectionnerLignes = [this](const std::vector<Cardinal>& l) { lignesChoisies_ = l; };
    ServicesListeEleves.LignesSelectionnees = [this](std::vector<Cardinal>& l) { l = lignesChoisies_; };
    ReinitialiserListeEleves();
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableVisibiliteEleves();
    InstallerImpression();
    InstallerImpressionRessources();
  }
  // Undoes SetUp backwards: the print registrations go first, then the list state, then the
  // tables, the last created being freed first.
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    ReinitialiserListeEleves();
    LibererTableVisibiliteEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTableColonnes();
    LibererTablesUtilisateurs();
  }
  // An ASSERT here leaves only this helper, not the calling test. Students are created in the
  // order of the list, so eleves_[0] is the number of the first one given.
  void Ajouter(const std::vector<Eleve>& liste) {
    for (const Eleve& e : liste) {
      ASSERT_TRUE(CreerEleve(e.Nom, e.Prenom, 0)) << e.Nom;
      // The number is that of the current record, so it has to be read right after the creation,
      // before another record becomes current.
      eleves_.push_back(XiNumeroCourant(Eleves()));
      MarquerEleve(e.Extrait);
      CreerVisibiliteEleve(eleves_.back(), 1);
    }
  }
  // Creates a class and returns its number. The check is an EXPECT because an ASSERT cannot be
  // used in a function that returns a value.
  Cardinal Classe(const std::string& nom) {
    InitialiserRessource(GenreClasse, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // The students list's table as the screen shows it: its rows in order and
  // the sort pair.
  static std::vector<Cardinal> Ordre() {
    std::vector<Cardinal> v;
    // With no table built the result is empty, the same as for a table without rows.
    if (!TableLignesEleves) return v;
    for (Cardinal p = 1; p <= TableLignesEleves->Nombre(); ++p) v.push_back(TableLignesEleves->EleveALaPosition(p));
    return v;
  }
  static void Afficher(Byte critere1, Byte critere2) {
    ConstruireLignesEleves(true);
    // Both sort texts are marked as still to be computed before the sort is asked for; the flags
    // are added to those already pending.
    TriEtudiants.AFaire |= TriEtudiantsTexte1 | TriEtudiantsTexte2;
    TrierListeEtudiants(critere1, critere2);
  }
  // The cast is static, so it relies on SetUp having installed a registry of the graphic client's
  // type.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // 1 is the selection, 2 the extraction, and other values check "Tout". The click is then given
  // the same number, so tests pass 3 for "Tout", as they do to ElevesAImprimer.
  static void Choisir(TFicheImpressionListe& f, Integer choix) {
    (choix == 1 ? f.QRVCLImprimante1->RbSelection
                : choix == 2 ? f.QRVCLImprimante1->RbExtraction : f.QRVCLImprimante1->RbTout)
        ->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(choix);
  }
  static std::string Texte(const std::string& pdf) {
    // The layout option keeps the cells of a printed row on one text line, which the row search in
    // BlackAndWhiteMarks depends on. The final dash sends the text to standard output.
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // The names in the order the text shows them.
  static std::vector<std::string> NomsDansLOrdre(const std::string& texte, const std::vector<std::string>& noms) {
    // Each name is paired with the place of its first occurrence, and sorting the pairs gives the
    // printed order. Absent names are dropped, so one comparison checks both presence and order.
    // The names looked for must differ: the two Bernards are told apart by "Zoe" and "Alix".
    std::vector<std::pair<std::size_t, std::string>> trouves;
    for (const std::string& n : noms)
      if (const std::size_t p = texte.find(n); p != std::string::npos) trouves.emplace_back(p, n);
    std::sort(trouves.begin(), trouves.end());
    std::vector<std::string> v;
    for (const auto& t : trouves) v.push_back(t.second);
    return v;
  }
  std::string Imprimer(const std::string& nom, Integer choix, const std::function<void(TFicheImpressionListe&)>& plus = {}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.LISTE", pdf, [&](TFicheImpressionListe& f) {
      Choisir(f, choix);
      // Runs after the choice is made, so the extra settings apply to a panel that already has it.
      if (plus) plus(f);
    });
    EXPECT_TRUE(r.Montree);
    EXPECT_FALSE(r.OuverteApres);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    // The missing file has already been reported; returning an empty text spares the tools below a
    // path that does not exist.
    if (!std::filesystem::exists(pdf)) return {};
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    }
    // Ruled rows for the records only: the rest of the page blank.
    const int traits = outilspdf::TraitsHorizontaux(pdf, dir_.Path());
    EXPECT_GE(traits, 2) << pdf;
    // The bound follows the text: a page with 10 lines of text may have at most 12 horizontal
    // rules.
    EXPECT_LE(traits, outilspdf::LignesTexte(pdf) + 2) << pdf;
    return Texte(pdf);
  }

  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  // Student numbers in the order given to Ajouter.
  std::vector<Cardinal> eleves_;
  std::vector<Cardinal> lignesChoisies_;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionListeEleves, NoVisibleStudentRefusesThePrint) {
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.LISTE", dir_.File("Vide.pdf"));
  EXPECT_FALSE(r.Montree);
  EXPECT_EQ(messages_, std::vector<std::string>{"SupImpressionImpressionImpossible / SupImpressionAucuneDonneeAImprimer"});
}

// The panel's three choices: the selected students, the extracted ones,
// every visible one; each in the print's sort (name, first name), and the
// list shown as it was afterwards.
TEST_F(ImpressionListeEleves, TheThreeChoicesInThePrintSort) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"Martin", "Paul", true}, {"Bernard", "Zoe", false}, {"Durand", "Anne", true}, {"Bernard", "Alix", true}});
  // The screen shows the extracted students by first name; Martin selected.
  Afficher(2, 1);
  // Martin is third on the screen, after Alix and Anne, so the selection holds position 3.
  lignesChoisies_ = {TableLignesEleves->PositionDeEleve(eleves_[0])};
  const std::vector<Cardinal> avant = Ordre();
  const std::vector<std::string> noms = {"Martin", "Zoe", "Durand", "Alix"};
  struct Cas {
    Integer choix;
    std::vector<std::string> attendus;
  };
  for (const Cas& cas : {Cas{1, {"Martin"}}, Cas{2, {"Alix", "Durand", "Martin"}},
                         Cas{3, {"Alix", "Zoe", "Durand", "Martin"}}}) {
    SCOPED_TRACE(cas.choix);
    const std::string texte = Imprimer("Choix" + std::to_string(cas.choix) + ".pdf", cas.choix);
    EXPECT_EQ(NomsDansLOrdre(texte, noms), cas.attendus) << texte;
    EXPECT_EQ(Ordre(), avant);
    EXPECT_EQ(TriEtudiants.Courant, (std::array<Byte, 2>{2, 1}));
    // The position is looked up again in the current table, so this holds only if Martin is back
    // on the selected row.
    EXPECT_EQ(lignesChoisies_, std::vector<Cardinal>{TableLignesEleves->PositionDeEleve(eleves_[0])});
  }
}

// "Tout" builds the print's own rows and gives the list's back, also when
// the print fails midway; with no list shown none is left behind.
TEST_F(ImpressionListeEleves, ToutGivesTheListBackAlsoOnFailure) {
  Ajouter({{"Martin", "Paul", true}, {"Bernard", "Zoe", false}, {"Durand", "Anne", true}, {"Petit", "Luc", false}});
  EXPECT_EQ(ElevesAImprimer(3).size(), 4u);
  // The four rows were built for the call alone; since no list existed before, the table must be
  // null again.
  EXPECT_EQ(TableLignesEleves, nullptr);
  Afficher(1, 2);
  const std::vector<Cardinal> avant = Ordre();
  ASSERT_EQ(avant.size(), 2u);
  // The print sorts by sex, whose text comes from the catalogue: the third
  // text asked fails.
  TriEtudiants.Impression = {4, 1};
  int appels = 0;
  testsupport::HookGuard h;
  h.Replace(TexteDeCleHook, [&](const std::string& cle, Integer) {
    // Only the two sex keys are counted, the other texts pass through. Two sex texts are therefore
    // delivered before the exception, which stops the sort partway.
    if ((cle == "SupAffEleveF" || cle == "SupAffEleveM") && ++appels == 3) throw std::runtime_error("panne");
    return cle;
  });
  EXPECT_THROW(ElevesAImprimer(3), std::runtime_error);
  EXPECT_EQ(Ordre(), avant);
  EXPECT_EQ(TriEtudiants.Courant, (std::array<Byte, 2>{1, 2}));
  // No sort work may stay pending after the failure, or the restored list would not be in its
  // earlier state.
  EXPECT_EQ(TriEtudiants.AFaire, 0);
  EXPECT_EQ(NombreEleves(2), 2);
  // The next sex text makes the counter 11, so it can no longer equal 3 and the same print now
  // succeeds.
  appels = 10;
  EXPECT_EQ(ElevesAImprimer(3).size(), 4u);
  EXPECT_EQ(Ordre(), avant);
}

// A row's cells: the adult mark once the birth date is more than 6,575
// days back (the mark cut to its 15 characters); the classes joined; a
// student in no class flagged.
TEST_F(ImpressionListeEleves, TheRowOfAStudent) {
  Ajouter({{"Martin", "Paul", true}});
  const Cardinal c1 = Classe("C1"), c2 = Classe("C2");
  const TDateTime maintenant = 46000.5;
  struct Cas {
    double naissance;
    const char* majeur;
  };
  ASSERT_TRUE(XiLire(Eleves(), eleves_[0]));
  // A birth date of 0 gives no mark, although it lies 46000.5 days back. Exactly 6575 days gives
  // none either, while 6575.25 does, so the comparison is strict. The quarters and halves are
  // exact in binary, so rounding cannot blur the limit.
  for (const Cas& cas : {Cas{0, ""}, Cas{46000.5 - 6575, ""}, Cas{46000.5 - 6575.25, "SupAffEleveMaje"},
                         Cas{30000, "SupAffEleveMaje"}}) {
    // Changes the current record in memory only; LigneEleveCourante works from that record, so
    // nothing needs to be written.
    Eleves()->DateNaissance = cas.naissance;
    EXPECT_EQ(LigneEleveCourante(maintenant).Majeur, cas.majeur) << cas.naissance;
  }
  TLigneEleveListe l = LigneEleveCourante(maintenant);
  EXPECT_FALSE(l.DansUneClasse);
  EXPECT_EQ(l.Classes, "");
  ASSERT_TRUE(AjouterEleveARessource(eleves_[0], c1));
  ASSERT_TRUE(AjouterEleveARessource(eleves_[0], c2));
  // Read again so that the row is computed from the stored student after both additions.
  ASSERT_TRUE(XiLire(Eleves(), eleves_[0]));
  l = LigneEleveCourante(maintenant);
  EXPECT_TRUE(l.DansUneClasse);
  EXPECT_EQ(l.Classes, "C1, C2");
  EXPECT_EQ(l.Nom, "Martin");
  EXPECT_TRUE(l.Visible);
  EXPECT_EQ(l.MarqueVisible, "EcrImpMatiereListeEstImprimable");
}

// The offered and mandatory columns.
TEST_F(ImpressionListeEleves, OfferedAndMandatoryColumns) {
  TGestionnaireColonnesEleveListe g(nullptr);
  struct Cas {
    const char* cle;
    bool offerte, obligatoire;
  };
  for (const Cas& cas : {Cas{"ColEleveBidon", false, false}, Cas{"ColElevePresents", false, false},
                         Cas{"ColEleveNom", true, true}, Cas{"ColEleveSexe", true, true},
                         Cas{"ColEleveNaissance", true, true}, Cas{"ColEleveClasse", true, false},
                         Cas{"ColEleveVisible", true, false}}) {
    // The manager's two questions take no argument: they answer for the column found here, so the
    // search must come first.
    ASSERT_TRUE(TrouverColonne(ListeImpressionEtudiants, cas.cle)) << cas.cle;
    EXPECT_EQ(g.ColonneDisponible(), cas.offerte) << cas.cle;
    EXPECT_EQ(g.ColonneObligatoire(), cas.obligatoire) << cas.cle;
  }
}

// In black and white the sex as text, "X" for a publishable student and the
// visibility text.
TEST_F(ImpressionListeEleves, BlackAndWhiteMarks) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"Martin", "Paul", true}, {"Durand", "Anne", true}});
  ASSERT_TRUE(XiLire(Eleves(), eleves_[1]));
  Eleves()->Sexe = 1;
  UniteEleves.Modifier();
  // Asks about the current student, here Durand, who stays published while Martin is withdrawn
  // below.
  ASSERT_EQ(PublicationEleve(), 1);  // a new student is published
  ASSERT_TRUE(XiLire(Eleves(), eleves_[0]));
  ASSERT_TRUE(ModifierPublicationEleve(false));
  testsupport::HookGuard h;
  h.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupAffEleveF" ? std::string("F") : cle == "SupAffEleveM" ? std::string("M") : cle;
  });
  const std::string texte = Imprimer("NoirEtBlanc.pdf", 2, [](TFicheImpressionListe& f) {
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    f.ChoixColonnes->AjouterTout();
    TQSSkinListe* l = f.QSSkinListeParametrable->Liste();
    // Each column is moved to the same place, so the last one moved ends in front: name, sex,
    // visibility, then publishable.
    for (const char* cle : {"ColElevePubliable", "ColEleveVisible", "ColEleveSexe", "ColEleveNom"}) l->DeplacerColonne(cle, 1);
    f.Gestionnaire()->ColonneDeplacee();
  });
  auto rangee = [&](const char* nom) {
    const std::size_t ligne = texte.find(nom);
    if (ligne == std::string::npos) return std::string();
    // When the name is on the first line, rfind returns npos and adding 1 wraps to 0, the start of
    // the text.
    const std::size_t debut = texte.rfind('\n', ligne) + 1;
    return texte.substr(debut, texte.find('\n', ligne) - debut);
  };
  EXPECT_NE(rangee("Durand").find(" F "), std::string::npos) << texte;
  EXPECT_NE(rangee("Durand").find(" X"), std::string::npos) << texte;
  EXPECT_NE(rangee("Martin").find(" M "), std::string::npos) << texte;
  // An absent row would also pass this check, since rangee would return an empty string; the " M "
  // check above is what proves that Martin's row was found.
  EXPECT_EQ(rangee("Martin").find(" X"), std::string::npos) << texte;
  EXPECT_NE(rangee("Martin").find("EcrImp"), std::string::npos) << texte;
}

}  // namespace ficheimpelevelisteliste_test
