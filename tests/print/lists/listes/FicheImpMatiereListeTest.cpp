// The subjects list print screen opened through the print registry as the
// program opens it: the refusal with no listed subject, the rows of the
// panel's choice written to PDF in the arranged column order, "Tout" leaving
// the subjects as they were, and the options found again on reopening.
#include "print/lists/listes/FicheImpMatiereListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "data/resources/UniteTable.h"
#include "display/lists/FichelisteMatiere.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/qt/Bitmaps.h"
#include "print/framework/InstallationImpression.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpmatiereliste_test {

// A subject as the tests write it. The texts are Latin-1 bytes, so an accent is a single \x
// escape.
struct Matiere {
  const char* Code;
  const char* Nom;
  bool Extraite;
};

// Opens the subjects print on a fresh base for each test. The replaced hooks turn texts into their
// keys and message boxes into entries of messages_, so what a test expects to read is keys, and no
// dialogue waits for an answer.
class ImpressionListeMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The work runs at once in the calling thread, so a print has ended when the opening call
    // returns.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    // The sort settings and the identifier counter are globals. They are saved before the new base
    // is set up and put back as the last steps of TearDown, so one test's values don't reach the
    // next.
    tris_ = TrisListes;
    compteur_ = CompteurIdentifiantsMatieres();
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableMatieres();
    // The list prints are installed after the print framework and removed before it in TearDown.
    // Keep the two orders mirrored.
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererTableMatieres();
    LibererTableColonnes();
    CompteurIdentifiantsMatieres() = compteur_;
    TrisListes = tris_;
  }
  // Identifiers restart at 1 on each call, the nameless subject taking the first: with MA, FR and
  // HI given, they get 2, 3 and 4. A second call therefore needs an emptied table.
  void Ajouter(const std::vector<Matiere>& matieres, bool sansNomExtraite = true) {
    // The nameless subject first, listed and extracted as a base has it
    // once its list is shown (not yet extracted as it is read).
    Cardinal identifiant = 0;
    // The record is built in a shared buffer. Without emptying it, the fields not written below,
    // the name and code here, could keep what an earlier record left there.
    UniteMatieres.ViderTampon();
    TableMatieres()->Identifiant = ++identifiant;
    TableMatieres()->Listee = 1;
    TableMatieres()->Extraite = sansNomExtraite ? 1 : 0;
    ASSERT_TRUE(UniteMatieres.Ajouter());
    for (const Matiere& m : matieres) {
      UniteMatieres.ViderTampon();
      EcrireChaineCourte(TableMatieres()->Code, 16, m.Code);
      EcrireChaineCourte(TableMatieres()->Nom, 30, m.Nom);
      TableMatieres()->Identifiant = ++identifiant;
      // The coefficient is kept in hundredths: 150 is the 1,5 that TheRowOfASubject expects.
      TableMatieres()->Coefficient = 150;
      TableMatieres()->Listee = 1;
      TableMatieres()->Extraite = m.Extraite ? 1 : 0;
      ASSERT_TRUE(UniteMatieres.Ajouter()) << m.Nom;
    }
  }
  // Takes a byte copy of each subject in table order, so that comparing two calls shows a change
  // in any stored field, not just in the extraction.
  static std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteMatieres.PourChaque([&] {
      // A copy, so that clearing the transient value below leaves the table's own buffer alone.
      TFicheMatiere f = *TableMatieres();
      f.ValeurTransitoire = 0;  // not stored: the list's sorts set it
      const auto* p = reinterpret_cast<const char*>(&f);
      v.emplace_back(p, p + sizeof(TFicheMatiere));
      // False lets the walk go on to the next record.
      return false;
    });
    return v;
  }
  // The cast isn't checked at run time: it relies on the definition installed by SetUp being the
  // graphical client's.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // The panel's choice as a click makes it: 2 extraction, 3 all.
  static void Choisir(TFicheImpressionListe& f, Integer choix) {
    (choix == 2 ? f.QRVCLImprimante1->RbExtraction : f.QRVCLImprimante1->RbTout)->SetChecked(true);
    // The number goes with the button checked above. A value other than 2 checks "Tout", so
    // "Sélection", number 1, can't go through this helper and its test sets the panel itself.
    f.QRVCLImprimante1->CliquerRessource(choix);
  }
  // With -layout the cells of a printed row stay on one text line, which the tests rely on to read
  // a row. The final dash sends the text to the standard output.
  static std::string Texte(const std::string& pdf) {
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // Members are destroyed after TearDown has run, so the uninstalling there still finds the
  // replaced hooks. Being declared before messages_, the guard also goes after it.
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  decltype(TrisListes) tris_{};
  Cardinal compteur_ = 0;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionListeMatieres, NoListedSubjectRefusesThePrint) {
  // An empty list still adds the nameless subject, listed and extracted. The refusal thus shows
  // that this subject doesn't count as something to print.
  Ajouter({});
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", dir_.File("Vide.pdf"));
  EXPECT_FALSE(r.Montree);
  EXPECT_EQ(messages_, std::vector<std::string>{"SupImpressionImpressionImpossible / SupImpressionAucuneDonneeAImprimer"});
}

