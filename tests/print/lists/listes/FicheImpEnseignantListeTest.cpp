// The teachers list print screen opened through the print registry as the
// program opens it: the refusal without a listed teacher, the rows of the
// panel's choice in the print sort's order, "Tout" leaving the relations as
// they were, the selection read before the print sort, the password's fixed
// mask, no hour column without the right to consult the teachers' hours;
// and a teacher's row (the annual gap's colour, the presence display's
// identity columns, the apprentice-centre counters).
#include "print/lists/listes/FicheImpEnseignantListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "print/framework/InstallationImpression.h"
#include "print/lists/UtilisateurConsultation.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace ficheimpenseignantliste_test {

struct Enseignant {
  const char* Code;
  const char* Nom;
  const char* MotDePasse;
  bool Extrait;
};

// A teachers list whose selected rows are given relations.
class ListeEssai : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal r : relations) TableIndInsererTrie(r, selection);
  }
  std::vector<Cardinal> relations;
};

// The criterion of a teachers list column.
Byte Critere(const std::string& cle) {
  const auto table = TableCleColonnes(4);
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].Cle && cle == table[i].Cle) return Byte(i);
  return 0;
}

// For its scope, a connected user without the right to consult the teachers.
using UtilisateurSansHeures = utilisateurconsultation::UtilisateurSansDroitEnseignants;

class ImpressionListeEnseignants : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(InfosListes[TypeListeProfesseurs].Liste);
    ReferencesRessource = {};
    ServicesRelations = {};
    SignalerModificationHook = [] {};
    InfosListes[TypeListeProfesseurs].Liste = nullptr;
    tris_ = TrisListes;
    compteur_ = CompteurIdentifiantsRessources;
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableCivilites();
    UniteCivilites.ViderTampon();
    EcrireChaineCourte(Civilites()->Texte, 5, "Mme");
    ASSERT_TRUE(UniteCivilites.Ajouter());
    civilite_ = XiNumeroCourant(Civilites());
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererTableCivilites();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTableColonnes();
    CompteurIdentifiantsRessources = compteur_;
    TrisListes = tris_;
  }
  // The teachers, each with its own line in the teachers list; answers
  // their relations' record numbers.
  std::vector<Cardinal> Ajouter(const std::vector<Enseignant>& enseignants) {
    std::vector<Cardinal> relations;
    for (const Enseignant& e : enseignants) {
      InitialiserRessource(GenreProfesseur, 0);
      EcrireChaineCourte(Ressources()->Code, 16, e.Code);
      EcrireChaineCourte(Ressources()->Nom, 30, e.Nom);
      EcrireChaineCourte(Ressources()->MotDePasse, 30, e.MotDePasse);
      Ressources()->SlotA = Integer(civilite_);
      Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
      EXPECT_TRUE(UniteRessources.Ajouter()) << e.Nom;
      const Cardinal r = XiNumeroCourant(Ressources());
      if (!ExisteRelation(r, r)) {
        EXPECT_TRUE(CreerRelation(r, r)) << e.Nom;
      }
      EXPECT_TRUE(AllerRelationRessources(r, r));
      RelationsRessources()->Listee = 1;
      RelationsRessources()->Extraction = e.Extrait ? 1 : 0;
      UniteRelationsRessources.Modifier();
      relations.push_back(UniteRelationsRessources.Courant());
    }
    // The list's own keys, as a shown list has them.
    TrierListeProfesseurs(0);
    return relations;
  }
  static std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteRelationsRessources.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(RelationsRessources());
      v.emplace_back(p, p + sizeof(TFicheRelationRessource));
      return false;
    });
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // The panel's choice as a click makes it: 1 selection, 2 extraction, 3 all;
  // every column offered printed, `devant` first in that order.
  static void Choisir(TFicheImpressionListe& f, Integer choix, const std::vector<std::string>& devant) {
    (choix == 1 ? f.QRVCLImprimante1->RbSelection : choix == 2 ? f.QRVCLImprimante1->RbExtraction
                                                               : f.QRVCLImprimante1->RbTout)
        ->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(choix);
    f.ChoixColonnes->AjouterTout();
    for (auto c = devant.rbegin(); c != devant.rend(); ++c) f.QSSkinListeParametrable->Liste()->DeplacerColonne(*c, 1);
    f.Gestionnaire()->ColonneDeplacee();
  }
  std::string Imprimer(const std::string& nom, Integer choix, std::vector<std::string>* colonnes = nullptr,
                       const std::vector<std::string>& devant = {"ColProfCode", "ColProfNom"}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.LISTE", pdf,
                                                            [&](TFicheImpressionListe& f) {
                                                              Choisir(f, choix, devant);
                                                              if (!colonnes) return;
                                                              for (Integer p = 1;
                                                                   p <= f.QSSkinListeParametrable->NombreColonnesImprimees();
                                                                   ++p)
                                                                colonnes->push_back(
                                                                    f.QSSkinListeParametrable->NomColonneImprimee(p));
                                                            });
    EXPECT_TRUE(r.Montree);
    EXPECT_FALSE(r.OuverteApres);
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << (messages_.empty() ? "no PDF" : messages_.back());
      return "";
    }
    // Ruled rows for the records only: the rest of the page blank.
    const int traits = outilspdf::TraitsHorizontaux(pdf, dir_.Path());
    EXPECT_GE(traits, 2) << pdf;
    EXPECT_LE(traits, outilspdf::LignesTexte(pdf) + 2) << pdf;
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // The names in the order the text shows them.
  static std::vector<std::string> Ordre(const std::string& texte, const std::vector<std::string>& noms) {
    std::vector<std::pair<std::size_t, std::string>> vus;
    for (const std::string& n : noms)
      if (const std::size_t p = texte.find(n); p != std::string::npos) vus.emplace_back(p, n);
    std::sort(vus.begin(), vus.end());
    std::vector<std::string> ordre;
    for (const auto& [p, n] : vus) ordre.push_back(n);
    return ordre;
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  decltype(TrisListes) tris_{};
  decltype(CompteurIdentifiantsRessources + 0) compteur_ = 0;
  Cardinal civilite_ = 0;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionListeEnseignants, NoListedTeacherRefusesThePrint) {
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.LISTE", dir_.File("Vide.pdf"));
  EXPECT_FALSE(r.Montree);
  EXPECT_EQ(messages_, std::vector<std::string>{"SupImpressionImpressionImpossible / SupImpressionAucuneDonneeAImprimer"});
}

