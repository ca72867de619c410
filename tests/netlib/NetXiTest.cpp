// The library table against its table file: load, save, write-through.
#include "netlib/NetXi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "platform/SysUtils.h"

using namespace nettest;
using testsupport::ReadFileBytes;

namespace {

std::vector<Byte> Slot(Integer valeur, const std::string& nom) {
  std::vector<Byte> s(S, 0);
  PutLEInt32(s.data(), valeur);
  std::copy(nom.begin(), nom.end(), s.begin() + 4);
  return s;
}

std::vector<Byte> Concat(std::initializer_list<std::vector<Byte>> parts) {
  std::vector<Byte> r;
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

const std::vector<Byte> Libre(S, 0xFF);

// An error's message and its children's, one per line.
std::string TexteComplet(TResultat* r) {
  if (!r) return {};
  std::string t = r->Message();
  for (Integer i = 0; i < r->NombreFils(); ++i) t += "\n" + TexteComplet(r->FilsNumero(i));
  return t;
}

class NetXiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTable();
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(VersionTest());
    ASSERT_NE(base->Xi(), nullptr);
  }
  Integer Adresse(Integer valeur) {
    XiPremier(Table, 0);
    while (XiStatut > 0) {
      if (Table->Valeur == valeur) return Table->Adresse;
      XiSuivant(Table, 0);
    }
    return -1;
  }
  bool AllerA(Integer valeur) { return Adresse(valeur) >= 0; }

  EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseTest* base = nullptr;
};

TEST_F(NetXiTest, ASavedTableFileHasTheHeaderSlotThenOneSlotPerRecord) {
  Ajouter(10, "ALPHA");
  Ajouter(20, "BETA");
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "ALPHA"), Slot(20, "BETA")}));
  EXPECT_EQ(Adresse(10), S);
  EXPECT_EQ(Adresse(20), 2 * S);
  EXPECT_TRUE(FileExists(dir.File("PLAN.SMP")));
  EXPECT_FALSE(FileExists(dir.File("PLAN.RES.~ecr")));
}

// The save takes the records in index 0's order (their numbers, the free
// ones skipped): tables whose free numbers lie first, in the middle, last,
// or were taken again, and an emptied one (each case starting from the
// previous one's table emptied), written as index 0's walk
// gives them; the record made current before the save stays current.
TEST_F(NetXiTest, ASaveWritesTheRecordsInIndexZerosOrderAcrossFreeNumbers) {
  struct Cas {
    const char* nom;
    std::vector<Integer> supprimes;  // values deleted after 10..60 are added
    std::vector<Integer> ajoutes;    // then added (taking free numbers)
  };
  const Cas cas[] = {
      {"none free", {}, {}},
      {"first free", {10}, {}},
      {"middle free", {30, 40}, {}},
      {"last free", {60}, {}},
      {"free numbers taken again", {20, 50}, {70}},
      {"all free", {10, 20, 30, 40, 50, 60}, {}},
      {"all free then one", {10, 20, 30, 40, 50, 60}, {80}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Emptied (its numbers freed, taken again by the next additions).
    while (XiPremier(Table, 0)) XiSupprimer(Table);
    for (Integer v = 10; v <= 60; v += 10) Ajouter(v, ("R" + std::to_string(v)).c_str());
    for (Integer v : c.supprimes)
      if (AllerA(v)) XiSupprimer(Table);
    for (Integer v : c.ajoutes) Ajouter(v, ("R" + std::to_string(v)).c_str());
    std::vector<Byte> attendu = Libre;
    XiPremier(Table, 0);
    while (XiStatut > 0) {
      const std::string nom(Table->Nom, strnlen(Table->Nom, sizeof Table->Nom));
      const auto slot = Slot(Table->Valeur, nom);
      attendu.insert(attendu.end(), slot.begin(), slot.end());
      XiSuivant(Table, 0);
    }
    const bool avecCourant = XiNombreFiches(Table) > 0;
    Cardinal courant = 0;
    if (avecCourant) {
      XiPremier(Table, 0);
      XiSuivant(Table, 0);
      courant = XiNumeroCourant(Table);
    }
    ASSERT_EQ(base->Ecrire(), nullptr);
    EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), attendu);
    if (avecCourant) {
      EXPECT_EQ(XiNumeroCourant(Table), courant);
    }
  }
}

