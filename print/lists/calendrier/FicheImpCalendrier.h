// The print screen of the establishment's calendars (print key
// "ImpCalendrier", path SPECIAL.CALENDRIER), opened by the calendars page's
// two buttons with the parameter 1 (general calendar) or 0 (detailed
// calendar); without a parameter it opens on the general calendar.
//
// - General calendar: a table of one row per calendar and one per period
//   under it against the 52 weeks, under the month band, the weeks' dates
//   and their numbers; a calendar's rows kept on one page.
// - Detailed calendar: one page per calendar, its chosen months as month
//   grids whose days carry the colours (in black and white the pictograms)
//   of the chosen periods holding them, with a legend of the periods.
//
// The calendars are those selected on the calendars page ("Sélection") or
// every calendar ("Extraction"); "Tout" is not offered. Each mode keeps its
// own options, the panel's included, in its group of the print key's
// settings ("CalendrierGeneral", "CalendrierDetaille").
#pragma once

#include <array>
#include <string>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/ImpressionCalendrier.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinCustomDomaine;
class TQSSkinGroupBox;
class TQSSkinRadioButton;

class TFicheImpCalendrier : public TFicheImpressionListeLignes<TLigneCalendrier> {
  Q_CLASS(TFicheImpCalendrier, TFicheImpressionListe)
 public:
  explicit TFicheImpCalendrier(TComponent* owner = nullptr);

  bool ModeGeneral() const { return options_.General; }
  const TOptionsCalendrier& OptionsCalendrier() const { return options_; }

  // The mode radio buttons' click: the options of the mode left written,
  // those of the other read, the controls placed again.
  void ChoisirMode(bool general);

  TQSSkinGroupBox* GroupBoxMode = nullptr;
  TQSSkinRadioButton* RadioButtonCalendrierGeneral = nullptr;
  TQSSkinRadioButton* RadioButtonCalendrierDetaille = nullptr;
  TQSSkinGroupBox* GroupBoxDisposition = nullptr;
  TQSSkinCheckBox* CheckBoxUnCalendrierParPage = nullptr;
  TQSSkinGroupBox* GroupBoxContenu = nullptr;
  TQSSkinCheckBox* CheckBoxAvecPeriodeVide = nullptr;
  TQSSkinGroupBox* GroupBoxContenuDetaille = nullptr;
  TQSSkinCheckBox* CheckBoxNumeroSemaine = nullptr;
  TQSSkinCheckBox* CheckBoxLegendePeriode = nullptr;
  TQSSkinGroupBox* GroupBoxPeriodeAImprimer = nullptr;
  std::array<TQSSkinCheckBox*, 5> CheckBoxPeriode{};
  TQSSkinGroupBox* GroupBoxMoisAImprimer = nullptr;
  // The months to print (detailed calendar): each change sets the option.
  TQSSkinCustomDomaine* DomaineMoisImp = nullptr;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpCalendrierImpressionCalendrier"; }
  std::string CleTitrePage() const override { return "SupConstCalendriers1"; }
  // The page heading for the general calendar only.
  void ParametresParDefaut() override;
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  void DisposerOptions();
  // The print buttons: fewer than 11 rows a page refuses the print.
  void Cliquer(Cardinal bouton);
  void DessinerNoms(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);
  void DessinerSemaines(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);
  void DessinerPageDetaillee(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);

  TOptionsCalendrier options_;
  // The controls of the screen's table by their lines' names, bound to the
  // view's members (print/modele/ReglesCalendrier.h).
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
