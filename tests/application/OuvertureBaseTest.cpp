// The opening of a base whose files are damaged, as the user meets it (the
// program's open command, every question answered Yes): every table file of
// the base in turn with a record of random bytes added, a record scrambled,
// its header overwritten, or removed (the control file's damages are
// SupFichiersTest's). Each opening either refuses the base with
// a message that names the file, or opens it with the unreadable records
// left out and named (a missing table empty, written by the next save);
// no message shows the routines' own names. A base that opened is then
// checked, repaired and saved, and opens again without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "application/BaseSurDisque.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupTests.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "netlib/NetFichier.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using TOctets = std::vector<Byte>;

// What a message to the user must never show: the names of the reading's
// routines and the library's own error titles.
bool MontreDesTraces(const std::string& texte) {
  for (const char* trace : {"TNet", "Deserialiser", "LireDonnee", "LireArticle", "Erreur de lecture",
                            "Erreur chargement", "Erreur de création", "convertion", "conversion"})
    if (texte.find(trace) != std::string::npos) return true;
  return false;
}

class OuvertureBaseEndommagee : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    hooks.Replace(ConnecteEstAdministrateurHook, [] { return true; });
    // The texts that name files and records keep their places; the others
    // show their key.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupPrefeLectureImpossibleFichiersManquants") return "manque %d : %s";
      if (cle == "netxiEnregistrement") return "enregistrement %d";
      return cle;
    });
    reponse = ID_Oui;
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  // a/Lycee.SMP with records in many of its tables: resources of every
  // kind with their relations, subjects, simple, mobile and family courses
  // with their links, an unavailability and a course protection; each
  // table file's record size noted.
  void CreerBaseVariee() {
    TNetBase* base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(NomBase()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    const auto semaines = [](Integer x, Integer y) { return TypeDomaineHebdomadaire::Intervalle(x, y); };
    for (const char* nom : {"Francais", "Histoire"}) ASSERT_TRUE(CreerMatiere(nom, nom)) << nom;
    const Cardinal durand = Ressource(GenreProfesseur, "Durand");
    const Cardinal martin = Ressource(GenreProfesseur, "Martin");
    const Cardinal classe = Ressource(GenreClasse, "6A");
    ASSERT_TRUE(CreerRelation(Ressource(GenreGroupe, "6A-LV2"), classe));
    const Cardinal salle = Ressource(GenreSalle, "Amphi");
    ASSERT_TRUE(AjouterIndisponibilite(martin, 1, 0, 3, semaines(1, 52)));
    ASSERT_TRUE(CreerCours(2, 2, 0, false, semaines(1, 10), semaines(1, 10)));
    const Cardinal simple = CoursCourant();
    ASSERT_TRUE(CreerCours(3, 1, 4, true, {}, semaines(5, 20)));
    const Cardinal mobile = CoursCourant();
    std::vector<Cardinal> famille;
    for (TypeGenreCours genre : {GC_Pere, GC_Fils, GC_Fils}) {
      ASSERT_TRUE(CreerCours(2, 3, 0, false, semaines(21, 30), semaines(21, 30)));
      TableCours()->Genre = genre;
      TableCours()->Etat = genre == GC_Pere ? EC_NonPlace : EC_Place;
      TableCours()->Place = genre == GC_Pere ? PlaceIndefinie() : Cardinal(famille.size() * 4);
      ASSERT_TRUE(ModifierCoursCourant());
      famille.push_back(CoursCourant());
    }
    ASSERT_TRUE(CreerRelationParenteCours(famille[0], famille[1]));
    ASSERT_TRUE(CreerRelationParenteCours(famille[0], famille[2]));
    ASSERT_TRUE(AjouterRessourceAuCours(simple, durand, semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(simple, salle, semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(mobile, classe, semaines(5, 20)));
    ASSERT_TRUE(AjouterRessourceAuCours(mobile, martin, semaines(5, 20)));
    for (Cardinal c : famille) ASSERT_TRUE(AjouterRessourceAuCours(c, durand, semaines(21, 30)));
    ASSERT_TRUE(AjouterProtectionCours(simple, EntreeUtilisateur, "SPR"));
    for (Integer n = 0; n < base->NombreTables(); ++n)
      if (TCustomNetTable* t = base->Table(n); t && t->Fichier())
        tailles[ExtractFileName(t->Fichier()->NomFichier())] = t->TailleStockee();
    testsupport::EcrireEtFermerBase(base);
  }
  // The folder's files put back as `fichiers` holds them.
  void Restaurer(const std::map<std::string, TOctets>& fichiers) {
    for (const auto& e : fs::directory_iterator(a)) fs::remove_all(e.path());
    for (const auto& [nom, octets] : fichiers) testsupport::WriteFileBytes((a / nom).string(), octets);
  }
  std::map<std::string, TOctets> Fichiers() const {
    std::map<std::string, TOctets> fichiers;
    for (const auto& e : fs::directory_iterator(a))
      fichiers[e.path().filename().string()] = testsupport::ReadFileBytes(e.path().string());
    return fichiers;
  }
  static std::vector<TNetFichier*> Fichiers(TNetBase* base) {
    std::vector<TNetFichier*> fichiers;
    for (Integer i = 0; i < base->NombreFichiers(); ++i) fichiers.push_back(base->Fichier(i));
    return fichiers;
  }
  // Nothing kept from the base read before but its files.
  void Oublier() {
    FermerBase(false);
    LibererToutesLesTables();
    LibererNetBases();
    InitialiserParametresEtablissement();
    LectureInterrompue = false;
    messages.clear();
  }
  std::map<std::string, Integer> tailles;  // each table file's record size
};

TEST_F(OuvertureBaseEndommagee, ChaqueFichierAbimeEstRefuseEnLeNommantOuOuvertSansSesEnregistrementsIllisibles) {
  CreerBaseVariee();
  const auto intacte = Fichiers();
  ASSERT_GE(intacte.size(), 40u);
  struct Abimage {
    const char* nom;
    // Changes the bytes of a table file whose records are `taille` bytes
    // long; false when it does not apply.
    std::function<bool(TOctets&, Integer taille, std::mt19937& alea)> abimer;
  };
  const Abimage abimages[] = {
      {"un enregistrement de hasard ajouté",
       [](TOctets& o, Integer taille, std::mt19937& alea) {
         for (Integer i = 0; i < taille; ++i) o.push_back(Byte(alea()));
         return true;
       }},
      {"un enregistrement brouillé",
       [](TOctets& o, Integer taille, std::mt19937& alea) {
         const std::size_t t = std::size_t(taille);
         if (o.size() < 2 * t) return false;
         for (int i = 0; i < 6; ++i) o[t + alea() % t] ^= Byte(1 + alea() % 255);
         return true;
       }},
      {"l'en-tête écrasé",
       [](TOctets& o, Integer taille, std::mt19937&) {
         o[0] = 0;
         return true;
       }},
  };
  unsigned graine = 0;
  std::size_t ouvertes = 0, refusees = 0, ecartees = 0;
  for (const auto& [fichier, taille] : tailles) {
    if (!intacte.count(fichier)) continue;
    const TOctets& octets = intacte.at(fichier);
    for (const Abimage& abimage : abimages) {
      SCOPED_TRACE(fichier + " : " + abimage.nom);
      std::mt19937 alea{++graine};
      TOctets abime = octets;
      if (!abimage.abimer(abime, taille, alea)) continue;
      Oublier();
      Restaurer(intacte);
      testsupport::WriteFileBytes((a / fichier).string(), abime);
      const bool lu = LireLaBase(NomBase());
      for (const std::string& m : messages) EXPECT_FALSE(MontreDesTraces(m)) << m;
      if (!lu) {
        ++refusees;
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(fichier), std::string::npos) << messages.back();
        continue;
      }
      ++ouvertes;
      // Every file whose records were left out was named with them.
      for (const TEnregistrementsEcartes& e : EnregistrementsEcartes()) {
        ++ecartees;
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
          return m.find(e.Fichier) != std::string::npos && m.find(e.Enregistrements.front()) != std::string::npos;
        })) << e.Fichier;
      }
      // Checked and repaired (each defect the repair lists), then saved:
      // the base opens again without a word.
      if (VerifierBase(ModeVerificationRapide, false, nullptr)) {
        TypeTableIndices repares{};
        VerifierBase(ModeReparation, false, &repares);
        TableIndLiberer(repares);
      }
      ASSERT_TRUE(EnregistrerBase());
      Oublier();
      EXPECT_TRUE(LireLaBase(NomBase()));
      EXPECT_TRUE(messages.empty()) << messages.front();
      EXPECT_TRUE(EnregistrementsEcartes().empty());
    }
  }
  // The cases reach both outcomes and records left out.
  EXPECT_GT(ouvertes, 0u);
  EXPECT_GT(refusees, 0u);
  EXPECT_GT(ecartees, 0u);
}

