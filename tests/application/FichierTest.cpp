// The document-file component: which change fires which event, in which
// order, and how a folder is normalised.
#include "application/Fichier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the events in arrival order, so that a test compares the whole sequence at once; a sender
// other than the component listened to is logged as "?".
struct JournalFichier {
  std::vector<std::string> evenements;
  void Ecouter(TFichier& f) {
    // The handlers hold references to both the journal and the component, so both must be alive
    // whenever a setter fires.
    f.OnCharge = [this, &f](TObject* s) { evenements.push_back(s == &f ? "charge" : "?"); };
    f.OnModifie = [this, &f](TObject* s) { evenements.push_back(s == &f ? "modifie" : "?"); };
    f.OnActivation = [this, &f](TObject* s) { evenements.push_back(s == &f ? "active" : "?"); };
    f.OnNomFichier = [this, &f](TObject* s) { evenements.push_back(s == &f ? "nom" : "?"); };
  }
};

TEST(Fichier, UnComposantNeufEstVideEtSansEtat) {
  TFichier f;
  EXPECT_FALSE(f.Charge());
  EXPECT_FALSE(f.Modifie());
  EXPECT_FALSE(f.Active());
  EXPECT_FALSE(f.Consulte());
  EXPECT_EQ(f.NomFichier(), "");
  EXPECT_EQ(f.Repertoire(), "");
}

TEST(Fichier, ChaqueChangementPrevientUneFoisEtSeulementSIlChange) {
  TFichier f;
  JournalFichier j;
  j.Ecouter(f);
  f.SetCharge(false);  // false to false: nothing, Modifie untouched
  f.SetModifie(true);
  f.SetModifie(true);
  // Modifie is still true here and loading leaves it so: only "charge" is logged, and the later
  // unloading still has a flag to clear.
  f.SetCharge(true);
  f.SetCharge(true);
  f.SetCharge(false);  // unloading clears Modifie: charge, then modifie
  f.SetActive(true);
  f.SetConsulte(true);  // no event
  f.SetNomFichier("Lycee.SMP");
  f.SetNomFichier("Lycee.SMP");
  f.SetNomFichier("LYCEE.SMP");  // case counts
  // Eleven calls give seven entries: five are silent, and the unloading gives two.
  EXPECT_EQ(j.evenements,
            (std::vector<std::string>{"modifie", "charge", "charge", "modifie", "active", "nom", "nom"}));
  EXPECT_FALSE(f.Modifie());
  EXPECT_TRUE(f.Consulte());
}

TEST(Fichier, LeDossierPerdSonSeparateurFinalEtPrevientCommeUnNom) {
  struct Cas {
    const char* ecrit;
    const char* lu;
  };
  // At most one final separator goes, so "/bases//" keeps one, and a lone "/" stays, distinct from
  // the empty folder.
  for (const Cas& c : {Cas{"", ""}, Cas{"/", "/"}, Cas{"/bases/", "/bases"}, Cas{"/bases//", "/bases/"},
                       Cas{"/bases", "/bases"}, Cas{"bases/", "bases"}}) {
    EXPECT_EQ(NormaliserRepertoire(c.ecrit), c.lu) << c.ecrit;
  }
  TFichier f;
  JournalFichier j;
  j.Ecouter(f);
  f.SetRepertoire("/bases");
  // The comparison uses the normalised folder, so this second call logs nothing.
  f.SetRepertoire("/bases/");  // the same folder once normalised
  EXPECT_EQ(j.evenements, (std::vector<std::string>{"nom"}));
  EXPECT_EQ(f.Repertoire(), "/bases");
}

}  // namespace
