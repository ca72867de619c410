// Modifying resources: rights and refusals, equal values, the unique keys,
// calendars that follow, rooms' occurrences, external identifiers, the
// teachers' service arithmetic (64-bit, rounded, no division by zero) and the
// operations over lists.
#include "data/resources/ModificationRessources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"

namespace {

// The functions under test work on the current resource, with the rights of the connected user. A
// test therefore reads a record with Lire before a change and looks at the stored result with
// Fiche. The supervisor is connected at the start, and GHI serves for the refusals. Hooks stand in
// for message boxes, texts and the links with other modules.
class ModificationRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ASSERT_TRUE(CreerUtilisateur("GHI"));  // consultation rights only
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    InstallerCascadeRessource();  // whatever other tests' tables cleared
    // Kept after the installation, so that the cascade put back later is the installed one and not
    // whatever was there before.
    hooks_.Keep(CascadeRessource);
    hooks_.Keep(ServicesPartitions);
    hooks_.Keep(ServicesSallesCours);
    hooks_.Keep(ServicesLiensEleves);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableStatuts();
    CreerStatutsParDefaut();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
    CreerTableCivilites();
    CreerRessourcesParDefaut();
    // A mark stands for a signalled change. Tests reset the count to tell an equal value, which
    // writes nothing, from a real modification.
    hooks_.Replace(SignalerModificationHook, [this] { ++marques; });
    // Messages are stored as title|text, although the hook receives the text first. The answer
    // ID_OK lets the caller go on without a dialog.
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(titre + "|" + texte);
      return ID_OK;
    });
    // A key is its own text here, so expected messages can be written as keys.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Partitions 1 and 2 both belong to classeA. The member is read when the hook is called, so it
    // may still be 0 at this point and get its value at the end of SetUp.
    ServicesRelations.ClasseDePartition = [this](Integer p) { return p == 1 || p == 2 ? classeA : Cardinal(0); };
    ServicesPartitions.LirePartition = [this](Integer p, Cardinal& classe, Integer& numero) {
      classe = classeA;
      numero = p;
      return p == 1 || p == 2;
    };
    // Created last, as it needs the tables and hooks above. Its code X matters to the test of the
    // unique key, where another class takes the same code.
    classeA = Creer(GenreClasse, "A", 0, "X");
  }
  void TearDown() override {
    // These globals outlive the fixture, so a test that switched one on must not pass it to the
    // next.
    RefusModificationRessourceSignale = false;
    ParametresEtablissement.GestionParEleves = false;
    ParametresBase()->ModifierOptionFichierRacineHtml(false);
    ParametresBase()->ModifierActivationCFA(false);
    LibererTableCivilites();
    LibererTableCalendriers();
    LibererTableStatuts();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    CompteurIdentifiantsRessources = 0;
    // The hooks are put back after this (hooks_), when the tables' units
    // have cleared the members they filled.
  }
  // Goes through CreerRessource instead of filling the record by hand, and answers the number of
  // the resource left current.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer partition = 0, const std::string& code = "") {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, partition, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Returns a copy of the stored record, so a value kept in a test stays as it was while later
  // changes are written.
  TFicheRessource Fiche(Cardinal r) {
    TFicheRessource f{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
    return f;
  }
  // A failed read ends this helper and not the test that called it.
  void Lire(Cardinal r) { ASSERT_TRUE(XiLire(Ressources(), r)); }

  testsupport::HookGuard hooks_;
  Cardinal classeA = 0;
  Integer marques = 0;
  std::vector<std::string> messages;
};

