// The public-holidays page of the settings window ("GEN", "FERIES"): the
// first Monday of the timetable year, a month calendar on which holidays
// are painted with the mouse (a rectangle of days added or removed row by
// row), and the list of holiday periods, each deletable. The calendar's
// rules are the data half's (viewmodel/settings/PageFeries.h). A change of first
// date that would drop holidays asks first, naming the first and the last
// day that leave the year; an unreadable date says so and keeps the first
// date. Only the base's administrator outside consultation mode changes
// anything: the controls are disabled for anyone else, and every change
// refuses them whoever calls it. Qt-free.
#pragma once

#include <array>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PageFeries.h"

class TLabel;
class TPaintBox;
class TQSPanelTitre;
class TQSSkinListe;
class TQSbsSkinDateEdit;
class TQSbsSkinTabControl;

class TFicheParametreEtablissementFeries : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementFeries, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementFeries(TComponent* owner = nullptr);
  ~TFicheParametreEtablissementFeries() override;

  static constexpr Integer Colonnes = 7, Rangees = 6, LargeurCellule = 61, HauteurCellule = 31, HauteurTitres = 20;

  TQSPanelTitre *PanelTitre = nullptr, *PanelTitre2 = nullptr;
  TLabel* Label1erLundi = nullptr;
  TQSbsSkinDateEdit* Edit1erLundi = nullptr;
  TQSbsSkinTabControl* TabSetMois = nullptr;
  // The month's calendar: a title row of day names over 7 x 6 day cells.
  TPaintBox* GrilleJoursFeries = nullptr;
  TQSSkinListe* ListeJoursFeries = nullptr;

  // The administrator outside consultation mode.
  static bool Modifiable();

  // The first Monday: the edit's text read (an unreadable one shows a
  // message and puts the first date back), then the date changed. True
  // when the first date changed.
  bool Edit1erLundiDateChange();
  bool ChangerPremiereDate(TDateTime date);

  // The shown month's tab, its Monday and the date of a cell.
  const std::vector<TMoisOnglet>& Mois() const { return mois_; }
  Integer OngletAffiche() const { return onglet_; }
  void AfficherOnglet(Integer onglet);
  TDateTime Lundi() const { return lundi_; }
  // Whether a cell shows a holiday (the working values during a drag).
  bool CelluleFeriee(Integer colonne, Integer rangee) const;

  // Painting with the mouse, by cells (the grid's mouse events call them).
  void AppuyerCellule(Integer colonne, Integer rangee);
  void DeplacerCellule(Integer colonne, Integer rangee);
  void RelacherCellule();
  bool Glisse() const { return glisse_; }

  // The list: the periods in start order; a row's selection shows its
  // month; the deletion of the selected row's period.
  const std::vector<TPlageDates>& Periodes() const { return periodes_; }
  void SelectionnerPeriode(Integer ligne);
  bool SupprimerPeriodeSelectionnee();

 private:
  void CreerControles();
  void ConstruireOnglets(Integer onglet);
  void ActualiserListe();
  void DessinerGrille();
  bool CelluleEn(Integer x, Integer y, Integer& colonne, Integer& rangee) const;
  static Integer Index(Integer colonne, Integer rangee) { return rangee * Colonnes + colonne; }
  std::vector<TMoisOnglet> mois_;
  Integer onglet_ = 0;
  TDateTime lundi_ = 0;
  std::vector<TPlageDates> periodes_;
  std::array<bool, 42> travail_{}, copie_{};
  Integer departC_ = 0, departR_ = 0, dernierC_ = -1, dernierR_ = -1;
  TRectangleCellules rectangle_;
  bool glisse_ = false, premierDeplacement_ = false;
};
