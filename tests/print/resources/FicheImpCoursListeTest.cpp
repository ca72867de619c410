// The course list print opened through the print registry as the program
// opens it, over the small course base of the course list's tests: a known
// course block in the PDF, the state filter (an empty saved set prints the
// placed courses alone), a parent brought in by its child, the black and
// white texts; the options read and written.
#include "print/resources/FicheImpCoursListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BaseListeCoursEssai.h"
#include "OuvertureImpression.h"
#include "OutilsPDF.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "viewmodel/CellulesCours.h"
#include "database/Proprietes.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "data/resources/SupParametres.h"
#include "platform/qt/Forms.h"
#include "ui/skin/QSSkinTransfert.h"
#include "viewmodel/TablesColonnes.h"
#include "print/framework/InstallationImpression.h"
#include "print/options/ProprietesImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/TriCours.h"

namespace ficheimpcoursliste_test {

// Gives each test the small course base, sorted and with the print registry installed, and records
// messages instead of showing them. The base is opened before the list is sorted and the prints
// are installed, and teardown goes the other way.
class ImpressionCoursListe : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // A message box would wait for a user. The text is kept instead and the answer is always OK,
    // so a print that stops on a message can report it in the failure.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The routine carries the real work, so the replacement has to call it; it runs at once in the
    // caller.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    listecoursessai::OuvrirBase(base_);
    // A fatal assertion inside OuvrirBase returns only from that function, so the setup must check
    // for it before using the base.
    if (HasFatalFailure()) return;
    // The column catalogue is global and outlives a test, so it is built only when there is none
    // yet.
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
  // The cast is unchecked and relies on the registry installed in SetUp.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // Opens the course list print by its registry path, lets the caller change the form before
  // printing, prints to a PDF and returns its text. Without a file the test fails and the result
  // is empty, so later counts give 0 instead of reading a missing PDF.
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
    // The structural check is optional, whereas the text below needs pdftotext; the tests that
    // call this skip themselves when it is missing.
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // The search resumes one character further, so overlapping matches count too: "aa" is found
  // twice in "aaa".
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

  // The panel shows the chosen states' count.
  Imprimer("Panneau.pdf", [](TFicheImpCoursListe& f) {
    // The default set 0x26 has bits 1, 2 and 5 on, three of the six states.
    EXPECT_EQ(f.LabelChoixEtats->Caption(), "3/6");
    f.Options.Etats = 0x3F;
    // The states are written straight into the options, so the label has to be refreshed by hand
    // before it is read.
    f.AfficherEtatsChoisis();
    EXPECT_EQ(f.LabelChoixEtats->Caption(), "6/6");
  });

  // Only the failed state: one course; every state: the six simple courses
  // and the two grouped ones.
  EXPECT_EQ(Compte(Imprimer("Echec.pdf", [](TFicheImpCoursListe& f) { f.Options.Etats = 1; }), "Martin"), 1);
  EXPECT_EQ(Compte(Imprimer("Tous.pdf", [](TFicheImpCoursListe& f) { f.Options.Etats = 0x3F; }), "Martin"), 8);
}

TEST_F(ImpressionCoursListe, AChildBringsItsParent) {
  // Turns list lines into course identifiers. Line numbers depend on the current list, which
  // shrinks further down, while identifiers stay comparable.
  auto cours = [](const std::vector<Integer>& lignes) {
    std::vector<Cardinal> c;
    for (Integer l : lignes) c.push_back(CoursDeLigne(l));
    return c;
  };
  auto contient = [](const std::vector<Cardinal>& v, Cardinal c) { return std::find(v.begin(), v.end(), c) != v.end(); };
  const Integer n = NombreLignesListeCours();
  ASSERT_TRUE(LireCours(base_.PereMemeDuree));
  const Byte etatPere = TableCours()->Etat;
  // If the parent were placed itself, finding it among the printed courses would not prove that a
  // child brought it.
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
  // Two courses were selected and two come out, but not the same two. The state filter drops the
  // simple course, which is not placed, and the child adds its parent. The parent does not bring
  // its other child in turn.
  EXPECT_EQ(choisis.size(), 2u);
  EXPECT_TRUE(contient(choisis, base_.PereMemeDuree));
  EXPECT_TRUE(contient(choisis, base_.FilsMemeDuree[1]));

  // The parent and a simple course taken out of the extraction: "Extraction"
  // leaves them, "Tout" runs over every listed course and finds them.
  for (Cardinal c : {base_.PereMemeDuree, base_.Simples[0]}) {
    ASSERT_TRUE(LireCours(c));
    // The flag is changed on the current record, so each course is read first and written back
    // afterwards.
    TableCours()->Extrait = 0;
    XiModifier(TableCours());
  }
  const Integer extraits = NombreLignesListeCours();
  // The list loses the two courses while the count over the period stays at n. That is why the
  // calls for "Tout" below pass n and not the shorter count.
  EXPECT_EQ(extraits, n - 2);
  EXPECT_EQ(NombreCoursVisiblesDansPeriode(), n);
  // All six state bits are on, so only the extraction can leave a course out.
  const Byte tous = Byte(0x3F);
  const std::vector<Cardinal> extraction = cours(LignesCoursAImprimer(tous, nullptr, extraits));
  EXPECT_EQ(Integer(extraction.size()), extraits);
  EXPECT_FALSE(contient(extraction, base_.Simples[0]));
  // The parent stays out even though its children are still listed: a child does not bring back a
  // parent that has left the extraction.
  EXPECT_FALSE(contient(extraction, base_.PereMemeDuree));
  EXPECT_EQ(Integer(cours(LignesCoursAImprimer(tous, nullptr, n, true)).size()), n);
  const std::vector<Cardinal> toutPlaces = cours(LignesCoursAImprimer(Byte(1u << EC_Place), nullptr, n, true));
  EXPECT_TRUE(contient(toutPlaces, base_.PereMemeDuree));
}