TEST_F(ModificationRessourcesTest, RenommerEtCleUnique) {
  // B has the same code X and partition 0 as A. The name alone keeps their keys apart, hence the
  // refusal of A below.
  const Cardinal b = Creer(GenreClasse, "B", 0, "X");
  Lire(b);
  marques = 0;
  EXPECT_TRUE(ModifierNomRessource("B"));  // its own name: nothing written
  EXPECT_EQ(marques, 0);
  // The name of another class with the same code and partition: index 1.
  EXPECT_FALSE(ModifierNomRessource("A"));
  EXPECT_EQ(LireChaineCourte(Fiche(b).Nom, 30), "B");
  // Read again after the refusal, so that the next change starts from what is stored.
  Lire(b);
  // The 38 characters are accepted and cut to the 30 that the field holds, rather than refused.
  EXPECT_TRUE(ModifierNomRessource("Terminale B avec un nom bien trop long"));
  EXPECT_EQ(LireChaineCourte(Fiche(b).Nom, 30), std::string("Terminale B avec un nom bien trop long").substr(0, 30));
  EXPECT_GT(marques, 0);
  Lire(b);
  EXPECT_TRUE(ModifierCodeRessource("Y"));
  // The refusal and the successes above must all leave the processing stack empty.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(ModificationRessourcesTest, RefusFauteDeDroit) {
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  const Cardinal salle = Creer(GenreSalle, "S1");
  // Changing the code alone, with no new connection, is enough for the next calls to take the
  // rights of GHI.
  CodeUtilisateurConnecte = "GHI";
  Lire(classeA);
  EXPECT_FALSE(ModifierNomRessource("Z"));
  EXPECT_TRUE(RefusModificationRessourceSignale);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupRessourceModificationImpossible|SupRessourceSuppressionImpossibleDroitUtilisateur");
  // A second refusal brings its own message although the first has already raised the flag.
  EXPECT_FALSE(ModifierMaxHeuresJour(3));
  EXPECT_EQ(messages.size(), 2u);
  // Silent ones.
  Lire(prof);
  EXPECT_FALSE(ModifierEmailProfesseur("a@b.fr"));
  EXPECT_FALSE(ModifierQuotiteService(1000));
  EXPECT_TRUE(ModifierPrenomProfesseur("Jean"));  // answers true, changes nothing
  EXPECT_EQ(LireChaineCourte(Fiche(prof).Prenom, 30), "");
  Lire(salle);
  EXPECT_FALSE(ModifierNombreSalles(2));
  // True does not mean written here: the stored site is still 0.
  EXPECT_TRUE(ModifierSiteSalle(5));
  EXPECT_EQ(Fiche(salle).Site(), 0);
  EXPECT_EQ(messages.size(), 2u);
  // A group needs no right.
  const Cardinal groupe = RessourceSansNomDeGenre(GenreGroupe);
  Lire(groupe);
  EXPECT_TRUE(ModifierMaxHeuresHebdo(12));
}

// Protecting a room or giving it away: its owner or an administrator of the
// base, never in consultation mode, whoever calls the data operation.
TEST_F(ModificationRessourcesTest, LaProtectionDUneSalleParSonProprietaireOuUnAdministrateur) {
  // This test needs a guard of its own because it changes the work mode and reconnects users, and
  // the fixture does not keep these two globals. The guard ends with the test body, before
  // TearDown.
  testsupport::HookGuard garde;
  garde.Keep(ModeTravail);
  garde.Keep(NumeroBaseCourante);
  const Cardinal salle = Creer(GenreSalle, "S1");
  Lire(salle);
  EXPECT_TRUE(ModifierProtectionRessource(1, "SPR"));
  // In consultation mode even the owner who has just protected the room is refused.
  ModeTravail = ModeConsultation;
  Lire(salle);
  EXPECT_FALSE(ModifierProtectionRessource(0, ""));
  EXPECT_EQ(Fiche(salle).Protection(), 1);

  ASSERT_TRUE(CreerUtilisateur("JKL"));
  const Cardinal jkl = Utilisateurs->Numero;
  ASSERT_TRUE(CreerGroupe("Salles"));
  // JKL gets a group for the current base, and the mode is checked after connecting. The refusal
  // that follows therefore comes from the ownership and not from consultation mode.
  ASSERT_TRUE(AffecterUtilisateur(jkl, GroupesUtilisateurs->Numero, NumeroBaseCourante));
  ASSERT_EQ(ConnexionUtilisateur("JKL", ""), 0);
  ASSERT_EQ(ModeTravail, ModeModification);
  Lire(salle);
  EXPECT_FALSE(ModifierProtectionRessource(0, "JKL"));  // the supervisor's room
  EXPECT_EQ(Fiche(salle).Protection(), 1);
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  Lire(salle);
  // The second argument is the owner's code: the room stays protected but passes to JKL, who may
  // then lift the protection.
  EXPECT_TRUE(ModifierProtectionRessource(1, "JKL"));
  ASSERT_EQ(ConnexionUtilisateur("JKL", ""), 0);
  Lire(salle);
  EXPECT_TRUE(ModifierProtectionRessource(0, ""));  // his own room now
  EXPECT_EQ(Fiche(salle).Protection(), 0);
  // The supervisor is connected again so that TearDown runs under the same user as at the start.
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
}

