// The course list print opened through the print registry as the program
// opens it, over the small course base of the course list's tests: a known
// course block in the PDF, the state filter (an empty saved set prints the
// placed courses alone), a parent brought in by its child, the black and
// white texts; the options read and written.
#include "print/resources/cours/FicheImpCoursListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BaseListeCoursEssai.h"
#include "OutilsPDF.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupParametres.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/InstallationImpression.h"
#include "print/options/ProprietesImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "tests/print/lists/UtilisateurConsultation.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/lists/TriCours.h"

namespace ficheimpcoursliste_test {

class ImpressionCoursListe : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    listecoursessai::OuvrirBase(base_);
    if (HasFatalFailure()) return;
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    TriCours.AFaire = TriCoursCle1 | TriCoursCle2;
    TrierListeCours(TriCours.AFaire, 0, false, false, false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    listecoursessai::FermerBase();
    TriCours = {};
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  std::string Imprimer(const std::string& nom, const std::function<void(TFicheImpCoursListe&)>& preparer = {}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "COURS.LISTE", pdf,
                                                            [&](TFicheImpressionListe& f) {
                                                              auto& fiche = static_cast<TFicheImpCoursListe&>(f);
                                                              if (preparer) preparer(fiche);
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
  static std::vector<TImage*> Images(TWinControl& panneau) {
    std::vector<TImage*> images;
    for (Integer i = 0; i < panneau.ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(panneau.Controls(i))) images.push_back(image);
    return images;
  }
  static Integer Compte(const std::string& texte, const std::string& mot) {
    Integer n = 0;
    for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
    return n;
  }

  testsupport::HookGuard hooks_;
  listecoursessai::TBaseListeCours base_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionCoursListe, AKnownBlockAndTheStateFilter) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // The default states (locked, placed, always placed): three simple
  // courses and the two placed children, which bring their parent.
  const std::string texte = Imprimer("Cours.pdf");
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("6A"), std::string::npos);
  EXPECT_EQ(Compte(texte, "Martin"), 3);

  // The panel shows the chosen states' count and their pictures, in the
  // lists' order, each with its state's name as hint.
  Imprimer("Panneau.pdf", [](TFicheImpCoursListe& f) {
    EXPECT_EQ(f.PanelChoixEtats->Caption(), "3/6");
    EXPECT_EQ(f.PanelChoixEtats->Hint(), TexteEtatCours(EC_Place) + ", " + TexteEtatCours(1) + ", " + TexteEtatCours(5));
    const std::vector<TImage*> images = Images(*f.PanelImageEtats);
    ASSERT_EQ(images.size(), 3u);
    const Byte ordre[3] = {EC_Place, 1, 5};
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_EQ(images[j]->Hint(), TexteEtatCours(ordre[j])) << j;
      EXPECT_EQ(images[j]->Left(), Integer(j) * 18 + 2);
      EXPECT_EQ(images[j]->Top(), 6);
      EXPECT_EQ(images[j]->Width(), 16);
      EXPECT_NE(images[j]->Picture()->Graphic(), nullptr);
    }
    f.Options.Etats = 0x3F;
    f.AfficherEtatsChoisis();
    EXPECT_EQ(f.PanelChoixEtats->Caption(), "6/6");
    EXPECT_EQ(Images(*f.PanelImageEtats).size(), 6u);
  });

  // Only the failed state: one course; every state: the six simple courses
  // and the two grouped ones.
  EXPECT_EQ(Compte(Imprimer("Echec.pdf", [](TFicheImpCoursListe& f) { f.Options.Etats = 1; }), "Martin"), 1);
  EXPECT_EQ(Compte(Imprimer("Tous.pdf", [](TFicheImpCoursListe& f) { f.Options.Etats = 0x3F; }), "Martin"), 8);
}

