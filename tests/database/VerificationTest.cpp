/*
 * Checks how a verification runs through a tree of verifiables and how its findings, options and
 * stop flag travel. Leaf verifiers write each run to a journal shared through the fixture, so the
 * tests can tell which parts ran, in what order and with which options. Findings come back up as a
 * tree of results, compared as text, while a stop goes back through the caller's options object.
 * The last part runs the same verifiables from the application service, whose singleton is shared
 * by the tests and has to be finalised after each one.
 */
#include "database/Verification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "database/ResultatsEssai.h"

namespace {

using testsupport::ResultatsEssai;

// A leaf verifier: reports a new error with the finding it was given (none
// when empty) at each run, records the options it received, and may set
// Arret or raise.
class TVerificateurEssai : public TCustomVerifiable {
  Q_CLASS(TVerificateurEssai, TCustomVerifiable)
 public:
  TVerificateurEssai(std::vector<std::string>* journal, std::string nom, std::string trouve = "")
      : journal_(journal), nom_(std::move(nom)), trouve_(trouve) {}
  // The journal is written first, so a run that raises is still recorded. An entry reads like
  // "a:OV_Globale[0,2]": name, origin, option set. Raising comes before the stop flag, so a leaf
  // with both set raises without touching Arret.
  TResultat* Verifier(TOptionsVerification* options) override {
    journal_->push_back(nom_ + ":" + TChaineVerification::Origine(options->Origine) +
                        TChaineVerification::Options(options->Options));
    if (Lever) throw std::runtime_error("panne");
    if (Arreter) options->Arret = true;
    return trouve_.empty() ? nullptr : ResultatsEssai().Creer(trouve_);
  }
  bool Arreter = false;
  bool Lever = false;