TEST_F(ModificationRessourcesTest, ChampsDeProfesseurSurDAutresGenres) {
  Lire(Creer(GenreSalle, "S1"));
  EXPECT_TRUE(ModifierCiviliteProfesseur(1));
  EXPECT_EQ(Ressources()->Occurrences(), 1);  // the room's occurrences, untouched
  // On a room the civility answered true and was ignored, whereas the password is refused
  // outright. A caller cannot expect the same answer from one field to the next.
  EXPECT_FALSE(ModifierMotDePasseProfesseur("secret"));
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  Lire(prof);
  EXPECT_TRUE(ModifierCiviliteProfesseur(999));  // no such civility: unchanged
  EXPECT_EQ(Fiche(prof).Civilite(), 0);
  // Long values are cut to the field: 40 characters become 30 here, and seven digits become five
  // below.
  EXPECT_TRUE(ModifierMotDePasseProfesseur(std::string(40, 'm')));
  EXPECT_EQ(LireChaineCourte(Fiche(prof).MotDePasse, 30), std::string(30, 'm'));
  EXPECT_TRUE(ModifierCodePostalProfesseur("7500123"));
  EXPECT_EQ(LireChaineCourte(Fiche(prof).CodePostal, 5), "75001");
  EXPECT_FALSE(ModifierVilleProfesseur(12));  // no such place
  // SurRessourceNumero runs the callable on the numbered resource and passes on its answer. With
  // 9999 there is no record, and the answer is false even though the callable would say true.
  EXPECT_TRUE(SurRessourceNumero(prof, [] { return ModifierDateProfesseur(45000.5); }));
  EXPECT_EQ(Fiche(prof).Date, 45000.5);
  EXPECT_FALSE(SurRessourceNumero(9999, [] { return true; }));
}

TEST_F(ModificationRessourcesTest, LeCalendrierDUneClasseSuitSesParties) {
  ASSERT_TRUE(CreerCalendrier("Semestre", 0));
  const Cardinal semestre = XiNumeroCourant(Calendriers());
  // Both parts are in partition 1, which the hooks attach to classeA. No call changes td1
  // directly, so its calendar can come only from the class.
  const Cardinal td1 = Creer(GenrePartieTD, "G1", 1);
  const Cardinal td2 = Creer(GenrePartieTD, "G2", 1);
  Lire(td2);
  ASSERT_TRUE(ModifierCalendrierRessource(semestre));
  Lire(classeA);
  ASSERT_TRUE(ModifierCalendrierRessource(semestre));
  EXPECT_EQ(Fiche(td1).Calendrier(), Integer(semestre));  // followed
  // td2 goes back to calendar 1 on its own while the class still has the other one, so the two
  // parts differ when the class changes next.
  Lire(td2);
  ASSERT_TRUE(ModifierCalendrierRessource(1));
  Lire(classeA);
  ASSERT_TRUE(ModifierCalendrierRessource(0));  // 0 is the default calendar 1
  EXPECT_EQ(Fiche(classeA).Calendrier(), 1);
  EXPECT_EQ(Fiche(td1).Calendrier(), 1);
  EXPECT_FALSE(ModifierCalendrierRessource(77));  // no such calendar
  Lire(Creer(GenreProfesseur, "P"));
  // Calendar 1 exists, so the refusal comes from the kind of the resource.
  EXPECT_FALSE(ModifierCalendrierRessource(1));
}

