// The calendar page of the settings: the list of calendars (name and the
// dates of the five periods), five week editors for the periods of the
// selected calendar (editor 5 period 0 ... editor 1 period 4) with their
// names, the period buttons, the duplication of a calendar and the two
// prints. (The calendar record is TFicheCalendrier, hence this name.)
// The rules are in CalendriersListe.h, the data it reads in
// DonneesFicheCalendrier.h.
#pragma once

#include "ui/skin/dialogs/QSSkinFrame.h"

class TGroupBox;
class TPanel;
class TQSPanelTitre;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;
class TOWKCustomList;

class TFicheEcranCalendriers : public TQSSkinFrame {
  Q_CLASS(TFicheEcranCalendriers, TQSSkinFrame)
 public:
  explicit TFicheEcranCalendriers(TComponent* owner = nullptr);
  ~TFicheEcranCalendriers() override;

  TQSSkinListe* ListeCalendrier = nullptr;
  TQSbsSkinButton* ButtonImprimerGeneral = nullptr;
  TQSbsSkinButton* ButtonImprimerDetaille = nullptr;
  TQSbsSkinButton* BtnDupliquer = nullptr;
  TGroupBox* GroupNomCalendrier = nullptr;
  TPanel* PanelCalendrier = nullptr;
  TQSSkinObjetDomaine* DomainesCalendrier = nullptr;
  TQSPanelTitre* PanelTitre = nullptr;

  // The calendar of the selected line, 0 when none.
  Cardinal CalendrierSelectionne() const;
  // The editor (1 to 5) of a period (0 to 4) and back.
  static Integer EditeurDePeriode(Integer periode) { return 5 - periode; }

  void FormCreate();
  void ListeCalendrierSurSelection(TObject* sender);
  // The calendar of the first selected line deleted (the default one and a
  // used one kept), once confirmed.
  void ListeCalendrierSurSuppression(TObject* sender);
  void DomainesCalendrierSurPostModification(TObject* sender, Integer editeur);
  void DomainesCalendrierSurModificationLibelle(TObject* sender);
  // Tags 2-4, 22-24 ... 52-54 (one week out of N), 60-69 (every week, none).
  void BoutonCalendrierClick(Integer tag);
  void ButtonImprimerGeneralClick(TObject* sender);
  void ButtonImprimerDetailleClick(TObject* sender);
  void BtnDupliquerClick(TObject* sender);
  // The rows again (mode 2 shows the selection), then the selection handler.
  void ActualiserListeCalendriers(Integer mode);
  void SelectionnerCalendrier(Cardinal calendrier);

 protected:
  bool Construire() override;

 private:
  void DessinerTitre(TOWKCustomList* liste, const TRect& rect);
  void DessinerCellule(TOWKCustomList* liste, Integer row, const TRect& rect);
  void Imprimer(Integer parametre);
};

// The open calendar page, nullptr when none.
TFicheEcranCalendriers* FicheEcranCalendriers();