TEST_F(NetXiTest, LoadingSkipsFreeSlotsAndAnIncompleteTail) {
  std::filesystem::copy_file(Donnees("table_libre_et_reste.RES"), dir.File("PLAN.RES"));
  TNetXi* xi = base->Xi();
  ASSERT_EQ(xi->Fichier()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 2u);
  EXPECT_EQ(Adresse(10), 12);
  EXPECT_EQ(Adresse(30), 36);
  EXPECT_EQ(xi->Libres(), std::vector<Integer>{24});
}

// Counts the after-read events of a table and the base's requests, filling
// each request's result.
class TEcouteur : public TObjetAbonne {
 public:
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId evenement, TObject* parametre) override {
    if (evenement == EvtApresLectureArticle) {
      auto* lu = dynamic_cast<TArticleLu*>(parametre);
      if (lu && lu->Fiche) Lus.push_back(static_cast<Fiche*>(lu->Fiche)->Valeur);
    } else if (evenement == EvtRequeteBase1 || evenement == EvtRequeteBase2) {
      auto* requete = dynamic_cast<TRequeteNetTable*>(parametre);
      if (requete) requete->Resultat = evenement == EvtRequeteBase1 ? nullptr : &Refus;
      ++Requetes;
    }
    return true;
  }
  std::vector<Integer> Lus;
  Integer Requetes = 0;
  TErreur Refus{"refusée"};
};

TEST_F(NetXiTest, EachRecordReadIsPublishedWithTheRecordInMemory) {
  std::filesystem::copy_file(Donnees("table_libre_et_reste.RES"), dir.File("PLAN.RES"));
  TEcouteur ecouteur;
  base->Xi()->Abonner(&ecouteur, {EvtApresLectureArticle});
  ASSERT_EQ(base->Xi()->Fichier()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(ecouteur.Lus, (std::vector<Integer>{10, 30}));
  base->Xi()->Desabonner(&ecouteur);
}

TEST_F(NetXiTest, TheBaseRequestsArePublishedAndAnswerTheirResult) {
  TEcouteur ecouteur;
  base->Abonner(&ecouteur, {EvtRequeteBase1, EvtRequeteBase2});
  TRequeteNetTable requete(0, base->Xi(), nullptr);
  EXPECT_EQ(base->Requete1(&requete), nullptr);
  EXPECT_EQ(base->Requete2(&requete), &ecouteur.Refus);
  EXPECT_EQ(ecouteur.Requetes, 2);
  base->Desabonner(&ecouteur);
}

TEST_F(NetXiTest, HeaderOnlyFileLoadsAnEmptyTable) {
  { std::ofstream(dir.File("PLAN.RES"), std::ios::binary).write(reinterpret_cast<const char*>(Libre.data()), S); }
  ASSERT_EQ(base->Xi()->Fichier()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 0u);
  EXPECT_TRUE(base->Xi()->Libres().empty());
}

TEST_F(NetXiTest, WriteThroughDeletionFreesTheSlotAndCreationReusesIt) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  Ajouter(30, "C");
  ASSERT_EQ(base->Ecrire(), nullptr);
  const Integer n = base->NumeroTable;
  ASSERT_TRUE(AllerA(20));
  ASSERT_EQ(NotifierModificationTable(GM_Suppression, n), nullptr);
  XiSupprimer(Table);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "A"), Libre, Slot(30, "C")}));
  Ajouter(40, "D");
  ASSERT_EQ(NotifierModificationTable(GM_Creation, n), nullptr);
  EXPECT_EQ(Adresse(40), 2 * S);
  Ajouter(50, "E");
  ASSERT_EQ(NotifierModificationTable(GM_Creation, n), nullptr);
  EXPECT_EQ(Adresse(50), 4 * S);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")),
            Concat({Libre, Slot(10, "A"), Slot(40, "D"), Slot(30, "C"), Slot(50, "E")}));
}

