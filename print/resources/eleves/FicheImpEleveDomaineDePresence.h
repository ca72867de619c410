// The print screen of the students' presence (print key
// "ImpEtudiantDomaineDePresence", display ETUDIANTS.PRESENCE), in the two
// modes of the teachers' presence print:
// - weeks of presence: one row per student with the columns the user chose
//   and the presence band of the union of his classes' and parts' weeks;
// - calendar of presence days: one page per student, the days on which a
//   course of one of his classes or parts falls highlighted.
// The students are those of the panel's choice in the print sort; the
// students list gets its rows, sort and selection back afterwards.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "print/lists/presence/DessinPresence.h"
#include "print/lists/presence/FicheImpDomaineDePresence.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;

// The students' presence list: name, first name, birth date, sex and the
// presence band always printed; the identifier and days of presence
// offered besides.
class TGestionnaireColonnesDomaineEtudiant : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesDomaineEtudiant(TQSSkinTransfert* transfert,
                                                TQSSkinListeParametrable* arrangement = nullptr)
      : TGestionnaireColonnes(transfert, ListeImpressionEtudiants, arrangement) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

// The classes, TD parts and options of a student, in that order.
std::vector<Cardinal> RessourcesDeLEleve(Cardinal eleve);

// A student's calendar: a day is present when a course of one of his
// resources falls on it.
class TDessinCalendrierPresenceEleve : public TDessinCalendrierPresence {
 public:
  TDessinCalendrierPresenceEleve(TQRVCLBande* bande, TCanvas* canvas, Word mois, bool portrait, Cardinal eleve)
      : TDessinCalendrierPresence(bande, canvas, mois, portrait), ressources_(RessourcesDeLEleve(eleve)) {}
  void DessinerJour(const TRect& r, Integer jour, TDateTime date) override;

 private:
  std::vector<Cardinal> ressources_;
};

class TFicheImpEleveDomaineDePresence : public TFicheImpDomaineDePresenceEnModes {
  Q_CLASS(TFicheImpEleveDomaineDePresence, TFicheImpDomaineDePresenceEnModes)
 public:
  explicit TFicheImpEleveDomaineDePresence(TComponent* owner = nullptr);
  ~TFicheImpEleveDomaineDePresence() override;

  const std::vector<Cardinal>& Eleves() const { return eleves_; }


 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEleveDomaineDePresenceTitreFenetre"; }
  std::string CleTitrePage() const override {
    return calendrier_ ? "EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence" : "EcrImpEleveDomaineDePresenceTitre";
  }
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  Cardinal Remplir() override;
  void Liberer() override;
  void DefinirColonnes(TQRVCLBande& bande) override;
  void Lire(Cardinal ligne) override;

 private:
  std::size_t NombreDomaines() const override { return eleves_.size(); }
  // The union of the student's classes' and parts' weeks; none, no week.
  void DessinerSemainesLigne(TQRVCLBande& b, TCanvas* c, bool noirEtBlanc, const TRect& semaines) override;
  std::vector<Cardinal> eleves_;
};