TEST_F(ImpressionCoursListe, AChildBringsItsParent) {
  auto cours = [](const std::vector<Integer>& lignes) {
    std::vector<Cardinal> c;
    for (Integer l : lignes) c.push_back(CoursDeLigne(l));
    return c;
  };
  auto contient = [](const std::vector<Cardinal>& v, Cardinal c) { return std::find(v.begin(), v.end(), c) != v.end(); };
  const Integer n = NombreLignesListeCours();
  ASSERT_TRUE(LireCours(base_.PereMemeDuree));
  const Byte etatPere = TableCours()->Etat;
  ASSERT_NE(etatPere, EC_Place);
  // Placed courses: the placed children and their parent, in another state.
  const std::vector<Cardinal> places = cours(LignesCoursAImprimer(Byte(1u << EC_Place), nullptr, n));
  EXPECT_TRUE(contient(places, base_.FilsMemeDuree[0]));
  EXPECT_TRUE(contient(places, base_.PereMemeDuree));
  EXPECT_FALSE(contient(places, base_.Simples[0]));
  // Chosen courses: the selection alone (a child still bringing its parent).
  TypeTableIndices selection;
  TableIndAjouter(base_.FilsMemeDuree[1], selection);
  TableIndAjouter(base_.Simples[0], selection);
  const std::vector<Cardinal> choisis = cours(LignesCoursAImprimer(Byte(1u << EC_Place), &selection, n));
  TableIndLiberer(selection);
  EXPECT_EQ(choisis.size(), 2u);
  EXPECT_TRUE(contient(choisis, base_.PereMemeDuree));
  EXPECT_TRUE(contient(choisis, base_.FilsMemeDuree[1]));

  // The parent and a simple course taken out of the extraction: "Extraction"
  // leaves them, "Tout" runs over every listed course and finds them.
  for (Cardinal c : {base_.PereMemeDuree, base_.Simples[0]}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = 0;
    XiModifier(TableCours());
  }
  const Integer extraits = NombreLignesListeCours();
  EXPECT_EQ(extraits, n - 2);
  EXPECT_EQ(NombreCoursVisiblesDansPeriode(), n);
  const Byte tous = Byte(0x3F);
  const std::vector<Cardinal> extraction = cours(LignesCoursAImprimer(tous, nullptr, extraits));
  EXPECT_EQ(Integer(extraction.size()), extraits);
  EXPECT_FALSE(contient(extraction, base_.Simples[0]));
  EXPECT_FALSE(contient(extraction, base_.PereMemeDuree));
  EXPECT_EQ(Integer(cours(LignesCoursAImprimer(tous, nullptr, n, true)).size()), n);
  const std::vector<Cardinal> toutPlaces = cours(LignesCoursAImprimer(Byte(1u << EC_Place), nullptr, n, true));
  EXPECT_TRUE(contient(toutPlaces, base_.PereMemeDuree));
}