// After a complete save the file has no free slot: a free-slot list kept
// from before would give a new record a live record's slot.
TEST_F(NetXiTest, ACompleteSaveEmptiesTheFreeSlotList) {
  std::filesystem::copy_file(Donnees("table_libre_et_reste.RES"), dir.File("PLAN.RES"));
  ASSERT_EQ(base->Xi()->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(base->Ecrire(), nullptr);  // 10 at 12, 30 at 24
  EXPECT_TRUE(base->Xi()->Libres().empty());
  Ajouter(99, "NEW");
  ASSERT_EQ(NotifierModificationTable(GM_Creation, base->NumeroTable), nullptr);
  EXPECT_EQ(Adresse(99), 3 * S);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "ALPHA"), Slot(30, "GAMMA"), Slot(99, "NEW")}));
}

TEST_F(NetXiTest, AFailedConversionWritesNothingAndIsReported) {
  Ajouter(10, "A");
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto avant = ReadFileBytes(dir.File("PLAN.RES"));
  ASSERT_TRUE(AllerA(10));
  Table->Valeur = ValeurRefusee;
  XiModifier(Table);
  TErreur* e = NotifierModificationTable(GM_Modification, base->NumeroTable);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(MessageDe(e).find("erreur de conversion"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), avant);
}

TEST_F(NetXiTest, ASaveThatWouldDropARecordIsRefusedAndLeavesTheFile) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto avant = ReadFileBytes(dir.File("PLAN.RES"));
  ASSERT_TRUE(AllerA(20));
  Table->Valeur = ValeurRefusee;
  XiModifier(Table);
  EXPECT_NE(base->Ecrire(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), avant);
  EXPECT_EQ(Adresse(10), S);  // addresses untouched
}

// A record whose writer cancels is left out: the others are written (through
// the temporary file), the save answers one cancellation with the text
// "Au moins un article a été ignoré.", and the record no longer has a slot.
TEST_F(NetXiTest, ASaveLeavesOutTheRecordsWhoseWritersCancel) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  Ajouter(30, "C");
  ASSERT_EQ(base->Ecrire(), nullptr);
  ASSERT_TRUE(AllerA(20));
  Table->Valeur = ValeurAnnulee;
  XiModifier(Table);
  Ajouter(40, "D");
  TErreur* e = base->Ecrire();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(SeulementDesAnnulations(e));
  EXPECT_NE(TexteComplet(e).find("Au moins un article a été ignoré."), std::string::npos) << TexteComplet(e);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "A"), Slot(30, "C"), Slot(40, "D")}));
  EXPECT_FALSE(FileExists(dir.File("PLAN.RES.~ecr")));
  EXPECT_EQ(Adresse(ValeurAnnulee), 0);  // out of the file
  EXPECT_EQ(Adresse(30), 2 * S);
}

TEST_F(NetXiTest, AWriteThatCannotCreateItsFileLeavesThePreviousOne) {
  Ajouter(10, "A");
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto avant = ReadFileBytes(dir.File("PLAN.RES"));
  Ajouter(20, "B");
  std::filesystem::create_directory(dir.File("PLAN.RES.~ecr"));  // the disk refuses the new file
  EXPECT_NE(base->Ecrire(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), avant);
}