 private:
  // Not owned: the journal belongs to the fixture and must outlive the leaf.
  std::vector<std::string>* journal_;
  std::string nom_;
  std::string trouve_;
};

class VerificationTest : public ::testing::Test {
 protected:
  // Returns a bare pointer that the tests hand to Add. All leaves of one test write to the same
  // journal, which therefore shows their order across verifiables.
  TVerificateurEssai* Feuille(const std::string& nom, const std::string& trouve = "") {
    return new TVerificateurEssai(&journal, nom, trouve);
  }
  std::vector<std::string> journal;
};

// A value outside an enumeration gives "Inconnu" instead of failing. The cases include the first
// value past the end, such as 2 for an origin or 4 for an option, and 255.
TEST(ChainesVerificationTest, EnumerationTexts) {
  EXPECT_EQ(TChaineVerification::Origine(0), "OV_Globale");
  EXPECT_EQ(TChaineVerification::Origine(1), "OV_Partielle");
  EXPECT_EQ(TChaineVerification::Origine(2), "Inconnu");
  EXPECT_EQ(TChaineVerification::Option(3), "OV_AvecMessage");
  EXPECT_EQ(TChaineVerification::Option(4), "Inconnu");
  EXPECT_EQ(TChaineType::EtatIndex(1), "EI_EnChargement");
  EXPECT_EQ(TChaineType::EtatIndex(255), "Inconnu");
  EXPECT_EQ(TChaineType::RegleUnicite(2), "ruiCleUniqueSiNonNulle");
  EXPECT_EQ(TChaineType::RegleSuppressionReference(1), "RSR_SuppressionInterdite");
  EXPECT_EQ(TChaineType::RegleSuppressionReference(3), "Inconnu");
}

// A reference is null when its table is null or its number is NumeroAucun; one of the two is
// enough. Row 0 is a real article.
TEST(ChainesVerificationTest, NullReference) {
  int place = 0;
  auto* table = reinterpret_cast<TCustomTable*>(&place);  // only compared, never used
  EXPECT_TRUE(TChaineType::EstReferenceNulle(ReferenceArticleNulle));
  EXPECT_EQ(ReferenceArticleNulle.IndiceArticle, 0x7FFFFFFF);
  EXPECT_TRUE(TChaineType::EstReferenceNulle(TypeReferenceArticle::Vers(nullptr, 0)));
  EXPECT_TRUE(TChaineType::EstReferenceNulle(TypeReferenceArticle::Vers(table, NumeroAucun)));
  EXPECT_FALSE(TChaineType::EstReferenceNulle(TypeReferenceArticle::Vers(table, 0)));
}

// Two or more consecutive members are written as a range, so {1, 2} gives "[1..2]" and {0, 2, 4}
// stays a list. The pair 254 and 255 checks the top of the Byte range, where a Byte counter would
// wrap to 0.
TEST(ChainesVerificationTest, SetTexts) {
  struct Cas {
    std::vector<Byte> membres;
    std::string attendu;
  };
  const Cas cas[] = {
      {{3, 4, 5, 9}, "[3..5,9]"}, {{}, "[]"},          {{0, 1, 2, 5}, "[0..2,5]"}, {{7}, "[7]"},
      {{1, 2}, "[1..2]"},          {{0, 2, 4}, "[0,2,4]"}, {{254, 255}, "[254..255]"},
  };
  for (const Cas& c : cas) {
    TypeEnsembleChamps e;
    for (Byte m : c.membres) e.Include(m);
    EXPECT_EQ(TChaineType::Champs(e), c.attendu);
  }
  EXPECT_EQ(TChaineVerification::Options(OptionsVerificationToutes), "[0..3]");
  EXPECT_EQ(TChaineVerification::Options({OV_AvecCorrection, OV_AvecTrace}), "[0,2]");
}

// A leaf without a finding leaves nothing in the result tree, although the journal shows that it
// ran.
TEST_F(VerificationTest, FindingsAreGatheredUnderTheTitle) {
  TCustomVerifiable v(true);
  v.Add(Feuille("a", "e1"));
  v.Add(Feuille("b"));
  v.Add(Feuille("c", "e3"));
  // A new verifiable allows all four options, so what reaches the leaves is exactly this set, 0
  // and 2.
  TOptionsVerification options(OV_Globale, {OV_AvecCorrection, OV_AvecTrace});
  TResultat* r = v.Verifier(&options);
  EXPECT_EQ(ResultatsEssai::Arbre(r), "TCustomVerifiable.Verifier(e1,e3)");
  // Each sub-verifiable gets the options both sides allow.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:OV_Globale[0,2]", "b:OV_Globale[0,2]", "c:OV_Globale[0,2]"}));
}

// Four ways to do nothing: an empty set for the origin, sets without a common option, null
// options, and a stop already asked for. None of them runs a leaf, and the verifiable stays active
// for a later verification.
TEST_F(VerificationTest, EmptyOptionsForAnOriginAnswerNothing) {
  TCustomVerifiable v(true);
  v.Add(Feuille("a", "e1"));
  v.DefinirOptions(OV_Partielle, {});
  TOptionsVerification partielle(OV_Partielle, OptionsVerificationToutes);
  EXPECT_EQ(v.Verifier(&partielle), nullptr);
  EXPECT_TRUE(journal.empty());
  // Options that share nothing with the verifiable's, no options, and a
  // verification already stopped answer nothing either.
  v.DefinirOptions(OV_Globale, {OV_AvecTrace});
  // The verifiable allows option 2 alone and the caller asks for option 3 alone, so the common set
  // is empty.
  TOptionsVerification autres(OV_Globale, {OV_AvecMessage});
  EXPECT_EQ(v.Verifier(&autres), nullptr);
  EXPECT_EQ(v.Verifier(nullptr), nullptr);
  TOptionsVerification arretee(OV_Globale, OptionsVerificationToutes);
  arretee.Arret = true;
  EXPECT_EQ(v.Verifier(&arretee), nullptr);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(v.VerificationActive());
}

// Once "a" has reported, neither "b" nor "c" runs, and the finding is still returned under its
// title.
TEST_F(VerificationTest, StopOnErrorStopsAfterTheFirstFinding) {
  TCustomVerifiable v(true);
  v.Add(Feuille("a", "e1"));
  v.Add(Feuille("b", "e2"));
  v.Add(Feuille("c"));
  TOptionsVerification options(OV_Globale, {OV_ArretSurErreur});
  EXPECT_EQ(ResultatsEssai::Arbre(v.Verifier(&options)), "TCustomVerifiable.Verifier(e1)");
  EXPECT_EQ(journal, std::vector<std::string>{"a:OV_Globale[1]"});
  // Stopping on an error stays inside this verifiable; Arret is not raised, so the caller is not
  // told to stop as well.
  EXPECT_FALSE(options.Arret);
}

// Here the stop comes from a leaf that found nothing: the result is null, "b" is skipped, and the
// flag reaches the caller's own options object.
TEST_F(VerificationTest, ArretStopsAndGoesBackToTheCaller) {
  TCustomVerifiable v(true);
  TVerificateurEssai* a = Feuille("a");
  a->Arreter = true;
  v.Add(a);
  v.Add(Feuille("b", "e2"));
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  EXPECT_EQ(v.Verifier(&options), nullptr);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(options.Arret);
}

// A sub-verifiable that sets Arret and then raises.
class TArretPuisPanne : public TCustomVerifiable {
  Q_CLASS(TArretPuisPanne, TCustomVerifiable)
 public:
  TResultat* Verifier(TOptionsVerification* options) override {
    options->Arret = true;
    throw std::runtime_error("panne");
  }
};

// The flag has to be handed back on the way out of an exception too, otherwise a caller that
// catches it would carry on. The sub-verifiable after the one that raised does not run.
TEST_F(VerificationTest, ArretGoesBackEvenWhenASubVerifiableRaises) {
  TCustomVerifiable v(true);
  v.Add(new TArretPuisPanne);
  v.Add(Feuille("b"));
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  EXPECT_THROW(v.Verifier(&options), std::runtime_error);
  EXPECT_TRUE(options.Arret);
  EXPECT_TRUE(journal.empty());

  // An exception alone asks for no stop and, unlike a finding, does not switch the verifiable off.
  TCustomVerifiable w(true);
  TVerificateurEssai* panne = Feuille("c");
  panne->Lever = true;
  w.Add(panne);
  TOptionsVerification autres(OV_Globale, OptionsVerificationToutes);
  EXPECT_THROW(w.Verifier(&autres), std::runtime_error);
  EXPECT_FALSE(autres.Arret);
  EXPECT_TRUE(w.VerificationActive());
}

// Once it has reported, the verifiable is inactive, and the second run returns null without
// reaching the leaf, so the same error is not reported twice. It has to be switched on again by
// hand.
TEST_F(VerificationTest, AFindingSwitchesTheVerifiableOff) {
  TCustomVerifiable v(true);
  v.Add(Feuille("a", "e1"));
  int changements = 0;
  IVerifiable* recu = nullptr;
  // Called when the active state really changes: once for the finding, then once for switching
  // back on. Setting the state it already has does not count.
  v.OnChangement = [&](IVerifiable* i) {
    ++changements;
    recu = i;
  };
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  EXPECT_NE(v.Verifier(&options), nullptr);
  EXPECT_FALSE(v.VerificationActive());
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(recu, static_cast<IVerifiable*>(&v));
  EXPECT_EQ(v.Verifier(&options), nullptr);
  EXPECT_EQ(journal.size(), 1u);
  v.SetVerificationActive(false);  // no change: no call
  EXPECT_EQ(changements, 1);
  v.SetVerificationActive(true);
  EXPECT_EQ(changements, 2);
}

// A change applies to the verifiable and to those below it, for the given origin alone: removing 0
// and 3 from 0..3 leaves 1..2 for OV_Partielle, while OV_Globale keeps its full set.
TEST_F(VerificationTest, OptionChangesGoDownToSubVerifiables) {
  TCustomVerifiable v(true);
  TCustomVerifiable* sous = new TCustomVerifiable(true);
  v.Add(sous);
  v.Add(new TObject);  // not a verifiable: skipped
  v.RetirerOptions(OV_Partielle, {OV_AvecCorrection, OV_AvecMessage});
  EXPECT_EQ(TChaineVerification::Options(v.Options(OV_Partielle)), "[1..2]");
  EXPECT_EQ(TChaineVerification::Options(sous->Options(OV_Partielle)), "[1..2]");
  EXPECT_EQ(TChaineVerification::Options(sous->Options(OV_Globale)), "[0..3]");
  v.AjouterOptions(OV_Partielle, {OV_AvecMessage});
  EXPECT_EQ(TChaineVerification::Options(sous->Options(OV_Partielle)), "[1..3]");
  // Only the low 7 bits of the origin count; other origins have no set.
  EXPECT_EQ(v.Options(0x81), v.Options(OV_Partielle));
  EXPECT_TRUE(v.Options(5).Empty());
  // Defining options for an origin without a set changes nothing, but it still returns the
  // verifiable so that calls can be chained.
  EXPECT_EQ(v.DefinirOptions(5, OptionsVerificationToutes), static_cast<IVerifiable*>(&v));
  EXPECT_TRUE(v.Options(5).Empty());
}

TEST_F(VerificationTest, Trace) {
  TCustomVerifiable v(true);
  v.Add(new TCustomVerifiable(true));
  v.DefinirOptions(OV_Partielle, {OV_AvecTrace});
  TTraceurTexte traceur;
  const std::string texte = v.Tracer(false, &traceur);
  EXPECT_NE(texte.find("TCustomVerifiable"), std::string::npos);
  EXPECT_NE(texte.find("VerificationActive"), std::string::npos);
  EXPECT_NE(texte.find("True"), std::string::npos);
  EXPECT_NE(texte.find("Options [OV_Globale]"), std::string::npos);
  EXPECT_NE(texte.find("[0..3]"), std::string::npos);
  EXPECT_NE(texte.find("Options [OV_Partielle]"), std::string::npos);
  EXPECT_NE(texte.find("[2]"), std::string::npos);
  // The sub-verifiable's own section is inside.
  EXPECT_NE(texte.find("TCustomVerifiable", texte.find("[2]")), std::string::npos);
  // With its trace switched off, the verifiable answers an empty text and leaves out its
  // sub-verifiables too.
  v.SetTraceActive(false);
  EXPECT_EQ(v.Tracer(false, &traceur), "");
}

// ---- The service ---------------------------------------------------------------------

class TEcouteur : public TObjetAbonne {
  Q_CLASS(TEcouteur, TObjetAbonne)
 public:
  // Keeps the findings as text in Recus and ignores other events.
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId evenement, TObject* parametre) override {
    // The result belongs to the garbage collector: keep its text, not the object.
    if (evenement == EvenementErreurVerification)
      Recus.push_back(ResultatsEssai::Arbre(dynamic_cast<TResultat*>(parametre)));
    return true;
  }
  std::vector<std::string> Recus;
};

