// The scripted fake of the screens above the displays and the grids: it
// fills the hooks of viewmodel/common/HotesAffichage.h and the message entry
// points (the widget layer's and the lower layers' AfficherMessage, as
// InstallerMessages joins them), records what was asked (message texts with
// their kind and buttons, confirmations, display activations, course-card
// calls, beeps) and answers what the test scripted; the current display's
// refresh is the display's own, as InstallerAffichage fills it. Everything is
// put back when it goes, and the shared list state is reset both ways.
//
//   testsupport::HotesAffichageFactices hotes;
//   hotes.reponsesMessages = {RM_Non};
//   ... the code under test ...
//   ASSERT_EQ(hotes.messages.size(), 1u);
//   EXPECT_EQ(hotes.messages[0].genre, GMS_Information);
//
// Used by the tests of display/ and of the layers above it (grid/ ...).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "display/Composition.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace testsupport {

class HotesAffichageFactices {
 public:
  struct Message {
    std::string texte;
    std::string titre;
    TypeGenreMessage genre;
    TypeBoutonsMessage boutons;
  };
  struct Activation {
    std::string onglet;
    std::string affichage;
    bool avecParents;
    bool valeur;
  };

  HotesAffichageFactices() {
    ReinitialiserEtatListes();
    gardes_.Keep(ServicesHotesAffichage);
    gardes_.Keep(BarreSemainesAReconstruire);
    gardes_.Replace(CrochetAfficherMessage,
                    [this](bool, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                           TypeBoutonsMessage boutons, TControl*, Integer, Integer, Integer, bool) {
                      messages.push_back({texte, titre, genre, boutons});
                      return Prochaine(reponsesMessages, (boutons & BMS_Ok) ? RM_Ok : RM_Oui);
                    });
    gardes_.Replace(AfficherMessageHook, [](Integer genre, const std::string& texte, const std::string& titre,
                                            Integer boutons) {
      return AfficherMessage(true, texte, titre, TypeGenreMessage(genre), TypeBoutonsMessage(boutons));
    });
    ServicesHotesAffichage.RafraichirAffichageCourant = RafraichirAffichageCourant;
    ServicesHotesAffichage.Bip = [this](Cardinal son) { bips.push_back(son); };
    ServicesHotesAffichage.ActiverAffichage = [this](const std::string& onglet, const std::string& affichage,
                                                     bool avecParents, bool valeur) {
      activations.push_back({onglet, affichage, avecParents, valeur});
    };
    ServicesHotesAffichage.DemanderConfirmation = [this](const std::string& texte, const std::string&, bool&) {
      confirmations.push_back(texte);
      return Prochaine(reponsesConfirmations, true);
    };
    ServicesHotesAffichage.OuvrirFicheCours = [this](Cardinal cours, Integer) { fichesCours.push_back(cours); };
    ServicesHotesAffichage.MasquerFicheCours = [this] { ++fichesMasquees; };
  }
  ~HotesAffichageFactices() { ReinitialiserEtatListes(); }
  HotesAffichageFactices(const HotesAffichageFactices&) = delete;
  HotesAffichageFactices& operator=(const HotesAffichageFactices&) = delete;

  // Answers in order; once used up, the default answer.
  std::deque<Integer> reponsesMessages;
  std::deque<bool> reponsesConfirmations;

  std::vector<Message> messages;
  std::vector<std::string> confirmations;
  std::vector<Activation> activations;
  std::vector<Cardinal> fichesCours;
  Integer fichesMasquees = 0;
  std::vector<Cardinal> bips;

 private:
  template <class T>
  static T Prochaine(std::deque<T>& reponses, T parDefaut) {
    if (reponses.empty()) return parDefaut;
    T r = reponses.front();
    reponses.pop_front();
    return r;
  }
  HookGuard gardes_;
};

}  // namespace testsupport