// "Tout" prints every listed subject, in the arranged column order, and
// leaves the subjects' records (their extraction) as they were.
TEST_F(ImpressionListeMatieres, ToutToPdfInTheArrangedOrder) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // "Fran\xE7" is closed before "ais" because a hex escape takes every hex digit that follows, and
  // the a would be read as one. The m after \xE9 isn't a hex digit, so "Math\xE9matiques" needs no
  // split.
  Ajouter({{"MA", "Math\xE9matiques", true}, {"FR", "Fran\xE7" "ais", false}, {"HI", "Histoire", true}});
  const std::vector<std::string> avant = Octets();
  std::vector<std::string> colonnes;
  // Builds the callback run on the open screen. nomDAbord is captured by value because this
  // parameter is gone by the time the callback runs; colonnes is captured by reference and
  // outlives it.
  auto ordonner = [&](bool nomDAbord) {
    return [&, nomDAbord](TFicheImpressionListe& f) {
      Choisir(f, 3);
      TQSSkinListe* l = f.QSSkinListeParametrable->Liste();
      // The code and the name printed, the name first or second.
      ASSERT_TRUE(f.QSSkinListeParametrable->ColonneImprimee("ColMatiereCode"));
      ASSERT_TRUE(f.QSSkinListeParametrable->ColonneImprimee("ColMatiereLibelle"));
      // Positions count from 1, as in the loop below, so this puts the chosen column at the head
      // of the list.
      l->DeplacerColonne(nomDAbord ? "ColMatiereLibelle" : "ColMatiereCode", 1);
      // The move is made on the list itself, so the manager is told of it before the printed
      // columns are read.
      f.Gestionnaire()->ColonneDeplacee();
      // The vector is shared by both passes. Without clearing it, the second pass would append its
      // names after the first's, and colonnes[0] would still be the code.
      colonnes.clear();
      for (Integer p = 1; p <= f.QSSkinListeParametrable->NombreColonnesImprimees(); ++p)
        colonnes.push_back(f.QSSkinListeParametrable->NomColonneImprimee(p));
    };
  };
  for (bool nomDAbord : {false, true}) {
    SCOPED_TRACE(nomDAbord);
    const std::string pdf = dir_.File(nomDAbord ? "NomDAbord.pdf" : "CodeDAbord.pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf, ordonner(nomDAbord));
    ASSERT_TRUE(r.Montree);
    EXPECT_FALSE(r.OuverteApres);  // a PDF written closes the screen
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    ASSERT_FALSE(colonnes.empty());
    EXPECT_EQ(colonnes[0], nomDAbord ? "ColMatiereLibelle" : "ColMatiereCode");
    const std::string texte = Texte(pdf);
    // The ASCII beginnings are searched because the names are Latin-1 here and pdftotext may write
    // the accents in another encoding.
    for (const char* nom : {"Histoire", "Fran", "Math"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    const std::size_t ligne = texte.find("Histoire");
    // Cuts out the text line that holds the name. If it is the first line, rfind gives npos and
    // adding 1 wraps to 0, the start of the text. With no newline after it, substr stops at the
    // end of the text.
    const std::size_t debut = texte.rfind('\n', ligne) + 1;
    const std::string rangee = texte.substr(debut, texte.find('\n', ligne) - debut);
    // The search is case sensitive, so "HI" is found in the code's cell and not in "Histoire".
    // With the name first, its position is the smaller one and the comparison gives true, as
    // nomDAbord is.
    EXPECT_EQ(rangee.find("Histoire") < rangee.find("HI"), nomDAbord) << rangee;
    EXPECT_EQ(Octets(), avant);
  }
}

// "Tout" and "Extraction" print every subject they cover, the first in
// print order too, whether the nameless subject is extracted or not, and
// only it is left out.
TEST_F(ImpressionListeMatieres, EverySubjectOfTheChoiceIsPrinted) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  struct Cas {
    Integer choix;
    bool extraites, sansNomExtraite;
  };
  // With "Tout" (3) no subject given is extracted, so the rows can't come from the extraction;
  // with "Extraction" (2) all five are. Each choice runs with the nameless subject extracted and
  // not.
  for (const Cas& k : {Cas{3, false, true}, Cas{3, false, false}, Cas{2, true, true}, Cas{2, true, false}}) {
    SCOPED_TRACE(testing::Message() << "choice " << k.choix << ", nameless extracted " << k.sansNomExtraite);
    Ajouter({{"AN", "Anglais", k.extraites},
             {"FR", "Fran\xE7" "ais", k.extraites},
             {"HI", "Histoire", k.extraites},
             {"MA", "Math\xE9matiques", k.extraites},
             {"PH", "Physique", k.extraites}},
            k.sansNomExtraite);
    // Each case gets its own file, such as Cinq3e.pdf then Cinq3.pdf, so the existence check below
    // can't be met by an earlier case's PDF.
    const std::string pdf = dir_.File("Cinq" + std::to_string(k.choix) + (k.sansNomExtraite ? "e" : "") + ".pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf,
                                                            [&](TFicheImpressionListe& f) { Choisir(f, k.choix); });
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    const std::string texte = Texte(pdf);
    for (const char* code : {"AN ", "FR ", "HI ", "MA ", "PH "}) EXPECT_NE(texte.find(code), std::string::npos) << code << texte;
    // Ruled rows for the heading and the five subjects only, the rest of
    // the page blank.
    const int traits = outilspdf::TraitsHorizontaux(pdf, dir_.Path());
    // Six is one rule for the heading and one for each of the five subjects. Ruled empty rows
    // would add rules but no text, and so push the count past the upper bound, which follows the
    // number of text lines.
    EXPECT_GE(traits, 6);
    EXPECT_LE(traits, outilspdf::LignesTexte(pdf) + 2) << texte;
    // Empties the base for the next case, whose identifiers start at 1 again. The last pass leaves
    // a new table for TearDown to free.
    LibererTableMatieres();
    CreerTableMatieres();
  }
}

// Only the extracted subjects with "Extraction"; the choice found again
// when the screen opens next.
TEST_F(ImpressionListeMatieres, ExtractionAndReopening) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"MA", "Math\xE9matiques", true}, {"FR", "Fran\xE7" "ais", false}, {"HI", "Histoire", true}});
  const std::string pdf = dir_.File("Extraites.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf, [](TFicheImpressionListe& f) {
    Choisir(f, 2);
  });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = Texte(pdf);
  EXPECT_NE(texte.find("Histoire"), std::string::npos);
  EXPECT_EQ(texte.find("Fran"), std::string::npos);
  // Both start at the opposite of what is expected, so the test fails if the callback below never
  // runs.
  bool extraction = false, tout = true;
  // This opening has no PDF path and its callback only reads the panel. As it never calls Choisir,
  // the choice it finds is the one left by the print above.
  ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "MATIERES.LISTE", "",
      [&](TFicheImpressionListe& f) {
        extraction = f.QRVCLImprimante1->RessourceExtraction();
        tout = f.QRVCLImprimante1->RessourceTout();
      },
      false);
  EXPECT_TRUE(extraction);
  EXPECT_FALSE(tout);
}