TEST_F(ImpressionCoursListe, BlackAndWhiteTexts) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ASSERT_TRUE(LireCours(base_.Simples[2]));
  TableCours()->Protege = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  // The split's and the state's columns, which the first print leaves out.
  for (const char* cle : {"ColCoursFractionnement", "ColCoursEtat"})
    ModifierOptionColonne(ListeImpressionCours, cle, true, OptionColonneAffichee);
  const std::string texte = Imprimer("NB.pdf", [](TFicheImpCoursListe& f) {
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    f.Options.Etats = 0x3F;
  });
  EXPECT_NE(texte.find("Tjrs pos"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Impos"), std::string::npos);
  EXPECT_NE(texte.find(" F "), std::string::npos);
  InitialiserCatalogueColonnes(false);
}

// The teachers column needs the right to consult the teachers, the second
// weighting column the apprentice-centre management.
TEST_F(ImpressionCoursListe, OfferedColumns) {
  ASSERT_TRUE(DroitConsulterEnseignants());
  TForm fiche;
  auto* panneau = new TQSSkinImprimante(&fiche);
  panneau->SetParent(&fiche);
  panneau->Charger();
  TQSSkinTransfert* choix = PlacerChoixColonnes(*panneau);
  const bool cfa = ParametresBase()->CFA();
  for (bool avec : {false, true}) {
    SCOPED_TRACE(avec);
    ParametresBase()->ModifierActivationCFA(avec);
    TGestionnaireColonnesCours g(choix);
    g.RemplirColonnes();
    std::vector<Cardinal> tous = choix->ElementsOrigine();
    tous.insert(tous.end(), choix->ElementsDestination().begin(), choix->ElementsDestination().end());
    std::vector<std::string> cles;
    for (Cardinal n : tous) {
      XiLire(TableColonnes, n);
      cles.push_back(CleColonne());
    }
    auto offerte = [&](const char* cle) { return std::find(cles.begin(), cles.end(), cle) != cles.end(); };
    EXPECT_EQ(offerte("ColCoursPondT2"), avec);
    EXPECT_TRUE(offerte("ColCoursPond"));
    EXPECT_TRUE(offerte("ColCoursProf"));
    EXPECT_FALSE(offerte("ColCoursBidon"));
  }
  ParametresBase()->ModifierActivationCFA(cfa);
}

// The course list's first print: fewer columns than the list shows, each
// at its first print width, which hold their texts and fit the printed
// zone together. The list's own columns, chosen, pass it: while the user
// has resized none of the printed columns, the arrangement shows them
// narrowed to fit it, every column chosen printed and the last one whole,
// and the catalogue keeps its widths. A width the user gave is kept, and
// the columns it pushes past the zone are not printed.
TEST_F(ImpressionCoursListe, TheFirstColumnsFitThePrintedZone) {
  InitialiserCatalogueColonnes(false);
  auto largeur = [](TQSSkinListeParametrable* a, const std::string& cle) {
    return a->Liste()->LargeurColonne(a->Liste()->NumeroColonne(cle));
  };
  auto imprimees = [&](TQSSkinListeParametrable* a, Integer& total) {
    std::vector<std::string> cles;
    total = 0;
    for (Integer p = 1; p <= a->NombreColonnesImprimees(); ++p) {
      cles.push_back(a->NomColonneImprimee(p));
      total += largeur(a, cles.back()) + 1;
    }
    return cles;
  };
  const std::vector<std::string> premieres = {"ColCoursDuree", "ColCoursJourHeure", "ColCoursMatiere",
                                              "ColCoursProf",  "ColCoursClasse",    "ColCoursSalle"};
  Imprimer("Premiere.pdf", [&](TFicheImpCoursListe& f) {
    TQSSkinListeParametrable* a = f.QSSkinListeParametrable;
    Integer total = 0;
    EXPECT_EQ(imprimees(a, total), premieres);
    EXPECT_LE(total, a->ZonePixels());
    for (const std::string& cle : premieres) {
      ASSERT_TRUE(TrouverColonne(ListeImpressionCours, cle));
      EXPECT_EQ(largeur(a, cle), TableColonnes->LargeurImpression) << cle;
    }
  });
  ASSERT_TRUE(TrouverColonne(ListeImpressionCours, "ColCoursMatiere"));
  EXPECT_EQ(TableColonnes->LargeurImpression, 110);

  const std::vector<std::string> choisies = {
      "ColCoursDuree",     "ColCoursPeriode", "ColCoursJourHeure", "ColCoursFractionnement",
      "ColCoursMobile",    "ColCoursEtat",    "ColCoursTypologie", "ColCoursMatiere",
      "ColCoursProf",      "ColCoursClasse",  "ColCoursSalle"};
  for (const std::string& cle : choisies) ModifierOptionColonne(ListeImpressionCours, cle, true, OptionColonneAffichee);
  Imprimer("Zone.pdf", [&](TFicheImpCoursListe& f) {
    TQSSkinListeParametrable* a = f.QSSkinListeParametrable;
    ASSERT_GT(a->ZonePixels(), 0);
    Integer total = 0;
    EXPECT_EQ(imprimees(a, total), choisies);
    EXPECT_LE(total, a->ZonePixels());
    const Integer derniere = largeur(a, "ColCoursSalle");
    EXPECT_DOUBLE_EQ(a->LargeurColonneImprimee(Integer(choisies.size())),
                     (derniere + 1) * a->ZoneImprimeeMm() * 10 / a->ZonePixels());
    EXPECT_TRUE(f.PanelSigneCapacite->Enabled());
  });
  ASSERT_TRUE(TrouverColonne(ListeImpressionCours, "ColCoursSalle"));
  EXPECT_EQ(TableColonnes->LargeurImpression, 55);

  ASSERT_TRUE(TrouverColonne(ListeImpressionCours, "ColCoursDuree"));
  TableColonnes->LargeurImpression = 200;
  XiModifier(TableColonnes);
  Imprimer("Large.pdf", [&](TFicheImpCoursListe& f) {
    TQSSkinListeParametrable* a = f.QSSkinListeParametrable;
    EXPECT_EQ(largeur(a, "ColCoursDuree"), 200);
    EXPECT_EQ(largeur(a, "ColCoursMatiere"), 110);
    EXPECT_FALSE(a->ColonneImprimee("ColCoursSalle"));
  });
  InitialiserCatalogueColonnes(false);
}

// The options and the capacity line sit on the panel's "Contenu" page; the
// line is enabled while the rooms are printed (chosen and within the
// printed width).
TEST_F(ImpressionCoursListe, CapacityLineOnTheContentsPage) {
  Imprimer("Contenu.pdf", [](TFicheImpCoursListe& f) {
    TWinControl* contenu = f.QRVCLImprimante1->Pages[1];
    EXPECT_EQ(f.PanelGroupBox->Parent(), contenu);
    // The line under the states in the printed courses' group, the column
    // chooser under the options, whole on the page.
    EXPECT_EQ(f.PanelSigneCapacite->Parent(), f.GroupBoxContenuCours);
    EXPECT_GE(f.PanelSigneCapacite->Top(), f.PanelImageEtats->Top() + f.PanelImageEtats->Height());
    EXPECT_LE(f.PanelSigneCapacite->Top() + f.PanelSigneCapacite->Height(), f.GroupBoxContenuCours->ClientHeight());
    f.QRVCLImprimante1->Onglets->SetActivePageIndex(1);
    TControl* choix = f.ChoixColonnes->Parent();
    Integer hautChoix = 0;
    for (TControl* c = choix; c && c != contenu; c = c->Parent()) hautChoix += c->Top();
    EXPECT_GE(hautChoix, f.PanelGroupBox->Top() + f.PanelGroupBox->Height());
    EXPECT_LE(hautChoix + choix->Height(), contenu->ClientHeight());
    EXPECT_EQ(f.CheckBoxImprimerSigneCapacite->Parent(), f.PanelSigneCapacite);
    EXPECT_EQ(f.LabelSalle->Caption(), "EcrImpCoursListeSalle");
    EXPECT_EQ(f.LabelSigneCapacite->Caption(), "<");
    EXPECT_EQ(f.LabelCapaciteInsuffisante->Caption(), "EcrImpCoursListeCapaciteInsuffisante");
    f.ChoixColonnes->EnleverTout();
    EXPECT_FALSE(f.PanelSigneCapacite->Enabled());
    EXPECT_FALSE(f.CheckBoxImprimerSigneCapacite->Enabled());
    // Every column chosen, the rooms moved within the printed width.
    f.ChoixColonnes->AjouterTout();
    f.QSSkinListeParametrable->Liste()->DeplacerColonne("ColCoursSalle", 1);
    f.Gestionnaire()->ColonneDeplacee();
    EXPECT_TRUE(f.PanelSigneCapacite->Enabled());
    EXPECT_TRUE(f.LabelCapaciteInsuffisante->Enabled());
    EXPECT_TRUE(f.CheckBoxImprimerSigneCapacite->Enabled());
  });
}

// The screen's controls as built (its tree, then each of its own
// components by its owner, as its controls belong to their parents), and
// its own once shown.
std::string ComposantsCoursListe(TFicheImpCoursListe& f) {
  return testsupport::DescriptionControles(f.PanelGroupBox) + testsupport::DescriptionControles(f.PanelSigneCapacite);
}

TEST_F(ImpressionCoursListe, Controls) {
  TFicheImpCoursListe f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours_liste.txt", f);
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_liste.txt", ComposantsCoursListe(f));
  std::string montre;
  Imprimer("Controles.pdf", [&montre](TFicheImpCoursListe& fiche) { montre = ComposantsCoursListe(fiche); });
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_liste_montre.txt", montre);
}

// The pages as pdftoppm renders them: the largest difference between the
// colour channels of a pixel (0 for black, grey, silver and white).
std::optional<Integer> EcartCouleurs(const std::string& pdf, const std::string& prefixe) {
  if (outilspdf::Lancer("pdftoppm -r 40 '" + pdf + "' '" + prefixe + "'").Code != 0) return std::nullopt;
  Integer ecart = 0;
  const std::filesystem::path dossier = std::filesystem::path(prefixe).parent_path();
  const std::string debut = std::filesystem::path(prefixe).filename().string();
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (nom.rfind(debut + "-", 0) != 0 || e.path().extension() != ".ppm") continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::string magique;
    Integer l = 0, h = 0, max = 0;
    f >> magique >> l >> h >> max;
    f.get();
    if (magique != "P6" || max != 255) return std::nullopt;
    std::vector<unsigned char> pixels(std::size_t(l * h * 3));
    f.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
      const Integer r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
      ecart = std::max({ecart, std::abs(r - g), std::abs(g - b), std::abs(r - b)});
    }
  }
  return ecart;
}

