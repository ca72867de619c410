// The opening of a base whose files are damaged, as the user meets it (the
// program's open command, every question answered Yes): every table file of
// the base in turn with a record of random bytes added, a record scrambled,
// its header overwritten, or removed (the control file's damages are
// SupFichiersTest's). Each opening either refuses the base with
// a message that names the file, or opens it with the unreadable records
// left out and named (a missing table empty, written by the next save);
// no message shows the routines' own names. A base that opened is then
// checked, repaired and saved, and opens again without a word. Every table
// file cut, removed, zeroed, scrambled, with a bit flipped or a record
// written twice (the partitions' first): the repair holds, the next check
// finds nothing. What points at the records of a file removed goes with
// them, each named by what it is and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "application/BaseSurDisque.h"
#include "application/OuvertureBase.h"
#include "application/RapportVerification.h"
#include "application/SupFichiers.h"
#include "application/SupTests.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupPartition.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsMatieres.h"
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

// A reader of the courses' file of its own, field by field as the format
// gives them: what a stored course may hold (kind 0 to 2, state 0 to 5,
// weeks 1 to 52, booleans 0 or 1, family differences bits 0 to 2 and none
// for a simple course, place mode 0 to 2, a place within the week or none,
// a duration within a day, at most 999 sessions, texts of at most 3
// characters, a headcount of 0 or more, a stamp date of the calendar, the
// reserved bytes 0). Answers what breaks it, one record a line.
std::string CoursStockesHorsDuFormat(const TOctets& o, Integer placesSemaine, Integer placesParJour) {
  constexpr std::size_t S = 102;
  std::string fautes;
  const auto faute = [&](std::size_t slot, const std::string& quoi) {
    fautes += "cours " + std::to_string(slot) + " : " + quoi + "\n";
  };
  const auto semaines = [](const Byte* p) { return (p[0] & 1) == 0 && (p[6] & 0xE0) == 0; };
  const auto zeros = [](const Byte* p, std::size_t n) { return std::all_of(p, p + n, [](Byte b) { return b == 0; }); };
  for (std::size_t slot = 1; (slot + 1) * S <= o.size(); ++slot) {
    const Byte* c = o.data() + slot * S;
    if (std::all_of(c, c + S, [](Byte b) { return b == 0xFF; })) continue;  // a free slot
    if (c[0] > 2) faute(slot, "genre");
    if (c[1] > 5) faute(slot, "état");
    if (!semaines(c + 2) || !semaines(c + 9)) faute(slot, "semaines");
    if (c[16] > 1) faute(slot, "séances mobiles");
    if ((c[17] & ~7) != 0 || (c[0] == 2 && c[17] != 0)) faute(slot, "différences de famille");
    if (c[18] > 2) faute(slot, "mode de placement");
    if (GetLE16(c + 19) > placesSemaine) faute(slot, "place");
    if (GetLE16(c + 21) == 0 || GetLE16(c + 21) > placesParJour) faute(slot, "durée");
    if (GetLE16(c + 23) > 999) faute(slot, "séances");
    if (!zeros(c + 25, 2) || !zeros(c + 43, 4) || !zeros(c + 55, 9) || c[68] != 0) faute(slot, "octets réservés");
    if (c[69] > 1) faute(slot, "protection");
    if (c[70] > 3 || c[82] > 3) faute(slot, "texte de plus de 3 caractères");
    if (GetLEInt32(c + 78) < 0) faute(slot, "effectif");
    const double date = GetLEDouble(c + 86);
    if (!(date >= 0 && date <= EncodeDate(9999, 12, 31))) faute(slot, "date de modification");
  }
  return fautes;
}