TEST_F(NetXiTest, AChangeWhileTheControlIsInactiveCallsNeitherHookNorWrite) {
  bool appele = false;
  TProceduresNetXi p = Procedures();
  p.AvantSignalement = [&](TypeGenreModif, Integer) { appele = true; };
  base->Xi()->AffecterProcedures(p);
  base->Controle()->SetControleInactif(true);
  Ajouter(10, "A");
  EXPECT_EQ(NotifierModificationTable(GM_Creation, base->NumeroTable), nullptr);
  EXPECT_FALSE(appele);
  EXPECT_FALSE(FileExists(dir.File("PLAN.RES")));
}

TEST_F(NetXiTest, AModificationOfAFreeSlotAddressWritesNothing) {
  std::filesystem::copy_file(Donnees("table_libre_et_reste.RES"), dir.File("PLAN.RES"));
  ASSERT_EQ(base->Xi()->Fichier()->Lire(nullptr, true), nullptr);
  const auto avant = ReadFileBytes(dir.File("PLAN.RES"));
  Ajouter(77, "X");
  Table->Adresse = 24;
  XiModifier(Table);
  EXPECT_EQ(NotifierModificationTable(GM_Modification, base->NumeroTable), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), avant);
}

TEST_F(NetXiTest, VerificationComparesTheFileWithMemory) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(base->Xi()->Fichier()->Verifier(nullptr), nullptr);
  ASSERT_TRUE(AllerA(20));
  Table->Valeur = 21;
  XiModifier(Table);
  TErreur* e = base->Xi()->Fichier()->Verifier(nullptr);
  ASSERT_NE(e, nullptr);
}

// The texts of the keys that name the records refused, with their numbers.
std::string TexteDesClesDesRefus(const std::string& cle, Integer) {
  if (cle == "netxiEnregistrement") return "enregistrement %d";
  if (cle == "netxiEtAutres") return "et %d autres";
  return cle;
}

// A slot that cannot be read: the user is asked whether to go on, told
// which record it is (its slot's number) and what is wrong with it. Yes
// reads the table without it, answers no failure (the base opens) and names
// it among the records left out; No abandons the reading.
TEST_F(NetXiTest, AnUnreadableSlotAsksWhetherToGoOn) {
  testsupport::HookGuard textes;
  textes.Replace(TexteDeCleHook, TexteDesClesDesRefus);
  Ajouter(10, "A");
  Ajouter(ValeurIllisible, "BAD");
  Ajouter(30, "C");
  ValeurRefusee = -999;
  ASSERT_EQ(base->Ecrire(), nullptr);
  for (const Integer reponse : {ID_Oui, ID_Non}) {
    XiLiberer(Table);
    CreerTable();
    base->Xi()->Vider();
    std::string question;
    AfficherMessageHook = [&](Integer genre, const std::string& texte, const std::string&, Integer boutons) {
      question = texte;
      EXPECT_EQ(genre, 1) << "a question, shown with its answers";
      EXPECT_EQ(boutons, MB_Oui | MB_Non);
      return reponse;
    };
    std::unique_ptr<TErreur> e(base->Xi()->Fichier()->Lire(nullptr, true));
    // What the conversion said of the record comes before the question.
    EXPECT_EQ(question, "netxiP PLAN.RES netxid \r\nenregistrement 2 : fiche BAD illisible \r\nnetxiDependants \r\nnetxiV");
    if (reponse == ID_Oui) {
      EXPECT_EQ(e, nullptr) << TexteComplet(e.get());
      EXPECT_EQ(XiNombreFiches(Table), 2u) << "the other records are loaded";
      EXPECT_EQ(base->Xi()->ArticlesEcartes(), std::vector<std::string>{"enregistrement 2 : fiche BAD illisible"});
    } else {
      // Declining is the user's cancellation, not a failure of the file.
      ASSERT_NE(e, nullptr);
      ASSERT_EQ(e->NombreFils(), 1);
      EXPECT_EQ(MessageDe(e->FilsNumero(0)), "netxiArrete PLAN.RES");
      EXPECT_TRUE(SeulementDesAnnulations(e.get()));
    }
  }
}

