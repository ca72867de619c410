// The groups and rooms list print screens opened through the print
// registry: their rows for the panel's choices, "Tout" leaving the user's
// extraction as it was, the rows' flags the tree marks and the member rooms
// are drawn from, the offered columns and the black-and-white marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "OutilsPDF.h"
#include "OuvertureImpression.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "print/resources/groupes/FicheImpGroupeListe.h"
#include "print/resources/salles/FicheImpSalleListe.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpgroupesalleliste_test {

// The base of the resource-list tests (teachers; rooms Salle 1, Salle 2
// and the protected Labo) with, here: group G1 holding class C1, the empty
// group G2 (not extracted), the room group "Bloc" with its member room
// "Annexe", and the room "Reserve" not extracted.
class ImpressionListesGroupesSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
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
    hooks_.Keep(OptionsComposition);
    hooks_.Keep(GenreListeCourante);
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(TrisListes);
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    g1_ = Ressource(GenreGroupe, "G1", "Groupe un", true);
    g2_ = Ressource(GenreGroupe, "G2", "Groupe deux", false);
    c1_ = Ressource(GenreClasse, "C1", "Classe un", true);
    ASSERT_TRUE(CreerRelation(g1_, c1_));
    Lier(g1_, c1_, true, true);
    bloc_ = Ressource(GenreSalle, "BL", "Bloc", true);
    ASSERT_TRUE(XiLire(Ressources(), bloc_));
    Ressources()->SlotA = 2;
    ASSERT_TRUE(XiModifier(Ressources()));
    annexe_ = Ressource(GenreSalle, "AN", "Annexe", true);
    ASSERT_TRUE(CreerRelation(bloc_, annexe_));
    Lier(bloc_, annexe_, false, false);
    reserve_ = Ressource(GenreSalle, "RE", "Reserve", false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  // A resource with its own row, listed; extracted or not.
  static Cardinal Ressource(TGenreRessource genre, const std::string& code, const std::string& nom, bool extraite) {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, 0, "")) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (!listesessai::LigneDe(r)) {
      EXPECT_TRUE(CreerRelation(r, r));
    }
    Lier(r, r, true, extraite);
    return r;
  }
  static void Lier(Cardinal a, Cardinal b, bool listee, bool extraite) {
    TGardePosition garde(UniteRelationsRessources);
    bool trouvee = false;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != a || RelationsRessources()->Ressource2 != b) return false;
      RelationsRessources()->Listee = listee ? 1 : 0;
      RelationsRessources()->Extraction = extraite ? 1 : 0;
      EXPECT_TRUE(XiModifier(RelationsRessources()));
      trouvee = true;
      return true;
    });
    EXPECT_TRUE(trouvee) << a << " " << b;
  }
  // The relations' listed and extracted flags, in record order.
  static std::vector<std::pair<Byte, Byte>> Extraction() {
    std::vector<std::pair<Byte, Byte>> v;
    UniteRelationsRessources.PourChaque([&] {
      v.emplace_back(RelationsRessources()->Listee, RelationsRessources()->Extraction);
      return false;
    });
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  std::string Imprimer(const std::string& chemin, const std::string& nom, Integer choix,
                       const std::function<void(TFicheImpressionListe&)>& plus = {}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), chemin, pdf, [&](TFicheImpressionListe& f) {
      (choix == 2 ? f.QRVCLImprimante1->RbExtraction : f.QRVCLImprimante1->RbTout)->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(choix);
      if (plus) plus(f);
    });
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    EXPECT_FALSE(r.OuverteApres);
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    }
    // Ruled rows for the records only: the rest of the page blank.
    const int traits = outilspdf::TraitsHorizontaux(pdf, dir_.Path());
    EXPECT_GE(traits, 2) << pdf;
    EXPECT_LE(traits, outilspdf::LignesTexte(pdf) + 2) << pdf;
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  static std::string Rangee(const std::string& texte, const std::string& nom) {
    const std::size_t ligne = texte.find(nom);
    if (ligne == std::string::npos) return {};
    const std::size_t debut = texte.rfind('\n', ligne) + 1;
    return texte.substr(debut, texte.find('\n', ligne) - debut);
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal g1_ = 0, g2_ = 0, c1_ = 0, bloc_ = 0, annexe_ = 0, reserve_ = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// Extraction: the extracted groups and the class listed under G1; "Tout"
// adds the group not extracted and leaves the extraction as it was.
TEST_F(ImpressionListesGroupesSalles, GroupsOfTheChoices) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const auto avant = Extraction();
  struct Cas {
    Integer choix;
    bool g2;
  };
  for (const Cas& cas : {Cas{2, false}, Cas{3, true}}) {
    SCOPED_TRACE(cas.choix);
    const std::string texte = Imprimer("GROUPES.LISTE", "Groupes" + std::to_string(cas.choix) + ".pdf", cas.choix);
    EXPECT_NE(texte.find("Groupe un"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Classe un"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Groupe deux") != std::string::npos, cas.g2) << texte;
    EXPECT_NE(texte.find("SupConstListe_des_groupes3"), std::string::npos) << texte;
    EXPECT_EQ(Extraction(), avant);
  }
}

