// The print screen of the teachers' presence (print key
// "ImpEnseignantDomaineDePresence", display PROFESSEURS.PRESENCE), in two
// modes:
// - weeks of presence: one row per teacher with the columns the user chose
//   (identity columns, days of presence) and the presence band, the rows
//   of a page framed as one block;
// - calendar of presence days: one page per teacher, headed by his full
//   name, his chosen months as month grids whose days with a placed course
//   are highlighted.
//
// The teachers are the selected ones (read from the list when the print
// starts), the extracted ones in the list's order, or every teacher. The
// mode, the weeks mode's three colours (presence, the two month
// backgrounds) and the calendar mode's months and week numbers are kept
// under the print key, each mode with its own panel options.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "print/lists/presence/FicheImpDomaineDePresence.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;
class TLabel;

// The teachers' presence list: "ColProfNom" and "ColProfPresents" always
// printed; the code, civility, first name, identifier and days of presence
// offered besides.
class TGestionnaireColonnesDomaineEnseignant : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesDomaineEnseignant(TQSSkinTransfert* transfert,
                                                  TQSSkinListeParametrable* arrangement = nullptr)
      : TGestionnaireColonnes(transfert, ListeImpressionEnseignants, arrangement) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

class TFicheImpEnseignantDomaineDePresence : public TFicheImpDomaineDePresenceEnModes {
  Q_CLASS(TFicheImpEnseignantDomaineDePresence, TFicheImpDomaineDePresenceEnModes)
 public:
  explicit TFicheImpEnseignantDomaineDePresence(TComponent* owner = nullptr);
  ~TFicheImpEnseignantDomaineDePresence() override;

  // The teachers of the current print, by record number.
  const std::vector<Cardinal>& Enseignants() const { return enseignants_; }

  TLabel* Label1 = nullptr;  // over the presence colour
  TLabel* Label2 = nullptr;  // over the two month backgrounds

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantDomaineDePresenceTitreFenetre"; }
  std::string CleTitrePage() const override {
    return calendrier_ ? "EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence"
                       : "EcrImpEnseignantDomaineDePresencetitre";
  }
  void ApresMontrer() override;
  // Besides the shared options: the colour labels.
  void DisposerOptions() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  Cardinal Remplir() override;
  void Liberer() override;
  void DefinirColonnes(TQRVCLBande& bande) override;
  void Lire(Cardinal ligne) override;

 private:
  std::size_t NombreDomaines() const override { return enseignants_.size(); }

  std::vector<Cardinal> enseignants_;
};