// "Sélection" prints the subjects selected in the subjects list frame, and
// only them.
TEST_F(ImpressionListeMatieres, SelectionPrintsTheSelectedSubjects) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"MA", "Math\xE9matiques", true}, {"FR", "Fran\xE7" "ais", true}, {"HI", "Histoire", true}});
  // Declared before liberer and so destroyed after it: the selections are emptied and the form
  // freed first, then the list's former frame is put back.
  testsupport::HookGuard h;
  h.Keep(InfosListes[TypeListeMatieres].Liste);
  TForm* fiche = NewForm<TForm>();
  // Runs at the end of the test, also when an ASSERT leaves it early. The selections are global
  // and would otherwise stay for the tests that follow.
  struct Liberer {
    TForm* fiche;
    ~Liberer() {
      TableIndVider(InfosListes[TypeListeMatieres].Selection);
      TableIndVider(InfosListes[TypeListeMatieres].SelectionAffichee);
      fiche->Free();
    }
  } liberer{fiche};
  fiche->SetBounds(0, 0, 900, 300);
  auto* cadre = static_cast<TFichelisteMatiere*>(TQSCustomFrame::CreerDeClasse(TFichelisteMatiere::StaticClass(), fiche));
  cadre->SetParent(fiche);
  cadre->SetBounds(0, 0, 900, 300);
  InfosListes[TypeListeMatieres].Liste = cadre;
  cadre->Actualiser(false);
  TEnsembleNumeros voulue;
  // The selection holds record numbers, not the Identifiant field. They are inserted sorted, so
  // the order of the walk doesn't matter.
  UniteMatieres.PourChaque([&] {
    if (LibelleMatiereCourante() == "Histoire" || LibelleMatiereCourante() == "Math\xE9matiques")
      TableIndInsererTrie(XiNumeroCourant(TableMatieres()), voulue);
    return false;
  });
  ASSERT_EQ(voulue.NombreElements, 2u);
  cadre->AppliquerSelection(voulue);
  bool selectionOfferte = false;
  const std::string pdf = dir_.File("Selection.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf, [&](TFicheImpressionListe& f) {
    // Read before the button is checked, to see whether the screen itself offers the selection.
    selectionOfferte = f.QRVCLImprimante1->RbSelection->Enabled();
    f.QRVCLImprimante1->RbSelection->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(1);
  });
  ASSERT_TRUE(r.Montree);
  EXPECT_TRUE(selectionOfferte);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = Texte(pdf);
  EXPECT_NE(texte.find("Histoire"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Math"), std::string::npos) << texte;
  // French is extracted like the other two, so its absence comes from the selection and not from
  // the extraction.
  EXPECT_EQ(texte.find("Fran"), std::string::npos) << texte;
}

// In black and white the printable, visible and publishable columns print
// text marks in place of their pictures.
TEST_F(ImpressionListeMatieres, BlackAndWhitePrintsTextMarks) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"MA", "Math\xE9matiques", true}, {"HI", "Histoire", true}});
  UniteMatieres.PourChaque([] {
    if (LibelleMatiereCourante() != "Histoire") return false;
    TableMatieres()->Publiable = 1;
    // This flag is negative: 1 makes history not printable, while mathematics, left at 0, is
    // printable.
    TableMatieres()->NonImprimable = 1;
    // The fields were changed in the buffer; this writes them to the table, where the print reads
    // them.
    UniteMatieres.Modifier();
    return true;
  });
  std::vector<std::string> colonnes;
  const std::string pdf = dir_.File("NoirEtBlanc.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf, [&](TFicheImpressionListe& f) {
    Choisir(f, 3);
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    // All the columns are added first, so that the three moved below are among the printed ones.
    f.ChoixColonnes->AjouterTout();
    TQSSkinListe* l = f.QSSkinListeParametrable->Liste();
    // Each column goes to position 1 and pushes back the ones before, so the last moved comes
    // first: name; publishable, name; then printable, publishable, name.
    for (const char* cle : {"ColMatiereLibelle", "ColMatierePubliable", "ColMatiereImprimable"}) l->DeplacerColonne(cle, 1);
    f.Gestionnaire()->ColonneDeplacee();
    for (Integer p = 1; p <= f.QSSkinListeParametrable->NombreColonnesImprimees(); ++p)
      colonnes.push_back(f.QSSkinListeParametrable->NomColonneImprimee(p));
  });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  ASSERT_GE(colonnes.size(), 3u);
  EXPECT_EQ(colonnes[0], "ColMatiereImprimable");
  EXPECT_EQ(colonnes[1], "ColMatierePubliable");
  const std::string texte = Texte(pdf);
  // Gives an empty text for a name that isn't printed, so the checks that expect a mark fail for
  // it.
  auto rangee = [&](const char* nom) {
    const std::size_t ligne = texte.find(nom);
    if (ligne == std::string::npos) return std::string();
    const std::size_t debut = texte.rfind('\n', ligne) + 1;
    return texte.substr(debut, texte.find('\n', ligne) - debut);
  };
  // Mathematics printable and not published; history the other way round
  // (the mark, a key here, is cut to its cell).
  EXPECT_NE(rangee("Math").find("EcrImp"), std::string::npos) << texte;
  EXPECT_EQ(rangee("Math").find(" X "), std::string::npos) << texte;
  EXPECT_EQ(rangee("Histoire").find("EcrImp"), std::string::npos) << texte;
  EXPECT_NE(rangee("Histoire").find("X"), std::string::npos) << texte;
}