// "Tout" prints every listed teacher in the print sort's order and leaves
// the relations (the user's extraction, the list's keys) as they were; the
// password prints as the same mask whatever its length.
TEST_F(ImpressionListeEnseignants, ToutInThePrintSortsOrder) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"ZZ", "Albert", "secret", true}, {"AA", "Zola", "x", false}, {"MM", "Martin", "", true}});
  TrisListes[Byte(TypeListeTri::Professeurs)].Impression = Critere("ColProfCode");
  const std::vector<std::string> avant = Octets();
  std::vector<std::string> colonnes;
  const std::string texte =
      Imprimer("Tout.pdf", 3, &colonnes, {"ColProfCivilite", "ColProfNom", "ColProfMotDePasse", "ColProfCode"});
  EXPECT_EQ(Ordre(texte, {"Albert", "Zola", "Martin"}), (std::vector<std::string>{"Zola", "Martin", "Albert"})) << texte;
  EXPECT_EQ(Octets(), avant);
  ASSERT_GE(colonnes.size(), 4u);
  EXPECT_EQ(colonnes[2], "ColProfMotDePasse");
  // The mask for both passwords, nothing for the teacher without one, and
  // never the password itself.
  std::size_t masques = 0;
  for (std::size_t p = texte.find("********"); p != std::string::npos; p = texte.find("********", p + 8)) ++masques;
  EXPECT_EQ(masques, 2u) << texte;
  EXPECT_EQ(texte.find("secret"), std::string::npos);
  EXPECT_NE(texte.find("Mme"), std::string::npos) << texte;
  if (outilspdf::Present("qpdf")) {
    const auto controle = outilspdf::Lancer("qpdf --check '" + dir_.File("Tout.pdf") + "'");
    EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  }
}

// Without the right to consult the teachers' hours none of the hour
// columns is offered nor printed, even one printed before.
TEST_F(ImpressionListeEnseignants, NoHourColumnWithoutTheRight) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ajouter({{"AA", "Zola", "", true}});
  // Short titles for the hour columns, to find them in the text.
  testsupport::HookGuard h;
  h.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    if (cle == "SupConstMhj3" || cle == "SupConstMax_hor._jour4") return "MHJ";
    if (cle == "SupConstEcart1" || cle == "SupConstEcart_annuel2") return "Ecart";
    return cle;
  });
  LibererTableColonnes();
  InitialiserCatalogueColonnes(false);
  const std::vector<std::string> heures = {"ColProfMHJ",         "ColProfMHH",       "ColProfApportAnnuel",
                                           "ColProfOccAnnuel",   "ColProfPond",      "ColProfOccPond",
                                           "ColProfEcartAnnuel", "ColProfOccPeriode"};
  std::vector<std::string> colonnes;
  const std::string avec = Imprimer("AvecDroit.pdf", 3, &colonnes, {"ColProfNom", "ColProfMHJ", "ColProfEcartAnnuel"});
  ASSERT_TRUE(DroitConsulterEnseignants());  // nobody connected: consultation
  ASSERT_GE(colonnes.size(), 3u);
  EXPECT_EQ(colonnes[1], "ColProfMHJ");
  EXPECT_NE(avec.find("MHJ"), std::string::npos) << avec;
  EXPECT_NE(avec.find("Ecart"), std::string::npos) << avec;
  UtilisateurSansHeures utilisateur;
  ASSERT_FALSE(DroitConsulterEnseignants());
  colonnes.clear();
  const std::string sans = Imprimer("SansDroit.pdf", 3, &colonnes, {"ColProfNom"});
  EXPECT_NE(sans.find("Zola"), std::string::npos) << sans;
  for (const std::string& cle : heures)
    EXPECT_EQ(std::find(colonnes.begin(), colonnes.end(), cle), colonnes.end()) << cle;
  for (const char* titre : {"MHJ", "Ecart"}) EXPECT_EQ(sans.find(titre), std::string::npos) << titre << sans;
}

