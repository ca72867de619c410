#include "data/resources/TraitementSousAttente.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "support/HookGuard.h"

namespace traitement_sous_attente_test {

using Journal = std::vector<std::string>;

class Fenetre : public TFenetreAttenteDonnees {
 public:
  explicit Fenetre(Journal& journal) : journal_(journal) {}
  void SetValeurMax(Integer m) override { journal_.push_back("max " + std::to_string(m)); }
  void SetValeur(Integer v) override { journal_.push_back("valeur " + std::to_string(v)); }
  void Afficher() override { journal_.push_back("afficher"); }
  void Masquer() override { journal_.push_back("masquer"); }

 private:
  Journal& journal_;
};

// The operation empties the set it walks and refuses one record: the copy is
// walked to the end, the wait window advances after each call, and the answer
// says that not every call succeeded.
TEST(TraitementSousAttente, WalksACopyToTheEndUnderTheWaitWindow) {
  Journal journal;
  testsupport::HookGuard hook(CreerFenetreAttenteHook,
                              [&](const std::string&) { return std::make_unique<Fenetre>(journal); });
  TEnsembleNumeros ensemble(std::vector<Cardinal>{4, 8, 15});
  const bool tous = TraiterSousAttente(ensemble, [&](Cardinal n) {
    journal.push_back("traiter " + std::to_string(n));
    TableIndSupprimerNonTrie(n, ensemble);
    return n != 8;
  });
  EXPECT_FALSE(tous);
  EXPECT_EQ(ensemble.NombreElements, 0u);
  EXPECT_EQ(journal, (Journal{"max 3", "afficher", "traiter 4", "valeur 1", "traiter 8", "valeur 2", "traiter 15",
                              "valeur 3", "masquer"}));
}

TEST(TraitementSousAttente, AnswersTrueWhenEveryCallSucceedsOrThereIsNone) {
  int appels = 0;
  auto compter = [&](Cardinal) { return ++appels > 0; };
  EXPECT_TRUE(TraiterSousAttente(std::vector<Cardinal>{}, compter));
  EXPECT_TRUE(TraiterSousAttente(TypeTableIndices{}, compter));
  EXPECT_TRUE(TraiterSousAttente(std::vector<Cardinal>{1, 2}, compter));
  EXPECT_EQ(appels, 2);
}

}  // namespace traitement_sous_attente_test
