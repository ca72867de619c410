// The weekly follow-up of apprentice-centre teachers, detail display of the
// teachers' "CFASUIVIHEBDO": for the teachers selected in the teachers list,
// one row per week (or per week of the working domain) with the weekly
// contribution and the apprentice-centre counters, and under it the total
// rows the user's options ask. A contribution is typed in its cell, or given
// to the selected weeks through the quotity dialog. The rules, texts,
// widths and what it shows are viewmodel/curricula/SuiviHebdomadaire.h's; the counters are computed for
// the first selected teacher once per data change, never per painting.
#pragma once

#include <vector>

#include "display/AffichageZV.h"
#include "framework/Semaines.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/curricula/SuiviHebdomadaire.h"

class TLabel;
class TQSPanelTitre;
class TQSSkinListe;
class TOWKCustomList;
class TQSbsSkinButton;
class TQSbsSkinPanelEdit;
struct TRect;

class TFicheSuiviHebdomadaireCFA : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheSuiviHebdomadaireCFA, TQSSkinFrame)
 public:
  explicit TFicheSuiviHebdomadaireCFA(TComponent* owner = nullptr);
  ~TFicheSuiviHebdomadaireCFA() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  // The teachers selected in the teachers list (record numbers).
  std::vector<Cardinal> Enseignants() const;
  // The weeks of the selected rows, and the first selected row (0: none).
  TypeDomaineHebdomadaire SemainesSelectionnees() const;
  Integer PremiereLigneSelectionnee() const;
  // The weeks of the selected rows in selection order (weeks 1 to 52).
  std::vector<Integer> SemainesDesLignesSelectionnees() const;
  bool ParSemainesTravaillees() const;
  // The quotity dialog's value given to the selected weeks of every
  // selected teacher; nothing written without teacher or week, or when the
  // dialog is cancelled. The display is refreshed in every case.
  bool AffecterApportSemainesSelectionnees();
  // The title band's configuration button: the settings dialog, then the
  // display refreshed.
  void BtnParamClick();
  // The in-place entry of the contribution cell of a row.
  bool SaisirQuotiteEnPlace(Integer ligne);
  // The hint of a data cell (display position from 1, data row from 1):
  // the row's week label in the week column, nothing elsewhere.
  std::string HintCellule(Integer position, Integer ligne) const;
  // The pointer over the follow-up list (client point): the program's
  // cursor 1 over a counter cell that opens course details, the default
  // one over other data cells and over titles without title text.
  void SourisDeplacee(Integer x, Integer y);
  // The totals list's scroll carried to the follow-up list; the HCM column
  // repainted whole when the follow-up list scrolls.
  void TotauxDefiles();
  void SuiviDefile();
  // The counters of the first selected teacher, computed again only after
  // a data change or a change of teacher.
  void CalculerCompteursPremierEnseignant();
  const TSuiviHebdomadaire& Suivi() const { return suivi_; }
  const std::vector<TColonneSuivi>& Colonnes() const { return colonnes_; }
  const std::vector<Integer>& LignesTotaux() const { return lignesTotaux_; }
  bool AvecHCM() const { return avecHCM_; }
  // The text of a cell of the week rows (ligne from 1) or of the total rows.
  std::string TexteCellule(TColonneSuivi colonne, Integer ligne) const;
  std::string TexteTotal(TColonneSuivi colonne, Integer ligneTotal) const;

  TQSPanelTitre* PanelTitreSuiviHebdomadaireCFA = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSSkinListe* ListeSuiviHebdomadaireCFA = nullptr;
  TQSSkinListe* ListeTotauxSuiviHebdomadaireCFA = nullptr;

 protected:
  bool Construire() override;

 private:
  void InitialiserListes();
  void AjusterColonnesSuivi(Integer pasLargeur);
  void Disposer();
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect, bool total);
  void DessinerHCM(TOWKCustomList* liste, Integer semaine, const TRect& rect);
  TypeDomaineHebdomadaire DomaineTotal(Integer ligneTotal) const;

  TControlesNommes controles_{this};
  TSuiviHebdomadaire suivi_;
  std::vector<TColonneSuivi> colonnes_;
  std::vector<Integer> lignesTotaux_;
  std::vector<Cardinal> enseignants_;
  bool avecHCM_ = false;
  Integer pasLargeur_ = 1;
  TColor couleurRealise_{};
  // The counters' cache: the teacher and the data change they were made for.
  Cardinal compteursEnseignant_ = 0, compteursGeneration_ = 0;
  bool compteursFaits_ = false;
};

// The follow-up frame while it exists, and whether it is the current display.
TFicheSuiviHebdomadaireCFA* FicheSuivi();
bool SuiviHebdomadaireActif();

// The dialog that asks one contribution (hundredths of an hour).
class TFicheSaisieQuotite : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieQuotite, TQSSkinFormArrondie)
 public:
  explicit TFicheSaisieQuotite(TComponent* owner = nullptr);
  Integer Quotite = 0;
  TQSbsSkinPanelEdit* PanelSaisieQuotite = nullptr;
  TQSbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;
  void AfficherQuotite();
  void PanelSaisieQuotiteClick();
};
// Asks a contribution starting from `centiemes`; true when validated, and
// then `centiemes` holds the value.
bool SaisirQuotite(Integer& centiemes);
// The quotity dialog while it is shown (nullptr otherwise).
TFicheSaisieQuotite* FicheSaisieQuotiteOuverte();
