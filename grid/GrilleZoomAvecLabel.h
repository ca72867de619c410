// The panel in which the zoomed-grid frame shows one timetable grid: a title
// band with the resource's caption, the toggle that shows or hides the
// courses of the related resources (the parts of a class, the classes of a
// part), the configuration button of the active panel, and the grid itself.
// Passing over a day that is a public holiday in every one of its weeks
// shows the hint "SupGrilleFerie". Also the grey veil a resource day lays
// over its cells (TGrilleBlendControl). Qt-free.
//
//   auto* p = new TGrilleZoomAvecLabel(cadre, panneau);
//   p->SurLibelle = [](TObject*, Integer, std::string& texte, Integer) { texte = "..."; };
//   p->SetGenre(0);
//   p->AfficherRessource(professeur);
//   p->SetActif(true);                      // white band, configuration button
#pragma once

#include <array>
#include <functional>
#include <string>

#include "grid/GrilleZoom.h"
#include "ui/controls/VclPanel.h"
#include "ui/skin/SkinForm.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"

class TQSSkinPanel;
class TQSSkinPanelTitre;
class TGraphicPanel;
class TCanvas;

// Gives the caption of the title band (the two integers are 0).
using TSurLibelleEvent = std::function<void(TObject* sender, Integer, std::string& texte, Integer)>;
// Draws a heading panel: its tag, its client rectangle inside the bevels, its canvas.
using TSurDessinerEnteteEvent = std::function<void(TObject* sender, Integer tag, const TRect& rect, TCanvas* canvas)>;

class TGrilleZoomAvecLabel : public TOWKCustomPanel {
  Q_CLASS(TGrilleZoomAvecLabel, TOWKCustomPanel)
 public:
  // Made with its owner and placed on the parent panel, 500 x 200, visible.
  explicit TGrilleZoomAvecLabel(TComponent* owner = nullptr, TWinControl* parent = nullptr);
  // Writes the three own-courses flags back to the user's preferences.
  ~TGrilleZoomAvecLabel() override;

  // Shows resource n on the grid, the caption from SurLibelle; 0 clears the
  // grid's resource and kind and shows " ???".
  virtual void AfficherRessource(Cardinal n);
  // The grid's resource kind.
  virtual void SetGenre(Byte genre);
  // Lays out the band, the heading band and the grid.
  virtual void DisposerPanneau();
  void EffacerRessource() { AfficherRessource(0); }
  // Nothing here; after each AfficherRessource.
  virtual void ApresAffichage() {}

  TQSSkinPanel* PanneauInterieur() const { return panneauInterieur_; }
  TQSSkinPanelTitre* Bandeau() const { return bandeau_; }
  TQSSkinPanel* BandeEntetes() const { return bandeEntetes_; }
  TGraphicPanel* Entete(Integer i) const { return entetes_.at(std::size_t(i)); }
  TGrilleZoom* Grille() const { return grille_; }

  TSurLibelleEvent SurLibelle;
  // After each AfficherRessource (the frame refreshes its unplaced-courses button).
  TNotifyEvent SurChangementRessource;
  TSurDessinerEnteteEvent SurDessinerEntete;

  // The holiday hints (the grid's mouse moves over cells and column titles,
  // and its leaves).
  void IndicationCellule(TObject* sender, TShiftState shift, Integer x, Integer y, TCoordonneeGrille cellule);
  void IndicationEntete(TObject* sender, TShiftState shift, Integer x, Integer y, Integer titre);
  void OublierPositionSurvolee(TObject* sender);
  // How many times the holiday test ran (each new position asks once).
  Integer NombreTestsFeries() const { return testsFeries_; }

  // DisposerPanneau, then RafraichirEntetes.
  void Redimensionner();
  // The course toggle: shown for a named class or part, with the state of
  // its flag and its hint.
  void MettreAJourBascule();
  // Forgets a resource that no longer exists, then the toggle and the blocks again.
  void ActualiserRessource();
  // The toggle's click: flips the flag of the shown kind, on the four grids
  // of the zoomed frame, saves it and refreshes the screen.
  void BasculerCoursPropres();
  void DessinerEntete(TObject* entete);
  void RafraichirEntetes();

  Cardinal Ressource() const { return grille_->Ressource(); }
  Byte GenreRessource() const { return grille_->GenreRessource(); }
  void SetSurPlacement(TNotifyEvent e) { grille_->SurPlacement = std::move(e); }
  TColor CouleurInactif() const { return couleurInactif_; }
  TColor CouleurActif() const { return couleurActif_; }
  void SetCouleurInactif(TColor c);
  void SetCouleurActif(TColor c);
  bool Actif() const { return actif_; }
  void SetActif(bool actif);
  // The click of the band's configuration button.
  void SetSurConfiguration(TNotifyEvent e);
  // The band's colour now.
  TColor CouleurBandeau() const;

 private:
  void AppliquerCouleur();
  void DecideIndication(Integer x, Integer y, Byte genre, TShiftState shift, Integer indiceJour);

  TQSSkinPanel* panneauInterieur_ = nullptr;
  TQSSkinPanelTitre* bandeau_ = nullptr;
  TQSSkinPanel* bandeEntetes_ = nullptr;
  std::array<TGraphicPanel*, 7> entetes_{};
  TGrilleZoom* grille_ = nullptr;
  TColor couleurInactif_ = 0, couleurActif_ = 0;
  bool actif_ = false;
  TNotifyEvent surConfiguration_;
  Integer testsFeries_ = 0;
};

// The grey veil of a resource day over its cells: light grey (181, 181,
// 181) at a constant opacity of 141, hidden when made; clicks and moves go
// to the cells underneath.
class TGrilleBlendControl : public TQSBlendControl {
  Q_CLASS(TGrilleBlendControl, TQSBlendControl)
 public:
  explicit TGrilleBlendControl(TWinControl* controle = nullptr);
};