TEST_F(ImpressionCoursListe, BlackAndWhiteTexts) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  ASSERT_TRUE(LireCours(base_.Simples[2]));
  TableCours()->Protege = 1;
  // The protection flag has to be saved before printing, since the print reads the courses from
  // the base.
  ASSERT_TRUE(ModifierCoursCourant());
  const std::string texte = Imprimer("NB.pdf", [](TFicheImpCoursListe& f) {
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    f.Options.Etats = 0x3F;
  });
  EXPECT_NE(texte.find("Tjrs pos"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Impos"), std::string::npos);
  // The surrounding spaces make this match a letter standing alone, not an F inside a word.
  EXPECT_NE(texte.find(" F "), std::string::npos);
}

// The teachers column needs the right to consult the teachers, the second
// weighting column the apprentice-centre management.
TEST_F(ImpressionCoursListe, OfferedColumns) {
  // The teachers column expected below depends on this right, so the test stops here without it.
  ASSERT_TRUE(DroitConsulterEnseignants());
  TForm fiche;
  auto* panneau = new TQSSkinImprimante(&fiche);
  panneau->SetParent(&fiche);
  panneau->Charger();
  TQSSkinTransfert* choix = PlacerChoixColonnes(*panneau);
  // The setting belongs to the shared base parameters. It is kept here and put back after the
  // loop, which contains no fatal assertion that could leave early.
  const bool cfa = ParametresBase()->CFA();
  for (bool avec : {false, true}) {
    SCOPED_TRACE(avec);
    ParametresBase()->ModifierActivationCFA(avec);
    // The manager is built after the setting has changed, so each round fills the lists under the
    // value being tested.
    TGestionnaireColonnesCours g(choix);
    g.RemplirColonnes();
    std::vector<Cardinal> tous = choix->ElementsOrigine();
    // An offered column may sit in either list, already chosen or not, so both are searched
    // together.
    tous.insert(tous.end(), choix->ElementsDestination().begin(), choix->ElementsDestination().end());
    std::vector<std::string> cles;
    for (Cardinal n : tous) {
      // Reading the record makes it the current one, and CleColonne takes its key from there.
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

TEST(OptionsImpCoursListe, ReadAndWritten) {
  TProprietes p;
  // With no stored properties at all the defaults apply, which differs from the stored empty set
  // tested next.
  TOptionsImpCoursListe o = LireOptionsImpCoursListe(nullptr);
  EXPECT_EQ(o.Etats, 0x26);
  EXPECT_TRUE(o.SigneCapacite);
  // An empty stored set: the placed courses alone.
  props_imp::EcrireOctet(p, "EtatsCoursImprimes", 0);
  EXPECT_EQ(LireOptionsImpCoursListe(&p).Etats, 1u << EC_Place);
  // 0x09 sets bits 0 and 3, neither of which is in the default 0x26, and the capacity sign is
  // turned off against its default. A read that fell back to the defaults would therefore show.
  o.Etats = 0x09;
  o.ParSeance = o.Redondance = true;
  o.SigneCapacite = false;
  // Writes into the tree that already holds the empty set, so reading 0x09 also proves that the
  // old value was replaced.
  EcrireOptionsImpCoursListe(p, o);
  const TOptionsImpCoursListe lu = LireOptionsImpCoursListe(&p);
  EXPECT_EQ(lu.Etats, 0x09);
  // ParPeriode was never turned on; expecting it false catches a flag stored or read under
  // another's name.
  EXPECT_TRUE(lu.ParSeance && lu.Redondance && !lu.ParPeriode && !lu.SigneCapacite);
}

}  // namespace ficheimpcoursliste_test