// "Extraction" prints the extracted teachers only; "Sélection" the teachers
// selected in the list, read before the print sort, in the sort's order.
TEST_F(ImpressionListeEnseignants, ExtractionAndSelection) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::vector<Cardinal> relations =
      Ajouter({{"ZZ", "Albert", "", true}, {"AA", "Zola", "", true}, {"MM", "Martin", "", false}});
  TrisListes[Byte(TypeListeTri::Professeurs)].Impression = Critere("ColProfCode");
  const std::vector<std::string> noms = {"Albert", "Zola", "Martin"};
  EXPECT_EQ(Ordre(Imprimer("Extraction.pdf", 2), noms), (std::vector<std::string>{"Zola", "Albert"}));
  ListeEssai liste;
  liste.relations = {relations[0], relations[1]};
  InfosListes[TypeListeProfesseurs].Liste = &liste;
  EXPECT_EQ(Ordre(Imprimer("Selection.pdf", 1), noms), (std::vector<std::string>{"Zola", "Albert"}));
  liste.relations = {relations[0]};
  EXPECT_EQ(Ordre(Imprimer("SelectionUn.pdf", 1), noms), std::vector<std::string>{"Albert"});
}

// A teacher's row: the annual gap red above the service, green exactly on
// it, empty and black without a service; the hour texts only with the
// right; the presence display keeps the identity columns only.
TEST_F(ImpressionListeEnseignants, TheRowOfATeacher) {
  Ajouter({{"DUP", "Dupont", "motdepasse", true}});
  ASSERT_TRUE(XiLire(Ressources(), 1));
  EcrireChaineCourte(Ressources()->Prenom, 30, " Jeanne ");
  EcrireChaineCourte(Ressources()->EMail, 50, "j.dupont@exemple.fr");
  ASSERT_TRUE(UniteRessources.Modifier());
  const bool annuel = ParametresEtablissement.ApportProfesseurAnnuel;
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  struct Cas {
    Integer service;  // hundredths of an hour
    Integer placees;  // weighted minutes
    Integer occupation;
    TColor couleur;
    bool vide;
  };
  for (const Cas& cas : {Cas{1000, 900, 900, clRed, false}, Cas{1000, 600, 600, clGreen, false},
                         Cas{0, 0, 0, clBlack, true}, Cas{1000, 300, 300, clBlack, false}}) {
    Ressources()->SlotC = cas.service;
    Ressources()->MinutesPonderees = cas.placees;
    Ressources()->Occupation = cas.occupation;
    ASSERT_TRUE(UniteRessources.Modifier());
    const TLigneEnseignantListe l = LigneEnseignantCourante({true, false, false});
    EXPECT_EQ(l.CouleurEcart, cas.couleur) << cas.service << " " << cas.placees;
    EXPECT_EQ(l.Ecart.empty(), cas.vide) << cas.service << " " << cas.placees;
    EXPECT_TRUE(l.T1Periode.empty());  // apprentice-centre management off
  }
  const TLigneEnseignantListe sansDroit = LigneEnseignantCourante({false, true, false});
  EXPECT_TRUE(sansDroit.Ecart.empty());
  EXPECT_TRUE(sansDroit.MHJ.empty());
  EXPECT_EQ(sansDroit.CouleurEcart, clBlack);
  EXPECT_EQ(sansDroit.MotDePasse, "********");
  EXPECT_EQ(sansDroit.Email, "j.dupont@exemple.fr");
  EXPECT_EQ(sansDroit.Prenom, "Jeanne");
  EXPECT_EQ(sansDroit.Civilite, "Mme");
  const TLigneEnseignantListe presence = LigneEnseignantCourante({true, true, true});
  EXPECT_EQ(presence.Nom, "Dupont");
  EXPECT_EQ(presence.Code, "DUP");
  EXPECT_TRUE(presence.MotDePasse.empty());
  EXPECT_TRUE(presence.Email.empty());
  EXPECT_TRUE(presence.Ecart.empty());
  ParametresEtablissement.ApportProfesseurAnnuel = annuel;
}

}  // namespace ficheimpenseignantliste_test