// Many records refused: the question names the first five (a record whose
// unique key an earlier one holds among them, refused by the store) and
// counts the others; Yes loads the rest.
TEST_F(NetXiTest, TheQuestionNamesTheFirstRecordsRefusedAndCountsTheOthers) {
  testsupport::HookGuard textes;
  textes.Replace(TexteDeCleHook, TexteDesClesDesRefus);
  std::vector<Byte> fichier = Concat({Libre, Slot(10, "A"), Slot(10, "A2")});
  for (Integer i = 0; i < 6; ++i) fichier = Concat({fichier, Slot(ValeurIllisible, "BAD")});
  fichier = Concat({fichier, Slot(40, "D")});
  {
    std::ofstream f(dir.File("PLAN.RES"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(fichier.data()), std::streamsize(fichier.size()));
  }
  std::string question;
  AfficherMessageHook = [&](Integer, const std::string& texte, const std::string&, Integer) {
    question = texte;
    return ID_Oui;
  };
  std::unique_ptr<TErreur> e(base->Xi()->Fichier()->Lire(nullptr, true));
  EXPECT_EQ(e, nullptr) << TexteComplet(e.get());
  EXPECT_EQ(XiNombreFiches(Table), 2u);
  const std::vector<std::string>& ecartes = base->Xi()->ArticlesEcartes();
  ASSERT_EQ(ecartes.size(), 7u);
  EXPECT_EQ(ecartes[0], "enregistrement 2 : netxiEnDouble");
  EXPECT_EQ(ecartes[6], "enregistrement 8 : fiche BAD illisible");
  for (Integer slot = 2; slot <= 6; ++slot)
    EXPECT_NE(question.find("enregistrement " + std::to_string(slot) + " "), std::string::npos) << question;
  EXPECT_EQ(question.find("enregistrement 7 "), std::string::npos) << question;
  EXPECT_NE(question.find("et 2 autres"), std::string::npos) << question;
}

// A writer killed half way leaves its temporary file behind; the next
// write starts it afresh and the table file is whole.
TEST_F(NetXiTest, ALeftoverTemporaryFileDoesNotDisturbTheNextWrite) {
  { std::ofstream(dir.File("PLAN.RES.~ecr"), std::ios::binary) << "garbage from a killed writer"; }
  Ajouter(10, "A");
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "A")}));
  EXPECT_FALSE(FileExists(dir.File("PLAN.RES.~ecr")));
}

// Opening the base's lock removes the temporary files a killed save left for
// the base's own files, and nothing else.
TEST_F(NetXiTest, TakingTheLockRemovesTheBasesLeftoverTemporaryFilesOnly) {
  const std::vector<std::string> restes = {"PLAN.RES.~ecr", "PLAN.SMP.~ecr"};
  const std::vector<std::string> autres = {"AUTRE.RES.~ecr", "PLAN.RES.~ecr2", "PLAN.~ecr", "PLAN.RES.tmp"};
  for (const std::string& n : restes) std::ofstream(dir.File(n), std::ios::binary) << "killed";
  for (const std::string& n : autres) std::ofstream(dir.File(n), std::ios::binary) << "kept";
  base->Controle()->Ouvrir(false, 1, 0);
  ASSERT_TRUE(base->Controle()->EstOuverte());
  for (const std::string& n : restes) EXPECT_FALSE(FileExists(dir.File(n))) << n;
  for (const std::string& n : autres) EXPECT_TRUE(FileExists(dir.File(n))) << n;
  base->Controle()->FermerControle(true);
}

// A record that never had a slot is never written over the header slot.
TEST_F(NetXiTest, AModificationOfARecordWithoutSlotTakesANewSlot) {
  Ajouter(10, "A");
  ASSERT_EQ(base->Ecrire(), nullptr);
  Ajouter(20, "B");  // added without being signalled: address 0
  ASSERT_EQ(NotifierModificationTable(GM_Modification, base->NumeroTable), nullptr);
  EXPECT_EQ(Adresse(20), 2 * S);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), Concat({Libre, Slot(10, "A"), Slot(20, "B")}));
}

