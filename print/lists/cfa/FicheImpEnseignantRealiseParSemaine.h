// The print screen of the weekly follow-up of apprentice-centre teachers
// (print key "ImpEnseignantRealiseParSemaine", display
// PROFESSEURS.CFASUIVIHEBDO): one page per teacher, one row per week of the
// year (or per week selected in the follow-up list) with the week's
// contribution and hour counters, the total rows the user's follow-up
// options ask for, and, for a teacher with a monthly quota, his months and
// their complementary hours.
//
// The report's font is lowered, one measure per point, until a teacher's
// rows fit a page, and put back as it was after the print on every path.
// The counters are computed for each teacher; with the apprentice-centre
// management off they are not, and their cells stay empty rather than show
// another teacher's. Teachers are printed only while the follow-up display
// is shown (ServicesSuiviHebdomadaire).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;

enum : Byte { LigneSuiviSemaine = 0, LigneSuiviTotal = 1, LigneSuiviVide = 2 };

// The value cells of a row, in column order.
enum class TValeurSuivi : Integer { Apport, T1, T2Conv, T2Programme, T2Realise, EcartT2, T3, A1, Total, HeuresSup, A2, Total2 };
constexpr Integer NombreValeursSuivi = 12;

// The red marks of a row.
enum class TRougeSuivi : Integer { SemaineT1, SemaineTotal2, TotalApport, TotalT1, TotalT2Realise, TotalT3, TotalTotal };

struct TLigneSuivi {
  Byte Genre = LigneSuiviVide;
  std::string Enseignant, Libelle;
  std::array<std::string, NombreValeursSuivi> Valeurs;
  std::string Mois, MoisComplementaire;  // week rows: the month's name and its complementary hours
  std::string ComplementaireTotal;       // total rows
  Integer SemainesApres = 0, SemainesAvant = 0;
  std::array<bool, 7> Rouge{};
  const std::string& Valeur(TValeurSuivi v) const { return Valeurs[std::size_t(v)]; }
  bool EstRouge(TRougeSuivi r) const { return Rouge[std::size_t(r)]; }
};

// How the rows of one teacher are built.
struct TOptionsSuivi {
  bool LignesSelection = false;  // only the selected weeks of the follow-up list
  std::vector<Integer> Semaines;  // the weeks printed, in order
  bool TotalRealise = true, TotalSelection = true, TotalAnnee = true;
};
// The options of the user and the follow-up list.
TOptionsSuivi OptionsSuiviCourantes(bool lignesSelection);
// The rows a teacher needs: his weeks and the total rows enabled.
Integer LignesParEnseignant(const TOptionsSuivi& options);

// The current teacher's rows (his counters computed first when the
// apprentice-centre management is on), then blank rows up to the end of
// the page; answers whether he has a monthly quota.
bool AjouterLignesSuivi(const TOptionsSuivi& options, Cardinal lignesParPage, TTableLignes<TLigneSuivi>& lignes);

class TFicheImpEnseignantRealiseParSemaine : public TFicheImpressionListeLignes<TLigneSuivi> {
  Q_CLASS(TFicheImpEnseignantRealiseParSemaine, TFicheImpressionListe)
 public:
  explicit TFicheImpEnseignantRealiseParSemaine(TComponent* owner = nullptr);

  bool AvecLignesSelectionnees() const { return lignesSelection_; }

  TQSSkinGroupBox* GroupBoxOption = nullptr;
  TQSSkinCheckBox* CheckBoxLignesSelection = nullptr;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantRealiseParSemaineTitreFenetre"; }
  std::string CleTitrePage() const override { return ""; }
  void ParametresParDefaut() override;
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  void Cliquer(Cardinal bouton);
  // The teachers of the panel's choice, by record number, in the print
  // sort's order.
  std::vector<Cardinal> Enseignants();

  bool lignesSelectionSauvee_ = false;
  bool lignesSelection_ = false;
  TOptionsSuivi options_;
  std::vector<bool> mensuels_;  // per teacher (page) of the print
};