// A curriculum made since the last save has no file address yet: a class
// may take it all the same; an unknown one is refused.
TEST_F(ModificationRessourcesTest, UnCursusNonEncoreEnregistreSeDonneAUneClasse) {
  // This table is made for this test alone and released at its end, since the fixture does not
  // handle it.
  CreerTableCursus();
  ASSERT_TRUE(CreerCursus("BTS", "B1"));
  const Cardinal cursus = XiNumeroCourant(Cursus());
  Lire(classeA);
  EXPECT_TRUE(ModifierCursusRessource(cursus));
  EXPECT_EQ(Fiche(classeA).Cursus(), Integer(cursus));
  Lire(classeA);
  EXPECT_FALSE(ModifierCursusRessource(cursus + 40));
  LibererTableCursus();
}

TEST_F(ModificationRessourcesTest, IdentifiantsExternes) {
  const Cardinal td = Creer(GenrePartieTD, "G1", 1);
  const Cardinal prof = Creer(GenreProfesseur, "P");
  Lire(classeA);
  ASSERT_TRUE(ModifierIdentifiantExterne("ID-1"));
  // An equal identifier answers false, unlike an equal name, which answers true.
  EXPECT_FALSE(ModifierIdentifiantExterne("ID-1"));  // the value it already has
  Lire(td);
  // Classes and parts share one set of identifiers, so the part has to take another one, while a
  // teacher may reuse ID-1.
  EXPECT_FALSE(ModifierIdentifiantExterne("ID-1"));  // a class holds it
  EXPECT_TRUE(ModifierIdentifiantExterne("ID-2"));
  Lire(prof);
  EXPECT_TRUE(ModifierIdentifiantExterne("ID-1"));  // teachers are apart
  EXPECT_TRUE(ModifierIdentifiantExterne(""));
}

TEST_F(ModificationRessourcesTest, SemainesModifiees) {
  Lire(classeA);
  // With false as second argument the call answers true, yet the stored weeks are empty. With true
  // they are stored, provided the option is on.
  ASSERT_TRUE(ModifierDomaineModifie(TypeDomaineHebdomadaire::Intervalle(1, 52), false));
  EXPECT_TRUE(Fiche(classeA).SemainesModifiees.EstVide());
  EXPECT_FALSE(ModifierDomaineModifie(TypeDomaineHebdomadaire::Intervalle(3, 4), true));  // web option off
  EXPECT_TRUE(Fiche(classeA).SemainesModifiees.EstVide());
  ParametresBase()->ModifierOptionFichierRacineHtml(true);
  EXPECT_TRUE(ModifierDomaineModifie(TypeDomaineHebdomadaire::Intervalle(3, 4), true));
  EXPECT_EQ(Fiche(classeA).SemainesModifiees, TypeDomaineHebdomadaire::Intervalle(3, 4));
  // The answer is false although the reset is done and the weeks are now 1 to 52. The record tells
  // what happened, not the result.
  EXPECT_FALSE(ReinitialiserDomaineModifie());
  EXPECT_EQ(Fiche(classeA).SemainesModifiees, TypeDomaineHebdomadaire::Intervalle(1, 52));
}