// Merge mode: a loaded record whose unique key exists gives its slot to the
// existing record, which keeps its data.
TEST_F(NetXiTest, MergingKeepsTheExistingRecordWithTheLoadedSlot) {
  std::filesystem::copy_file(Donnees("table_libre_et_reste.RES"), dir.File("PLAN.RES"));
  Ajouter(10, "LOCAL");
  base->InclureOption(OB_Fusion);
  ASSERT_EQ(base->Xi()->Fichier()->Lire(nullptr, true), nullptr);
  base->ExclureOption(OB_Fusion);
  EXPECT_EQ(XiNombreFiches(Table), 2u);
  EXPECT_EQ(Adresse(10), 12);
  EXPECT_STREQ(Table->Nom, "LOCAL");
  EXPECT_EQ(Adresse(30), 36);
}

TEST_F(NetXiTest, UnknownTableNumbersFailCleanly) {
  EXPECT_EQ(base->Table(5), nullptr);
  EXPECT_EQ(base->Table(-1), nullptr);
  EXPECT_NE(NotifierModificationTable(GM_Creation, 5), nullptr);
}

TEST_F(NetXiTest, RestoringASavedTableTwiceWithKeepThenWithout) {
  Ajouter(10, "A");
  ASSERT_EQ(base->SauverTables(), nullptr);
  Ajouter(20, "B");
  ASSERT_EQ(base->RestaurerTables(true), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 1u);
  Ajouter(30, "C");
  ASSERT_EQ(base->RestaurerTables(true), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 1u);
  ASSERT_EQ(base->Xi()->RestaurerTable(false), nullptr);
  TErreur* e = base->Xi()->RestaurerTable(false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(MessageDe(e), ".RES.RestaurerTable : Impossible de restaurer une table non sauvée");
}

// --- partial sending, requests, the working session ----------------------------

TEST_F(NetXiTest, PartialSendingWritesOnlyTheListedRecordsForSomeoneElse) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  Ajouter(30, "C");
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto surDisque = ReadFileBytes(dir.File("PLAN.RES"));
  EXPECT_FALSE(base->Xi()->AjouterAEnvoyer(20));  // outside partial sending
  base->InclureOption(OB_EnvoiPartiel);
  EXPECT_TRUE(base->Xi()->EnvoiPartiel());
  ASSERT_NE(base->Xi()->AEnvoyer(), nullptr);
  for (Cardinal cle : {30u, 20u, 30u, 99u}) EXPECT_TRUE(base->Xi()->AjouterAEnvoyer(cle));
  EXPECT_EQ(base->Xi()->AEnvoyer()->NombreElements(), 3);  // sorted, no repeats

  std::map<std::string, std::vector<Byte>> envoyes;
  ASSERT_EQ(base->Ecrire([&](TNetFichier* f, TMemoryStream& flux) {
              std::vector<Byte> octets(std::size_t(flux.GetSize()));
              flux.Read(octets.data(), Integer(octets.size()));
              envoyes[f->Code()] = octets;
            }),
            nullptr);
  EXPECT_EQ(envoyes[".RES"], Concat({Libre, Slot(20, "B"), Slot(30, "C")}));
  // The records keep the slots of their own table file, which is untouched
  // and cannot be written over while the sending lasts.
  EXPECT_EQ(Adresse(20), 2 * S);
  EXPECT_EQ(Adresse(30), 3 * S);
  EXPECT_NE(base->Ecrire(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), surDisque);

  base->ExclureOption(OB_EnvoiPartiel);
  EXPECT_FALSE(base->Xi()->EnvoiPartiel());
  EXPECT_EQ(base->Xi()->AEnvoyer(), nullptr);
  EXPECT_EQ(base->Ecrire(), nullptr);
}