// Every column printed, the owner's first: in black and white the pages
// hold no colour and the protection shows as "(R)" or "(V)"; in colour the
// pictures and squares bring colours in.
TEST_F(ImpressionCoursListe, BlackAndWhitePagesAndProtectionMarks) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdftoppm")) GTEST_SKIP() << "poppler missing";
  ASSERT_TRUE(LireCours(base_.Simples[2]));
  TableCours()->Protege = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  for (bool noirEtBlanc : {true, false}) {
    SCOPED_TRACE(noirEtBlanc);
    const std::string nom = noirEtBlanc ? "ToutNB" : "ToutCouleur";
    const std::string texte = Imprimer(nom + ".pdf", [noirEtBlanc](TFicheImpCoursListe& f) {
      f.QRVCLImprimante1->SetImprimerNoirEtBlanc(noirEtBlanc);
      f.Options.Etats = 0x3F;
      f.ChoixColonnes->AjouterTout();
      f.QSSkinListeParametrable->Liste()->DeplacerColonne("ColCoursProprietaire", 1);
      f.Gestionnaire()->ColonneDeplacee();
    });
    const bool marque = texte.find("(R)") != std::string::npos || texte.find("(V)") != std::string::npos;
    EXPECT_EQ(marque, noirEtBlanc) << texte;
    const std::optional<Integer> ecart = EcartCouleurs(dir_.File(nom + ".pdf"), dir_.File(nom));
    ASSERT_TRUE(ecart.has_value());
    if (noirEtBlanc)
      EXPECT_LE(*ecart, 12);
    else
      EXPECT_GT(*ecart, 60);
  }
}