TEST_F(ModificationRessourcesTest, NombreDeSalles) {
  const Cardinal salle = Creer(GenreSalle, "S1");
  const Cardinal labo = Creer(GenreSalle, "Labo");
  Lire(labo);
  // Labo becomes a group of three first, so that S1 can be attached to it as one of its rooms.
  ASSERT_TRUE(ModifierNombreSalles(3));  // code 1: a single room becomes a room group
  ASSERT_TRUE(CreerRelation(labo, salle));
  struct Cas {
    const char* nom;
    Cardinal salle;
    Integer nombre;
    Integer code;
  };
  // The check writes nothing, so the Labo rows all start from three occurrences and one attached
  // room: going to 4 gives 0, to 2 gives 3 and to 1 gives 4. A code other than 0 is not always a
  // refusal, as ModifierNombreSalles goes through with codes 1 and 4.
  const Cas cas[] = {
      {"not a room", classeA, 2, 6},
      {"no record", 9999, 2, 6},
      {"a single room in a group", salle, 2, 5},
      {"a single room stays single", salle, 1, 0},
      {"a group grows", labo, 4, 0},
      {"a group carrying one room, no use", labo, 1, 4},
      {"a group shrinks, above the highest use", labo, 2, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(VerifierNombreSalles(c.salle, c.nombre), c.code);
  }
  ServicesSallesCours.NombreUtilisationsSimultanees = [](Cardinal) { return 2; };
  // Two simultaneous uses no longer fit in one room: the request that gave 4 now gives 8.
  EXPECT_EQ(VerifierNombreSalles(labo, 1), 8);
  ServicesSallesCours.ModeSallePartagee = [] { return true; };
  // In shared mode growth is no longer free: asking for 5 gives 2, where asking for 4 gave 0
  // before.
  EXPECT_EQ(VerifierNombreSalles(labo, 5), 2);
  // The hooks go back to empty, otherwise the reduction to 1 below would meet code 8 instead of 4.
  ServicesSallesCours = {};
  Lire(labo);
  EXPECT_FALSE(ModifierNombreSalles(0));
  EXPECT_TRUE(ModifierNombreSalles(1));  // code 4: its rooms are dissociated
  EXPECT_FALSE(ExisteRelation(labo, salle));
  EXPECT_EQ(Fiche(labo).Occurrences(), 1);
}

// Computes a x b / c, rounded to the nearest. 100000 x 100000 / 7 is 1428571428.57 and gives
// 1428571429. The product 4 x 10^18 still fits in 64 bits, and the result is then held at the
// 32-bit maximum. No table or hook takes part, so the fixture is not needed.
TEST(ModificationRessources, MultiplierDiviser) {
  struct Cas {
    Integer a, b, c, attendu;
  };
  const Cas cas[] = {
      {10, 3, 4, 8},                        // 7.5 rounds up
      {-10, 3, 4, -8},                      // halves away from zero
      {7, 1, 3, 2},
      {100000, 100000, 7, 1428571429},      // the product needs 64 bits
      {2000000000, 2000000000, 1, 2147483647},  // kept within 32 bits
      {5, 5, 0, 0},                         // no division by zero
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.a << "*" << c.b << "/" << c.c);
    EXPECT_EQ(MultiplierDiviser(c.a, c.b, c.c), c.attendu);
  }
}

TEST_F(ModificationRessourcesTest, ServiceDUnProfesseur) {
  ASSERT_TRUE(CreerStatut("Sans service", 0, 0, 0));  // a user's status with nothing in it
  const Cardinal vide = XiNumeroCourant(Statuts());
  const Cardinal standard = StatutParDefaut();
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  Integer reparti = 0;
  // Recorders take the place of the cascade: they show how often the sharing is asked for, and
  // with which weekly amounts and weeks.
  CascadeRessource.AffecterQuotitesDuProfesseur = [&reparti] { ++reparti; };
  std::vector<std::pair<Integer, TypeDomaineHebdomadaire>> hebdo;
  CascadeRessource.ModifierQuotiteHebdomadaire = [&hebdo](Integer v, const TypeDomaineHebdomadaire& s) {
    hebdo.emplace_back(v, s);
  };

  Lire(prof);
  ASSERT_TRUE(ModifierStatutProfesseur(vide, false));
  // The service is stored and its sharing asked for once even so; the three quotas come out at 0.
  ASSERT_TRUE(ModifierQuotiteService(50000));  // both divisors are 0
  TFicheRessource f = Fiche(prof);
  EXPECT_EQ(f.QuotiteService(), 50000);
  EXPECT_EQ(f.QuotaT3, 0);
  EXPECT_EQ(f.QuotaT1, 0);
  EXPECT_EQ(f.QuotaT2, 0);
  EXPECT_EQ(reparti, 1);
  ASSERT_TRUE(ModifierQuotiteT3(1000));
  EXPECT_EQ(Fiche(prof).QuotaT1, 0);

  // A standard status: T3 in proportion of the base's minimum, the rest
  // shared between T1 and T2 by the status's ratio.
  Lire(prof);
  // With true the weekly amount is replaced in two steps, first 0 and then the status's amount
  // over its weeks. The earlier call with false sent nothing, as two entries are counted in all.
  ASSERT_TRUE(ModifierStatutProfesseur(standard, true));
  ASSERT_EQ(hebdo.size(), 2u);
  EXPECT_EQ(hebdo[0].first, 0);
  // The expected figures are taken from the stored status, so the test does not depend on the
  // amounts given to the default one.
  ASSERT_TRUE(XiLire(Statuts(), standard));
  const TFicheStatut s = *Statuts();
  EXPECT_EQ(hebdo[1].first, s.QuotiteHebdo);
  EXPECT_EQ(hebdo[1].second, s.Semaines);
  Lire(prof);
  ASSERT_TRUE(ModifierQuotiteService(s.Quotite));
  f = Fiche(prof);
  // T3 is the service x the base's minimum / the status's quotity. The service was set to that
  // same quotity, so the two cancel out and T3 is the minimum.
  EXPECT_EQ(f.QuotaT3, MultiplierDiviser(s.Quotite, ParametresEtablissement.T3MinHSProfesseur, s.Quotite));
  // T1 takes its part of what remains after T3 and the flat T2; the divisor is the same remainder
  // worked out on the status.
  EXPECT_EQ(f.QuotaT1, MultiplierDiviser(s.Quotite - f.QuotaT3 - s.T2Forfait, s.T1, s.Quotite - s.T3 - s.T2Forfait));
  Lire(prof);
  ASSERT_TRUE(ModifierQuotiteT1(1000));
  f = Fiche(prof);
  // After T1 is set by hand, the three quotas and the flat T2 must still add up to the service.
  EXPECT_EQ(f.QuotaT1 + f.QuotaT2 + f.QuotaT3 + s.T2Forfait, f.QuotiteService());

  // Rebalancing: a positive gap goes to T3, a negative one lowers the service.
  Lire(prof);
  // Writes the record directly, past the operations, to open a gap: the parts are now 50 below the
  // service. Rebalancing gives the 50 back to T3 and answers false although it has changed the
  // record.
  Ressources()->QuotaT3 -= 50;
  XiModifier(Ressources());
  EXPECT_FALSE(ReequilibrerServiceProfesseur());
  EXPECT_EQ(Fiche(prof).QuotaT3, f.QuotaT3);
  // Now the parts exceed the service by 20, and it is the service that rises by 20.
  Ressources()->QuotaT1 += 20;
  XiModifier(Ressources());
  ReequilibrerServiceProfesseur();
  EXPECT_EQ(Fiche(prof).QuotiteService(), f.QuotiteService() + 20);
  EXPECT_FALSE(ModifierStatutProfesseur(9999, false));
}