// A merge target that counts the records it is asked to merge and fails on
// the second.
class TCibleFusion : public TNetXi {
 public:
  TCibleFusion() : TNetXi(nullptr, nullptr, S, ".CIB", ".CIB", false, nullptr) {}
  TErreur* FusionnerArticle(TCustomNetTable* source) override {
    ++Demandes;
    Sources.push_back(source);
    return Demandes == 2 ? new TErreur("article en conflit") : nullptr;
  }
  TErreur* Requete2(TRequeteNetTable* requete) override {
    ++Requetes2;
    return TNetXi::Requete2(requete);
  }
  Integer Demandes = 0;
  Integer Requetes2 = 0;
  std::vector<TCustomNetTable*> Sources;
};

TEST_F(NetXiTest, AMergeRequestWalksTheRecordsUntilTheFirstFailure) {
  Ajouter(10, "A");
  Ajouter(20, "B");
  Ajouter(30, "C");
  XiLire(Table, 3);
  TCibleFusion cible;
  TRequeteNetTable requete(3, base->Xi(), &cible);
  TErreur* e = base->Xi()->TraiterRequete(0, &requete);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e, requete.Resultat);
  EXPECT_EQ(MessageDe(e), "Erreur pendant la fusion");
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(MessageDe(e->FilsNumero(0)), "article en conflit");
  EXPECT_EQ(cible.Demandes, 2);
  EXPECT_EQ(cible.Sources, (std::vector<TCustomNetTable*>{base->Xi(), base->Xi()}));
  EXPECT_EQ(XiNumeroCourant(Table), 3u);  // position kept
}

TEST_F(NetXiTest, RequestsOfKindsTheTableDoesNotTakeAreIgnored) {
  Ajouter(10, "A");
  TCibleFusion cible;
  for (Byte genre : {Byte(0), Byte(2), Byte(7), Byte(9)}) {
    TRequeteNetTable requete(genre, base->Xi(), &cible);
    EXPECT_EQ(cible.TraiterRequete(0, &requete), nullptr) << int(genre);
  }
  EXPECT_EQ(cible.Requetes2, 0);
  cible.GenresAcceptes.Include(0);
  TRequeteNetTable zero(0, base->Xi(), &cible);
  EXPECT_EQ(cible.TraiterRequete(0, &zero), nullptr);
  EXPECT_EQ(cible.Requetes2, 1);
  TRequeteNetTable un(1, base->Xi(), &cible);  // kind 1 merges (into the target itself)
  EXPECT_EQ(base->Xi()->TraiterRequete(0, &un), nullptr);
  EXPECT_EQ(cible.Demandes, 1);
}

class TSessionModifiable : public TNetSessionDeTravail {
 public:
  bool PeutEtreModifiee() override { return true; }
};

TEST_F(NetXiTest, RecordOperationsMarkTheSessionAndAWriteClearsIt) {
  base->SetClasseSession([] { return new TSessionModifiable(); });
  ASSERT_EQ(SupportsAs<ISessionDeTravail>(static_cast<TObject*>(base)), base->Session());
  std::memset(Table, 0, sizeof(Fiche));
  Table->Valeur = 10;
  ASSERT_EQ(base->Xi()->Creer(), nullptr);
  EXPECT_TRUE(base->Session()->Modifiee());
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_FALSE(base->Session()->Modifiee());
  ASSERT_TRUE(AllerA(10));
  Table->Valeur = 11;
  ASSERT_EQ(base->Xi()->Modifier(), nullptr);
  EXPECT_TRUE(base->Session()->Modifiee());
  base->Session()->MarquerNonModifiee();
  ASSERT_TRUE(AllerA(11));
  ASSERT_EQ(base->Xi()->Detruire(), nullptr);
  EXPECT_TRUE(base->Session()->Modifiee());
  EXPECT_EQ(XiNombreFiches(Table), 0u);
}

}  // namespace
