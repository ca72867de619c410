#include "framework/CustomCollectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "framework/ParametresTypes.h"
#include "framework/RamasseMiettes.h"

namespace {

using O = TypeOptionsCollecte;

// A collectable that records the options it collected with and fails when asked.
class TFeuille : public TCustomCollectable {
  Q_CLASS(TFeuille, TCustomCollectable)
 public:
  explicit TFeuille(std::string nom, bool echoue = false) : nom_(std::move(nom)), echoue_(echoue) {}
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override {
    recues.push_back(options);
    if (echoue_) erreur = new TErreur("Echec " + nom_);
  }
  std::vector<TypeOptionsCollecte> recues;

 private:
  std::string nom_;
  bool echoue_;
};

class CustomCollectable : public ::testing::Test {
 protected:
  void SetUp() override {
    InscrireTypesParametres();
    TSingletonRamasseMiettes::Executer();
  }
  void TearDown() override { TSingletonRamasseMiettes::Executer(); }
};

TEST_F(CustomCollectable, OptionTexts) {
  struct Cas { O options; const char* texte; };
  const Cas cas[] = {
      {O{OC_Globale, OC_AvecTrace, OC_AvecMessage}, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {O{}, "[]"},
      {O{OC_Globale, OC_AvecDestruction}, "[OC_Globale..OC_AvecDestruction]"},
      {O{OC_Globale, OC_AvecTrace}, "[OC_Globale,OC_AvecTrace]"},
      {O{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}, "[OC_Globale..OC_AvecMessage]"},
      {O{OC_AvecDestruction, OC_AvecMessage}, "[OC_AvecDestruction,OC_AvecMessage]"},
      {O{OC_AvecMessage}, "[OC_AvecMessage]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TChaineCollectable::TexteOptions(c.options), c.texte);
  EXPECT_EQ(TChaineCollectable::NomOption(OC_AvecTrace), "OC_AvecTrace");
  EXPECT_EQ(TChaineCollectable::NomOption(static_cast<TypeOptionCollecte>(4)), "Inconnu");
  EXPECT_EQ(TCustomCollectable().GetOptions(), (O{OC_Globale, OC_AvecTrace, OC_AvecMessage}));
}

TEST_F(CustomCollectable, FailingItemsBecomeChildrenOfOneError) {
  TCustomCollectable liste;
  auto* a = new TFeuille("a", true);
  auto* b = new TFeuille("b");
  auto* c = new TFeuille("c", true);
  for (TFeuille* f : {a, b, c}) liste.Add(f);
  std::vector<TResultat*> signalees;
  liste.SurErreurCollecte = [&](ICollectable* x, TResultat* e) {
    EXPECT_EQ(x, static_cast<ICollectable*>(&liste));
    signalees.push_back(e);
  };

  TResultat* erreur = nullptr;
  liste.Collecter(O{OC_Globale, OC_AvecDestruction}, erreur);
  auto garde = Garder(erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TCustomCollectable.Collecter");
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(erreur->FilsNumero(0)->Message(), "Echec a");
  EXPECT_EQ(erreur->FilsNumero(1)->Message(), "Echec c");
  EXPECT_EQ(signalees, std::vector<TResultat*>{erreur});
  // Every item collected with the options both sets share.
  for (TFeuille* f : {a, b, c}) EXPECT_EQ(f->recues, std::vector<O>{O{OC_Globale}});

  // The children belong to the error: an idle pass leaves them in place.
  TSingletonRamasseMiettes::Executer();
  EXPECT_EQ(erreur->NombreFils(), 2);
}

TEST_F(CustomCollectable, NothingHappensWithoutSharedOptionsOrWhenOff) {
  TCustomCollectable liste;
  auto* f = new TFeuille("f", true);
  liste.Add(f);
  int signalements = 0;
  liste.SurErreurCollecte = [&](ICollectable*, TResultat*) { ++signalements; };

  TResultat* erreur = nullptr;
  liste.Collecter(O{OC_AvecDestruction}, erreur);
  EXPECT_EQ(erreur, nullptr);

  auto existante = Garder(new TErreur("avant"));
  TResultat* dejaLa = existante.get();
  liste.Collecter(O{}, dejaLa);
  EXPECT_EQ(dejaLa, existante.get());
  EXPECT_EQ(existante->NombreFils(), 0);

  liste.SetCollecteActive(false);
  liste.Collecter(O{OC_Globale}, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_TRUE(f->recues.empty());
  EXPECT_EQ(signalements, 0);
}

TEST_F(CustomCollectable, ActivationChangesAreAnnouncedOnce) {
  TCustomCollectable liste;
  int annonces = 0;
  liste.SurChangementCollecte = [&](ICollectable* c) {
    EXPECT_EQ(c, static_cast<ICollectable*>(&liste));
    ++annonces;
  };
  liste.SetCollecteActive(true);  // unchanged
  EXPECT_EQ(annonces, 0);
  liste.SetCollecteActive(false);
  liste.SetCollecteActive(false);
  EXPECT_EQ(annonces, 1);
  EXPECT_FALSE(liste.GetCollecteActive());
}

TEST_F(CustomCollectable, ConfidedToTheCollectorItStopsCollecting) {
  auto* liste = new TCustomCollectable();
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(liste));
  EXPECT_FALSE(liste->GetCollecteActive());
  TSingletonRamasseMiettes::Executer();  // frees it
}

TEST_F(CustomCollectable, OptionChangesReachTheItemsButSetOptionsDoesNot) {
  TCustomCollectable liste;
  auto* f = new TFeuille("f");
  liste.Add(f);
  liste.RetirerOptions(O{OC_AvecTrace, OC_AvecMessage});
  EXPECT_EQ(liste.GetOptions(), O{OC_Globale});
  EXPECT_EQ(f->GetOptions(), O{OC_Globale});
  liste.AjouterOptions(O{OC_AvecDestruction});
  EXPECT_EQ(liste.GetOptions(), (O{OC_Globale, OC_AvecDestruction}));
  EXPECT_EQ(f->GetOptions(), (O{OC_Globale, OC_AvecDestruction}));
  liste.SetOptions(O{OC_AvecMessage});
  EXPECT_EQ(liste.GetOptions(), O{OC_AvecMessage});
  EXPECT_EQ(f->GetOptions(), (O{OC_Globale, OC_AvecDestruction}));
}

TEST_F(CustomCollectable, TraceShowsOptionsActivationAndItems) {
  TCustomCollectable liste;
  liste.Add(new TFeuille("f"));
  ITracable* t = SupportsAs<ITracable>(static_cast<TObject*>(&liste));
  ASSERT_EQ(t, static_cast<ITracable*>(&liste));
  const std::string texte = liste.TexteTrace();
  EXPECT_NE(texte.find("TCustomCollectable"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("CollecteActive = True"), std::string::npos) << texte;
  EXPECT_NE(texte.find("TFeuille"), std::string::npos) << texte;  // the item's own block
  liste.SetTraceActive(false);
  EXPECT_EQ(liste.TexteTrace(), "");
  EXPECT_EQ(liste.Tracer(true, nullptr), "");
}

}  // namespace