// Without the right to consult the teachers the teachers column is not
// offered.
TEST_F(ImpressionCoursListe, NoTeachersColumnWithoutTheRight) {
  TForm fiche;
  auto* panneau = new TQSSkinImprimante(&fiche);
  panneau->SetParent(&fiche);
  panneau->Charger();
  TQSSkinTransfert* choix = PlacerChoixColonnes(*panneau);
  utilisateurconsultation::UtilisateurSansDroitEnseignants sansDroit;
  ASSERT_FALSE(DroitConsulterEnseignants());
  TGestionnaireColonnesCours g(choix);
  g.RemplirColonnes();
  std::vector<Cardinal> tous = choix->ElementsOrigine();
  tous.insert(tous.end(), choix->ElementsDestination().begin(), choix->ElementsDestination().end());
  ASSERT_FALSE(tous.empty());
  for (Cardinal n : tous) {
    XiLire(TableColonnes, n);
    EXPECT_NE(CleColonne(), "ColCoursProf");
  }
}

TEST(OptionsImpCoursListe, ReadAndWritten) {
  TProprietes p;
  TOptionsImpCoursListe o = LireOptionsImpCoursListe(nullptr);
  EXPECT_EQ(o.Etats, 0x26);
  EXPECT_TRUE(o.SigneCapacite);
  // An empty stored set: the placed courses alone.
  props_imp::EcrireOctet(p, "EtatsCoursImprimes", 0);
  EXPECT_EQ(LireOptionsImpCoursListe(&p).Etats, 1u << EC_Place);
  o.Etats = 0x09;
  o.ParSeance = o.Redondance = true;
  o.SigneCapacite = false;
  EcrireOptionsImpCoursListe(p, o);
  const TOptionsImpCoursListe lu = LireOptionsImpCoursListe(&p);
  EXPECT_EQ(lu.Etats, 0x09);
  EXPECT_TRUE(lu.ParSeance && lu.Redondance && !lu.ParPeriode && !lu.SigneCapacite);
}

}  // namespace ficheimpcoursliste_test