// The family column is headed by the family the subjects list shows, when
// it exists; else by the catalogue's title.
TEST_F(ImpressionListeMatieres, TheFamilyColumnsHeading) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"MA", "Math\xE9matiques", true}});
  CreerTableFamilles();
  const Cardinal affichee = FamilleAfficheeParGenre[0];
  // Puts back the global shown family and frees the families on any way out, an ASSERT included.
  struct Liberer {
    Cardinal affichee;
    ~Liberer() {
      LibererTableFamilles();
      FamilleAfficheeParGenre[0] = affichee;
    }
  } liberer{affichee};
  ASSERT_TRUE(CreerFamille(0, "Domaines"));
  ASSERT_TRUE(CreerFamille(0, "Filieres"));
  struct Cas {
    Cardinal rang;
    const char* present;
    const char* absent;
  };
  // The shown family is a rank in order of creation: 1 is "Domaines" and 2 is "Filieres". Rank 3
  // has no family, so neither name may be printed.
  for (const Cas& cas : {Cas{1, "Domaines", "Filieres"}, Cas{2, "Filieres", "Domaines"}, Cas{3, nullptr, "Domaines"}}) {
    FamilleAfficheeParGenre[0] = cas.rang;
    const std::string pdf = dir_.File("Famille" + std::to_string(cas.rang) + ".pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.LISTE", pdf, [&](TFicheImpressionListe& f) {
      Choisir(f, 3);
      f.ChoixColonnes->AjouterTout();
      f.QSSkinListeParametrable->Liste()->DeplacerColonne("ColMatiereFamille", 1);
      f.Gestionnaire()->ColonneDeplacee();
    });
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texte = Texte(pdf);
    EXPECT_EQ(texte.find(cas.absent), std::string::npos) << cas.rang << texte;
    if (cas.present) {
      EXPECT_NE(texte.find(cas.present), std::string::npos) << cas.rang << texte;
    } else {
      EXPECT_EQ(texte.find("Filieres"), std::string::npos) << texte;
    }
  }
}