class ServiceVerifiablesTest : public VerificationTest {
 protected:
  // The service is one object for the whole program. Finalising it after each test drops its
  // verifiables, its options and its active state, so that no test depends on the one before.
  void TearDown() override { TSingletonVerifiables::Finaliser(); }
};

TEST_F(ServiceVerifiablesTest, SingletonIsAnInactiveKind0Priority0Service) {
  TServiceVerifiables* s = TSingletonVerifiables::Instance();
  EXPECT_EQ(s->GetNom(), "TSingletonVerifiables");
  EXPECT_FALSE(TSingletonVerifiables::GetActif());
  EXPECT_EQ(TSingletonVerifiables::Origine(), OV_Globale);
  // The instance was created above, so it is already registered when the list is read. Finalising
  // it must take exactly one service off that list.
  const auto liste = TServicesApplication::Services(0, 0);
  EXPECT_NE(std::find(liste.begin(), liste.end(), TSingletonVerifiables::Service()), liste.end());
  TSingletonVerifiables::Finaliser();
  const auto apres = TServicesApplication::Services(0, 0);
  EXPECT_EQ(apres.size(), liste.size() - 1);
}

// Ajouter answers false both for an object that is not a verifiable and for one already held.
TEST_F(ServiceVerifiablesTest, HoldsVerifiablesOnly) {
  TCustomVerifiable v(true);
  TObjetInterfacable autre;
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(&autre));
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&v)));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&v)));  // already there
  // Any interface of the verifiable designates it.
  EXPECT_TRUE(TSingletonVerifiables::Retirer(static_cast<ITracable*>(&v)));
  EXPECT_FALSE(TSingletonVerifiables::Retirer(&autre));
  EXPECT_TRUE(TSingletonVerifiables::Instance()->Verifiables().empty());
}