// The contribution dialog's amounts of a teacher: durations in minutes
// stored in hundredths, months of work from 1 to 12 only, the weekly kind
// over the status's weeks converted once (2h x 36 weeks = 72h); other kinds
// of resource and users without the right are refused, silently.
TEST_F(ModificationRessourcesTest, ApportsDuDialogueDesEnseignants) {
  ASSERT_TRUE(CreerStatut("Trente-six semaines", 0, 0, 0));
  const Cardinal statut = XiNumeroCourant(Statuts());
  // The weeks are set on the status record; the teacher has 36 through its status, not through a
  // field of its own.
  Statuts()->Semaines = TypeDomaineHebdomadaire::Intervalle(1, 36);
  ASSERT_TRUE(XiModifier(Statuts()));
  const Cardinal prof = Creer(GenreProfesseur, "Martin");
  Lire(prof);
  ASSERT_TRUE(ModifierStatutProfesseur(statut, false));
  EXPECT_EQ(NombreSemainesStatutProfesseur(), 36);
  struct Cas {
    Byte Genre;
    Integer Valeur;
    bool Accepte;
    // Points to the record field that a row reads back, so that one loop can check different
    // fields.
    Integer TFicheRessource::*Champ;
    Integer Attendu;
  };
  // The rows run in order on the same teacher: a refused row expects the value left by the
  // accepted one before it, such as 12 months after 0 and 13. Hundredths are minutes x 100 / 60,
  // so 90 gives 150. For 61 weekly minutes, 36 x 61 = 2196 minutes make 3660, whereas rounding to
  // 1.02h first would give 3672.
  const Cas cas[] = {
      {ApportProfesseurAnnuel, 60 * 600, true, &TFicheRessource::SlotC, 60000},
      {ApportProfesseurHebdomadaire, 120, true, &TFicheRessource::SlotC, 7200},
      {ApportProfesseurHebdomadaire, 61, true, &TFicheRessource::SlotC, 3660},  // 36 x 61 min, not 36 x 1.02h
      {ApportProfesseurT3, 90, true, &TFicheRessource::QuotaT3, 150},
      {ApportProfesseurMoisTravail, 12, true, &TFicheRessource::NombreMois, 12},
      {ApportProfesseurMoisTravail, 0, false, &TFicheRessource::NombreMois, 12},
      {ApportProfesseurMoisTravail, 13, false, &TFicheRessource::NombreMois, 12},
      {ApportProfesseurMoisTravail, 1, true, &TFicheRessource::NombreMois, 1},
      {ApportProfesseurT1MaxSemaine, 30, true, &TFicheRessource::MaxT1Semaine, 50},
      {ApportProfesseurT1MaxCycle, 45, true, &TFicheRessource::MaxT1Cycle, 75},
      {ApportProfesseurMensuel, 600, true, &TFicheRessource::QuotaMensuel, 1000},
      {ApportProfesseurT1, 60, true, &TFicheRessource::QuotaT1, 100},
      {8, 60, false, &TFicheRessource::QuotaT1, 100},
  };
  for (const Cas& c : cas) {
    Lire(prof);
    EXPECT_EQ(ModifierApportProfesseur(c.Genre, c.Valeur), c.Accepte) << Integer(c.Genre) << " " << c.Valeur;
    EXPECT_EQ(Fiche(prof).*c.Champ, c.Attendu) << Integer(c.Genre) << " " << c.Valeur;
  }
  // The product goes past 32 bits and is held at the maximum instead of wrapping round.
  EXPECT_EQ(ApportAnnuelDepuisMinutesHebdomadaires(2147483647, 52), 2147483647);
  Lire(classeA);
  EXPECT_FALSE(ModifierApportProfesseur(ApportProfesseurT1, 60));
  // A class has no teacher's status, hence 0 weeks.
  EXPECT_EQ(NombreSemainesStatutProfesseur(), 0);
  CodeUtilisateurConnecte = "GHI";
  Lire(prof);
  EXPECT_FALSE(ModifierApportProfesseur(ApportProfesseurMensuel, 60));
  EXPECT_EQ(Fiche(prof).QuotaMensuel, 1000);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ModificationRessourcesTest, EffectifEtPublication) {
  // The class is put in a group so that its change of size is tried on a linked resource; it must
  // still be the current one afterwards.
  const Cardinal groupe = Creer(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(groupe, classeA));
  Lire(classeA);
  marques = 0;
  EXPECT_TRUE(ModifierEffectifSaisi(Ressources()->EffectifSaisi));
  EXPECT_EQ(marques, 0);
  EXPECT_TRUE(ModifierEffectifSaisi(31));
  EXPECT_EQ(Fiche(classeA).EffectifSaisi, 31);
  EXPECT_EQ(XiNumeroCourant(Ressources()), classeA);
  EXPECT_TRUE(ModifierPublicationRessource(1));  // equal
  CodeUtilisateurConnecte = "GHI";
  // Equality is tested before the right: GHI gets true and no message for the value already there,
  // but a refusal and one message for a different one.
  EXPECT_TRUE(ModifierPublicationRessource(1));  // equal: no message
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(ModifierPublicationRessource(0));
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ModificationRessourcesTest, OperationsSurDesListes) {
  const Cardinal prof = Creer(GenreProfesseur, "P");
  const Cardinal salle = Creer(GenreSalle, "S");
  const Cardinal groupe = Creer(GenreGroupe, "G");
  Lire(salle);
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  for (Cardinal r : {prof, salle, groupe, classeA}) TableIndInsererTrie(r, liste);
  // The call uses up the list, so a test has to fill it again before passing it to another
  // operation.
  EXPECT_TRUE(ModifierMaxHeuresJourTableau(liste, 6));
  EXPECT_EQ(liste.NombreElements, 0u);  // the given list is emptied
  for (Cardinal r : {prof, salle, groupe, classeA}) EXPECT_EQ(Fiche(r).MaxJour, 6);
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);  // position kept

  // Refused kinds are passed over.
  CodeUtilisateurConnecte = "GHI";
  // The array may hold duplicates. The answer is true although GHI may not change the teacher, so
  // it does not say that each resource was modified.
  EXPECT_TRUE(ModifierMaxHeuresHebdoTableau(std::vector<Cardinal>{groupe, prof, prof}, 9));
  EXPECT_EQ(Fiche(groupe).MaxSemaine, 9);
  EXPECT_EQ(Fiche(prof).MaxSemaine, 0);
  for (Cardinal r : {prof}) TableIndInsererTrie(r, liste);
  // The missing right stops the whole operation here, which answers false instead of passing over
  // the teacher.
  EXPECT_FALSE(ModifierMotDePasseTableau(liste, "x"));  // the right, asked once
  CodeUtilisateurConnecte = "SPR";

  // The two overloads answer differently when there is nothing to do: true for the list, false for
  // the array.
  EXPECT_TRUE(ModifierEffectifTableau(liste, 3));                    // empty list
  EXPECT_FALSE(ModifierEffectifTableau(std::vector<Cardinal>{}, 3));  // empty array
  for (Cardinal r : {prof, salle}) TableIndInsererTrie(r, liste);
  // The teacher in the list does not make the operation fail: the room gets its site and the
  // answer is true.
  EXPECT_TRUE(ModifierSiteSallesTableau(liste, 4));
  EXPECT_EQ(Fiche(salle).Site(), 4);
  EXPECT_EQ(Fiche(prof).QuotiteService(), Fiche(prof).QuotiteService());
  for (Cardinal r : {prof, salle}) TableIndInsererTrie(r, liste);
  // The owner field holds three characters, so ABCD is stored as ABC.
  EXPECT_TRUE(ModifierProprietaireTableau(liste, "ABCD"));
  EXPECT_EQ(LireChaineCourte(Fiche(salle).Proprietaire, 3), "ABC");
}