// The arrangement list's heading texts: the family's name for the family
// column, else the long title while it fits the cell less 8 pixels.
TEST_F(ImpressionListeMatieres, TheArrangementListsHeadings) {
  // The bitmap gives a canvas to measure texts on without a window, and must live as long as c is
  // used.
  TBitmap image;
  TCanvas* c = image.Canvas();
  // Less the 8 pixels, the wide cell leaves 1992 for the title and the narrow one 4.
  const TRect large{0, 0, 2000, 24}, etroite{0, 0, 12, 24};
  struct Cas {
    const char* cle;
    const TRect* cellule;
    std::string attendu;
  };
  const std::vector<Cas> sansFamille = {
      {"ColMatiereLibelleLong", &large, "SupConstLibell\xE9_long3"},
      {"ColMatiereLibelleLong", &etroite, "SupColon"},  // a short title keeps 8 characters
      {"ColMatiereFamille", &large, "SupConstFamille1"},
  };
  // No family table exists yet, so the family column falls back on the catalogue's title.
  for (const Cas& cas : sansFamille) EXPECT_EQ(TitreArrangementMatiere(c, *cas.cellule, cas.cle), cas.attendu) << cas.cle;
  CreerTableFamilles();
  struct Liberer {
    ~Liberer() { LibererTableFamilles(); }
  } liberer;
  ASSERT_TRUE(CreerFamille(0, "Domaines"));
  // The cell is the narrow one on purpose: a family's name is given whole, where a long title
  // would give way to the short one.
  EXPECT_EQ(TitreArrangementMatiere(c, etroite, "ColMatiereFamille"), "Domaines");
  EXPECT_EQ(TitreArrangementMatiere(c, large, "ColMatiereCode"), "SupConstCode1");
}