// The idle pass runs the services of kind 0. When the service is active, it verifies all it holds
// and sends a single event whose result gathers the findings of both verifiables.
TEST_F(ServiceVerifiablesTest, IdleRunVerifiesAndSignals) {
  TCustomVerifiable v1(true), v2(true);
  v1.Add(Feuille("a", "e1"));
  v2.Add(Feuille("b", "e2"));
  TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&v1));
  TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&v2));
  TServiceVerifiables* s = TSingletonVerifiables::Instance();
  TEcouteur ecouteur;
  s->Abonner(&ecouteur, {EvenementErreurVerification});
  // The service's own set limits the pass: the leaves receive 0 and 2, although both verifiables
  // allow all four.
  TSingletonVerifiables::DefinirOptions(OV_Globale, {OV_AvecCorrection, OV_AvecTrace});

  // Inactive: the idle pass leaves it alone; a direct verification too.
  TServicesApplication::Executer(0);
  EXPECT_TRUE(journal.empty());
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  EXPECT_EQ(s->Verifier(&options), nullptr);

  TSingletonVerifiables::SetActif(true);
  TServicesApplication::Executer(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:OV_Globale[0,2]", "b:OV_Globale[0,2]"}));
  ASSERT_EQ(ecouteur.Recus.size(), 1u);
  EXPECT_EQ(ecouteur.Recus[0],
            "TServiceVerifiables.Verifier(TCustomVerifiable.Verifier(e1),TCustomVerifiable.Verifier(e2))");
  // Both verifiables switched themselves off: the next pass finds nothing.
  journal.clear();
  TServicesApplication::Executer(0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ecouteur.Recus.size(), 1u);
  // The listener is a local object, while the service lives on until TearDown; it must unsubscribe
  // before it is destroyed.
  s->Desabonner(&ecouteur);
}