// The flags the tree marks are drawn from: a group without member, a class
// under its group.
TEST_F(ImpressionListesGroupesSalles, TheRowsOfGroupsAndClasses) {
  struct Cas {
    Cardinal* ressource;
    Byte genre;
    bool vide;
    const char* nom;
  };
  for (const Cas& cas : {Cas{&g1_, GenreGroupe, false, "Groupe un"}, Cas{&g2_, GenreGroupe, true, "Groupe deux"},
                         Cas{&c1_, GenreClasse, false, "Classe un"}}) {
    ASSERT_TRUE(XiLire(Ressources(), *cas.ressource));
    const TLigneGroupeListe l = LigneGroupeCourante();
    EXPECT_EQ(l.Genre, cas.genre) << cas.nom;
    EXPECT_EQ(l.GroupeVide, cas.vide) << cas.nom;
    EXPECT_EQ(l.Nom, cas.nom);
    EXPECT_EQ(l.EffectifSaisi.empty(), cas.genre != GenreGroupe) << cas.nom;
  }
}

// Rooms: a member room in its list without site; a room of capacity 0 with
// an empty capacity cell; "Tout" adds the room not extracted and leaves the
// extraction as it was; black and white: the protected room another user
// owns marked "(R)", the others without mark.
TEST_F(ImpressionListesGroupesSalles, RoomsOfTheChoices) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const auto avant = Extraction();
  struct Cas {
    Integer choix;
    bool reserve;
  };
  for (const Cas& cas : {Cas{2, false}, Cas{3, true}}) {
    SCOPED_TRACE(cas.choix);
    const std::string texte = Imprimer("SALLES.LISTE", "Salles" + std::to_string(cas.choix) + ".pdf", cas.choix,
                                       [](TFicheImpressionListe& f) {
                                         f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
                                         f.ChoixColonnes->AjouterTout();
                                         f.QSSkinListeParametrable->Liste()->DeplacerColonne("ColSalleAcces", 1);
                                         f.QSSkinListeParametrable->Liste()->DeplacerColonne("ColSalleNom", 1);
                                         f.Gestionnaire()->ColonneDeplacee();
                                       });
    for (const char* nom : {"Salle 1", "Labo", "Bloc", "Annexe"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    EXPECT_EQ(texte.find("Reserve") != std::string::npos, cas.reserve) << texte;
    EXPECT_NE(Rangee(texte, "Labo").find("(R)"), std::string::npos) << texte;
    EXPECT_EQ(Rangee(texte, "Salle 1").find("("), std::string::npos) << texte;
    EXPECT_EQ(Extraction(), avant);
  }
}

TEST_F(ImpressionListesGroupesSalles, TheRowOfARoom) {
  ASSERT_TRUE(XiLire(Ressources(), annexe_));
  TLigneSalleListe l = LigneSalleCourante();
  EXPECT_TRUE(l.SalleMembre);
  EXPECT_EQ(l.Nom, "Annexe");
  EXPECT_EQ(l.Capacite, "");
  EXPECT_EQ(l.Site, "");
  ASSERT_TRUE(XiLire(Ressources(), base_.Protegee));
  l = LigneSalleCourante();
  EXPECT_FALSE(l.SalleMembre);
  EXPECT_TRUE(l.ProtectionAffichee);
  EXPECT_TRUE(l.Protegee);
  EXPECT_EQ(l.Proprietaire, "XYZ");
  ASSERT_TRUE(XiLire(Ressources(), base_.Salle1));
  Ressources()->EffectifSaisi = 35;
  l = LigneSalleCourante();
  EXPECT_EQ(l.Capacite, "35");
  EXPECT_FALSE(l.ProtectionAffichee);
}

// The offered and mandatory columns; the site column only while sites are
// used (none in this base).
TEST_F(ImpressionListesGroupesSalles, OfferedAndMandatoryColumns) {
  TGestionnaireColonnesGroupeListe groupes(nullptr);
  TGestionnaireColonnesSalleListe salles(nullptr);
  struct Cas {
    TGestionnaireColonnes* g;
    Byte liste;
    const char* cle;
    bool offerte, obligatoire;
  };
  for (const Cas& cas : {Cas{&groupes, ListeImpressionGroupes, "ColGroupeBidon", false, false},
                         Cas{&groupes, ListeImpressionGroupes, "ColGroupeNom", true, true},
                         Cas{&groupes, ListeImpressionGroupes, "ColGroupeCode", true, false},
                         Cas{&salles, ListeImpressionSalles, "ColSalleBidon", false, false},
                         Cas{&salles, ListeImpressionSalles, "ColSalleSite", false, false},
                         Cas{&salles, ListeImpressionSalles, "ColSalleNom", true, true},
                         Cas{&salles, ListeImpressionSalles, "ColSalleAcces", true, false}}) {
    ASSERT_TRUE(TrouverColonne(cas.liste, cas.cle)) << cas.cle;
    EXPECT_EQ(cas.g->ColonneDisponible(), cas.offerte) << cas.cle;
    EXPECT_EQ(cas.g->ColonneObligatoire(), cas.obligatoire) << cas.cle;
  }
  EXPECT_EQ(TitreFamilleSalles(), "SupConstFamille1");
}

}  // namespace ficheimpgroupesalleliste_test