// Each table file removed in turn: the question names it; answered Yes, the
// base opens with that table empty, modified, and the next save writes its
// file.
TEST_F(OuvertureBaseEndommagee, UneTableAbsenteOuverteVideEstEcriteParLEnregistrement) {
  CreerBaseVariee();
  const auto intacte = Fichiers();
  for (const auto& [fichier, taille] : tailles) {
    if (!intacte.count(fichier)) continue;
    SCOPED_TRACE(fichier);
    Oublier();
    Restaurer(intacte);
    fs::remove(a / fichier);
    ASSERT_TRUE(LireLaBase(NomBase()));
    const std::vector<TNetFichier*> liste = Fichiers(Base());
    const auto f = std::find_if(liste.begin(), liste.end(),
                                [&](TNetFichier* n) { return ExtractFileName(n->NomFichier()) == fichier; });
    // An optional table's file (written only when it has records) is not
    // asked for.
    if (f != liste.end() && (*f)->Facultatif()) continue;
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("SupPrefeBaseIncomplete"), std::string::npos) << messages.front();
    EXPECT_NE(messages.front().find(fichier), std::string::npos) << messages.front();
    for (const std::string& m : messages) EXPECT_FALSE(MontreDesTraces(m)) << m;
    EXPECT_TRUE(Base()->Session()->Modifiee());
    ASSERT_TRUE(EnregistrerBase());
    EXPECT_TRUE(fs::exists(a / fichier));
    Oublier();
    EXPECT_TRUE(LireLaBase(NomBase()));
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
  // Answered No, the base stays closed and its files as they were.
  Oublier();
  Restaurer(intacte);
  fs::remove(a / "Lycee.RLC");
  const auto avant = Fichiers();
  reponse = ID_Non;
  EXPECT_FALSE(LireLaBase(NomBase()));
  EXPECT_FALSE(FichierOWK().Charge());
  EXPECT_TRUE(Fichiers() == avant);
}

}  // namespace