// A row's cells: the hour limits as hours and minutes with the hour mark,
// the coefficient in units ("-" for none), texts cut to their capacities.
TEST_F(ImpressionListeMatieres, TheRowOfASubject) {
  testsupport::HookGuard h;
  // Lays a second replacement over the fixture's for this test: the hour mark becomes "h" and the
  // other texts stay their keys.
  h.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle == "SupConstH" ? std::string("h") : cle; });
  // With 4 places an hour, a place is 15 minutes.
  h.Replace(ServicesSites.NombrePlacesParHeure, [] { return Integer(4); });
  Ajouter({{"MA", "Math\xE9matiques", true}});
  // Record 1 is the nameless subject, so mathematics is record 2.
  ASSERT_TRUE(XiLire(TableMatieres(), 2));
  struct Cas {
    Integer jour, semaine, coefficient;
    const char *mhj, *mhh, *coeff;
  };
  // Exactly the field's capacity, so the row must give it back with nothing lost.
  const std::string long65(65, 'L');
  // The limits are counted in places: 7 is 1 hour and 3 quarters, "1h45", and 41 is 10 hours and 1
  // quarter, "10h15". The last case checks that 400000 places, 100000 hours, aren't cut. Of the
  // coefficients, 150 gives "1,5" and 10000 gives "100", without trailing zeros.
  for (const Cas& cas : {Cas{7, 41, 0, "1h45", "10h15", "-"}, Cas{0, 4000, 150, "0h00", "1000h00", "1,5"},
                         Cas{4, 400000, 10000, "1h00", "100000h00", "100"}}) {
    // The values are set in the current record's buffer and not written to the table, as
    // LigneMatiereCourante reads the row from that buffer.
    TableMatieres()->MaxHeuresJour = cas.jour;
    TableMatieres()->MaxHeuresSemaine = cas.semaine;
    TableMatieres()->Coefficient = cas.coefficient;
    EcrireChaineCourte(TableMatieres()->NomComplet, 65, long65);
    const TLigneMatiereListe l = LigneMatiereCourante();
    EXPECT_EQ(l.MHJ, cas.mhj);
    EXPECT_EQ(l.MHH, cas.mhh);
    EXPECT_EQ(l.Coefficient, cas.coeff);
    EXPECT_EQ(l.Nom, "Math\xE9matiques");
    EXPECT_EQ(l.NomLong, long65);
  }
}

}  // namespace ficheimpmatiereliste_test