class OuvertureBaseEndommagee : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    hooks.Replace(ConnecteEstAdministrateurHook, [] { return true; });
    // The texts that name files and records keep their places; the others
    // show their key.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      static const std::map<std::string, std::string> textes = {
          {"SupPrefeLectureImpossibleFichiersManquants", "manque %d : %s"},
          {"netxiEnregistrement", "enregistrement %d"},
          {"netxiEnregistrementDe", "%s enregistrement %d"},
          {"netxiReferenceIntrouvable", "%s introuvable dans %s"},
          {"netxiDependFichierAbsent", "%s absent"},
          {"SupTestsCoursImpossibles", "cours impossibles %s : %d"},
          {"SupTestsEnregistrementsEcartes", "fichier %s : %d"},
          {"SupTestsEtAutresEnregistrements", "et %d autres enregistrements"},
          {"SupTestsEtAutresCours", "et %d autres cours"},
      };
      const auto texte = textes.find(cle);
      return texte != textes.end() ? texte->second : cle;
    });
    reponse = ID_Oui;
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  // a/Lycee.SMP with records in many of its tables: resources of every
  // kind with their relations, a class's partitions with their TD and
  // option parts, students in the class and its parts, a family of rooms,
  // a curriculum, related subjects, simple, mobile and family courses with
  // their links (a part's among them), an unavailability and a course
  // protection; each table file's record size noted.
  void CreerBaseVariee() {
    TNetBase* base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(NomBase()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    const auto semaines = [](Integer x, Integer y) { return TypeDomaineHebdomadaire::Intervalle(x, y); };
    std::vector<Cardinal> matieres;
    for (const char* nom : {"Francais", "Histoire"}) {
      ASSERT_TRUE(CreerMatiere(nom, nom)) << nom;
      matieres.push_back(MatiereCourante());
    }
    const Cardinal durand = Ressource(GenreProfesseur, "Durand");
    const Cardinal martin = Ressource(GenreProfesseur, "Martin");
    const Cardinal classe = Ressource(GenreClasse, "6A");
    ASSERT_TRUE(CreerRelation(Ressource(GenreGroupe, "6A-LV2"), classe));
    const Cardinal salle = Ressource(GenreSalle, "Amphi");
    ASSERT_TRUE(AjouterIndisponibilite(martin, 1, 0, 3, semaines(1, 52)));
    ASSERT_TRUE(CreerPartition("Demi-groupes", classe));
    const Integer demiGroupes = Integer(UnitePartitions.Courant());
    std::vector<Cardinal> demis;
    for (const char* nom : {"6A-G1", "6A-G2"}) {
      ASSERT_TRUE(CreerRessource(GenrePartieTD, "", nom, 0, false, demiGroupes, "")) << nom;
      demis.push_back(UniteRessources.Courant());
    }
    ASSERT_TRUE(CreerRessource(GenrePartieOption, "", "Latin", 0, false, Integer(NumeroPartitionOptions(classe)), ""));
    // Seven students, each in the class and one of its halves.
    for (Integer i = 0; i < 7; ++i) {
      ASSERT_TRUE(CreerEleve("Petit", "Léa " + std::to_string(i), EncodeDate(2012, 3, 4 + i)));
      const Cardinal eleve = UniteEleves.Courant();
      ASSERT_TRUE(AjouterEleveARessource(eleve, classe));
      ASSERT_TRUE(AjouterEleveARessource(eleve, demis[std::size_t(i % 2)]));
    }
    ASSERT_TRUE(CreerFamille(GF_Salle, "Type de salle"));
    ASSERT_TRUE(CreerSousFamille("Amphithéâtres", UniteFamilles.Courant()));
    ASSERT_TRUE(CreerRelationFamille(UniteSousFamilles.Courant(), salle));
    ASSERT_TRUE(CreerCursus("Collège", "COL"));
    const Cardinal cursus = UniteCursus.Courant();
    ASSERT_TRUE(XiLire(Ressources(), classe));
    ASSERT_TRUE(ModifierCursusRessource(cursus));
    ASSERT_TRUE(CreerRelationMatieres(matieres[0], matieres[1]));
    ASSERT_TRUE(CreerCours(2, 2, 0, false, semaines(1, 10), semaines(1, 10)));
    const Cardinal simple = CoursCourant();
    ASSERT_TRUE(CreerCours(3, 1, 4, true, {}, semaines(5, 20)));
    const Cardinal mobile = CoursCourant();
    // A parent over weeks 21 to 30, its children over 21 to 25 and 26 to 30.
    std::vector<Cardinal> famille;
    const TypeDomaineHebdomadaire semainesFamille[] = {semaines(21, 30), semaines(21, 25), semaines(26, 30)};
    for (TypeGenreCours genre : {GC_Pere, GC_Fils, GC_Fils}) {
      const TypeDomaineHebdomadaire& s = semainesFamille[famille.size()];
      ASSERT_TRUE(CreerCours(2, 3, 0, false, s, s));
      TableCours()->Genre = genre;
      TableCours()->Etat = EC_Place;  // a parent takes its children's state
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
    for (std::size_t i = 0; i < famille.size(); ++i)
      ASSERT_TRUE(AjouterRessourceAuCours(famille[i], durand, semainesFamille[i]));
    ASSERT_TRUE(CreerCours(1, 2, 0, false, semaines(1, 10), semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), demis[0], semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), martin, semaines(1, 10)));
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

// Each table file of a saved base damaged in each of the ways a disk or a
// program killed while writing leaves it (cut within its last record,
// removed, its records zeroed, scrambled, a bit flipped, its last record
// written twice; and a resource's kind, a class written twice, a course
// under 64 bytes of 0xFF), the partitions' file first. Opened answering
// Yes, every word of the opening names the damaged file, a file cut or
// removed in its one question (what depends on its records goes with them,
// unasked); checked, repaired and saved, the repair holds: the courses'
// file is what its format allows, the next opening asks nothing and a
// second check finds nothing.
TEST_F(OuvertureBaseEndommagee, UneBaseRepareeEtEnregistreeNeDemandeNiNeTrouveRienEnsuite) {
  CreerBaseVariee();
  const auto intacte = Fichiers();
  struct Abimage {
    const char* nom;
    // Changes the bytes of a table file whose records are `taille` bytes
    // long; false when it does not apply.
    std::function<bool(TOctets&, Integer taille, std::mt19937& alea)> abimer;
    bool seule = false;  // the opening asks one question, about the file
  };
  const auto enregistrements = [](const TOctets& o, Integer taille) { return o.size() >= 2 * std::size_t(taille); };
  const std::vector<Abimage> abimages = {
      {"coupé dans son dernier enregistrement",
       [&](TOctets& o, Integer taille, std::mt19937&) {
         if (!enregistrements(o, taille)) return false;
         o.resize(o.size() - std::size_t(taille) / 2);
         return true;
       },
       true},
      {"enlevé", [](TOctets&, Integer, std::mt19937&) { return true; }, true},
      {"ses enregistrements mis à zéro",
       [&](TOctets& o, Integer taille, std::mt19937&) {
         if (!enregistrements(o, taille)) return false;
         std::fill(o.begin() + taille, o.end(), Byte(0));
         return true;
       }},
      {"brouillé",
       [&](TOctets& o, Integer taille, std::mt19937& alea) {
         if (!enregistrements(o, taille)) return false;
         for (int i = 0; i < 12; ++i) o[std::size_t(taille) + alea() % (o.size() - std::size_t(taille))] = Byte(alea());
         return true;
       }},
      {"un bit inversé",
       [&](TOctets& o, Integer taille, std::mt19937& alea) {
         if (!enregistrements(o, taille)) return false;
         o[std::size_t(taille) + alea() % (o.size() - std::size_t(taille))] ^= Byte(1u << (alea() % 8));
         return true;
       }},
      {"son dernier enregistrement écrit deux fois",
       [&](TOctets& o, Integer taille, std::mt19937&) {
         if (!enregistrements(o, taille)) return false;
         const TOctets dernier(o.end() - taille, o.end());
         o.insert(o.end(), dernier.begin(), dernier.end());
         return true;
       }},
  };
  // The record of a file that holds a name, as stored (a length byte first).
  const auto enregistrementDe = [](const TOctets& o, Integer taille, const std::string& nom) -> std::size_t {
    const std::string stocke = std::string(1, char(nom.size())) + nom;
    const auto trouve = std::search(o.begin(), o.end(), stocke.begin(), stocke.end());
    return trouve == o.end() ? 0 : std::size_t(trouve - o.begin()) / std::size_t(taille) * std::size_t(taille);
  };
  const std::vector<std::pair<std::string, Abimage>> cibles = {
      {"Lycee.RES",
       {"le genre de Martin hors des genres",
        [&](TOctets& o, Integer taille, std::mt19937&) {
          const std::size_t debut = enregistrementDe(o, taille, "Martin");
          if (debut == 0) return false;
          o[debut + 180] = 0xFF;
          return true;
        }}},
      {"Lycee.RES",
       {"la classe 6A écrite deux fois",
        [&](TOctets& o, Integer taille, std::mt19937&) {
          const std::size_t debut = enregistrementDe(o, taille, "6A");
          if (debut == 0) return false;
          const TOctets classe(o.begin() + std::ptrdiff_t(debut), o.begin() + std::ptrdiff_t(debut) + taille);
          o.insert(o.end(), classe.begin(), classe.end());
          return true;
        }}},
      {"Lycee.CRS",
       {"64 octets à 0xFF sur un cours",
        [&](TOctets& o, Integer taille, std::mt19937&) {
          const std::size_t debut = 2 * std::size_t(taille) + 4;
          if (o.size() < debut + 64) return false;
          std::fill(o.begin() + std::ptrdiff_t(debut), o.begin() + std::ptrdiff_t(debut + 64), Byte(0xFF));
          return true;
        }}},
  };
  std::vector<std::pair<std::string, Abimage>> cas;
  std::vector<std::string> fichiers{"Lycee.PRT"};
  for (const auto& [fichier, taille] : tailles)
    if (intacte.count(fichier) && fichier != "Lycee.PRT") fichiers.push_back(fichier);
  for (const std::string& fichier : fichiers)
    for (const Abimage& abimage : abimages) cas.emplace_back(fichier, abimage);
  cas.insert(cas.end(), cibles.begin(), cibles.end());
  ASSERT_TRUE(intacte.count("Lycee.PRT"));

  // The base as made has nothing to repair.
  ASSERT_TRUE(LireLaBase(NomBase()));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  unsigned graine = 0;
  std::size_t reparees = 0;
  for (const auto& [fichier, abimage] : cas) {
    SCOPED_TRACE(fichier + " : " + abimage.nom);
    std::mt19937 alea{++graine};
    TOctets abime = intacte.at(fichier);
    if (!abimage.abimer(abime, tailles.at(fichier), alea)) continue;
    Oublier();
    Restaurer(intacte);
    if (std::string(abimage.nom) == "enlevé")
      fs::remove(a / fichier);
    else
      testsupport::WriteFileBytes((a / fichier).string(), abime);
    ASSERT_TRUE(LireLaBase(NomBase())) << (messages.empty() ? "" : messages.back());
    // Each message names the damaged file, or is the question of another
    // file's records (a family that changed kind no longer finds its
    // members), each named with why; a file cut or removed is the one
    // question: what depends on it goes with it (an optional file removed
    // asks nothing).
    std::set<std::string> questions;
    for (const std::string& m : messages) {
      EXPECT_FALSE(MontreDesTraces(m)) << m;
      EXPECT_TRUE(m.find(fichier) != std::string::npos || m.rfind("netxiP ", 0) == 0) << m;
      if (m.rfind("netxiP ", 0) == 0) {
        EXPECT_TRUE(questions.insert(m.substr(0, m.find(" netxid"))).second) << m;
      }
    }
    const std::vector<TNetFichier*> liste = Fichiers(Base());
    const bool facultatif = std::any_of(liste.begin(), liste.end(), [&](TNetFichier* f) {
      return ExtractFileName(f->NomFichier()) == fichier && f->Facultatif();
    });
    if (abimage.seule) {
      EXPECT_EQ(messages.size(), facultatif ? 0u : 1u);
    }
    if (VerifierBase(ModeVerificationComplete, false, nullptr)) {
      ++reparees;
      TypeTableIndices repares{};
      VerifierBase(ModeReparation, false, &repares);
      TableIndLiberer(repares);
    }
    ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(CoursStockesHorsDuFormat(testsupport::ReadFileBytes((a / "Lycee.CRS").string()),
                                       BlocPreferencesBase.PlacesSemaine(), BlocPreferencesBase.PlacesParJour),
              "");
    Oublier();
    ASSERT_TRUE(LireLaBase(NomBase()));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(EnregistrementsEcartes().empty());
    EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  }
  EXPECT_GT(reparees, 0u);
}

// The students' file removed: its question is the only one, and says that
// what points at its records goes with them; the students' memberships
// are left out unasked, each named by what it is and why; the check's
// question before the repair names the first ones as records of their
// file, not as courses, and counts the others.
TEST_F(OuvertureBaseEndommagee, UnFichierAbsentEmporteSansQuestionCeQuiRenvoieASesEnregistrements) {
  CreerBaseVariee();
  fs::remove(a / "Lycee.ELE");
  ASSERT_TRUE(LireLaBase(NomBase()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("manque 1 : Lycee.ELE"), std::string::npos) << messages[0];
  ASSERT_EQ(EnregistrementsEcartes().size(), 1u);
  const TEnregistrementsEcartes& ecartes = EnregistrementsEcartes()[0];
  EXPECT_EQ(ecartes.Fichier, "Lycee.RRE");
  ASSERT_EQ(ecartes.Enregistrements.size(), 14u);
  for (std::size_t k = 0; k < ecartes.Enregistrements.size(); ++k)
    EXPECT_EQ(ecartes.Enregistrements[k], "SupTableFicheRRE enregistrement " + std::to_string(k + 1) +
                                              " : SupTableFicheELE introuvable dans Lycee.ELE (Lycee.ELE absent)");
  ASSERT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  const std::string question = TexteAvantReparation(CoursAvecDefauts());
  EXPECT_NE(question.find("fichier Lycee.RRE : 14\r\n- SupTableFicheRRE enregistrement 1 : "), std::string::npos)
      << question;
  EXPECT_NE(question.find("et 2 autres enregistrements"), std::string::npos) << question;
  EXPECT_EQ(question.find("autres cours"), std::string::npos) << question;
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