// The idle pass uses the origin chosen for the service and the options defined for that origin, so
// the leaf sees OV_Partielle with option 3.
TEST_F(ServiceVerifiablesTest, ServiceOriginAndOptionChanges) {
  TCustomVerifiable v(true);
  v.Add(Feuille("a"));
  TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&v));
  TSingletonVerifiables::SetOrigine(OV_Partielle);
  TSingletonVerifiables::DefinirOptions(OV_Partielle, {OV_AvecMessage});
  EXPECT_EQ(TChaineVerification::Options(TSingletonVerifiables::Options(OV_Partielle)), "[3]");
  TSingletonVerifiables::SetActif(true);
  TServicesApplication::Executer(0);
  EXPECT_EQ(journal, std::vector<std::string>{"a:OV_Partielle[3]"});
  // This changes the sets of the verifiables held, not the service's own set as DefinirOptions
  // does. Taking 2 out of 0..3 leaves "[0..1,3]", and adding it back restores the full range.
  TSingletonVerifiables::Instance()->RetirerOptionsVerifiables(OV_Globale, {OV_AvecTrace});
  EXPECT_EQ(TChaineVerification::Options(v.Options(OV_Globale)), "[0..1,3]");
  TSingletonVerifiables::Instance()->AjouterOptionsVerifiables(OV_Globale, {OV_AvecTrace});
  EXPECT_EQ(TChaineVerification::Options(v.Options(OV_Globale)), "[0..3]");
}

}  // namespace