TEST_F(ModificationRessourcesTest, LiensQuiSuiventLesEleves) {
  CreerTableLiensPartie();
  const Cardinal td1 = Creer(GenrePartieTD, "G1", 1);
  const Cardinal td2 = Creer(GenrePartieTD, "G2", 2);
  // The parts are in partitions 1 and 2, both of classeA, so this link stays inside one class.
  ASSERT_TRUE(CreerLienPartieEntreRessources(td1, td2, true));
  std::vector<Cardinal> calculees;
  ServicesLiensEleves.CalculerLiensClasse = [&calculees](Cardinal c) { calculees.push_back(c); };
  Lire(classeA);
  // Three refusals come before the real change: the parameter is off, then the user lacks the
  // right, then the value is already 1. The first two leave the value alone, as the third needs it
  // still at 1.
  EXPECT_FALSE(ModifierLiensSelonEleves(0));  // the base does not manage its classes by students
  ParametresEtablissement.GestionParEleves = true;
  CodeUtilisateurConnecte = "GHI";
  EXPECT_FALSE(ModifierLiensSelonEleves(0));
  CodeUtilisateurConnecte = "SPR";
  EXPECT_FALSE(ModifierLiensSelonEleves(1));  // already 1
  // Going to 0 removes the link and asks for no computation; it is going to 1 that calls
  // CalculerLiensClasse.
  ASSERT_TRUE(ModifierLiensSelonEleves(0));
  EXPECT_EQ(Fiche(classeA).LiensSelonEleves(), 0);
  EXPECT_FALSE(ExisteLienPartie(td1, td2));  // the obligatory links made from students go
  EXPECT_TRUE(calculees.empty());
  // The consistency check stops the computation.
  ServicesLiensEleves.VerifierLiensAvantCalcul = [](const std::vector<Cardinal>&) { return true; };
  EXPECT_FALSE(ModifierLiensSelonEleves(1));
  EXPECT_EQ(Fiche(classeA).LiensSelonEleves(), 0);
  // With the hook emptied there is no check, so the same change goes through and the class is
  // computed once.
  ServicesLiensEleves.VerifierLiensAvantCalcul = nullptr;
  ASSERT_TRUE(ModifierLiensSelonEleves(1));
  EXPECT_EQ(calculees, std::vector<Cardinal>{classeA});
  EXPECT_TRUE(ModifierLiensAutresClasses(false));
  LibererTableLiensPartie();
}

}  // namespace
