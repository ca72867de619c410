// The "Organisation des colonnes" panel of the list print screens: the
// printed columns as the heads of a one-row list under a bar that stands for
// the page's printable width, captioned with that width in millimetres.
// Columns that begin beyond the bar are not printed. The screen asks which
// columns are printed and how wide, in tenths of millimetres.
//
// IGestionnaireColonnes is how this panel and the print-settings panel tell
// the screen's column manager that columns moved, were resized, sorted or
// chosen. The millimetre maths are pure functions below. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "framework/JeuxCouleurs.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/TrisListe.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/Skinnable.h"

class IGestionnaireColonnes {
 public:
  virtual ~IGestionnaireColonnes() = default;
  virtual void MemoriserColonnes() = 0;
  virtual void ColonneDeplacee() = 0;
  virtual void TrisChanges(TypeTrisChanges tris) = 0;
  virtual void DescendreColonnes(Cardinal inf, Cardinal sup) = 0;
  virtual void MonterColonnes(Cardinal inf, Cardinal sup) = 0;
  virtual bool AutoriserDescendre() = 0;
  virtual bool AutoriserMonter() = 0;
  virtual void ListeChangee() = 0;
  virtual bool AutoriserPassage(Cardinal element) = 0;
};

// --- the millimetre maths (widths in pixels, in display order) -------------

// Columns that start while the running total of (width + 1) is below the
// zone: a column straddling the zone's end is printed, cut.
Integer NombreColonnesImprimeesZone(const std::vector<Integer>& largeurs, Integer zonePixels);
// The printed width of the column at display position i (from 1), in
// tenths of millimetres: (width + 1) times the factor, the last printed one
// cut at the zone's end, 0 after it. The factor is zoneMm * 10 / zonePixels
// (1 without a zone).
Extended LargeurColonneImprimeeZone(const std::vector<Integer>& largeurs, Integer zonePixels, Extended zoneMm,
                                    Integer position);
Extended PixelsVersMmZone(Integer pixels, Integer zonePixels, Extended zoneMm);
Integer MmVersPixelsZone(Extended mm, Integer zonePixels, Extended zoneMm);
// A column's width after the zone went from z0 to z1 mm over the same
// pixels: the same millimetres.
Integer LargeurApresChangementZone(Integer largeur, Integer zonePixels, Extended z0, Extended z1);
// Widths narrowed in proportion so that every column lies inside the zone:
// each (width + 1) times zone / total of the (width + 1), rounded down,
// less 1, and 1 pixel at least (what that adds is taken from the widest).
// Widths that fit already come back as they are, and so do all without a
// zone.
std::vector<Integer> LargeursDansLaZone(const std::vector<Integer>& largeurs, Integer zonePixels);
// A typed width in mm: "0" is refused (ColonneNulle), so is what is not an
// integer once blanks are removed (ColonneEntiere).
enum class TSaisieLargeur { Acceptee, ColonneNulle, ColonneEntiere };
TSaisieLargeur LireSaisieLargeur(const std::string& texte, Integer& mm);

class TQSSkinListeParametrable : public TCustomPanel, public ISkinnable {
  Q_CLASS(TQSSkinListeParametrable, TCustomPanel)
 public:
  explicit TQSSkinListeParametrable(TComponent* owner = nullptr);
  ~TQSSkinListeParametrable() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  TQSSkinListe* Liste() const { return liste_; }
  TQSSkinPanel* Barre() const { return barre_; }
  void DefinirGestionnaireColonnes(IGestionnaireColonnes* g) { gestionnaire_ = g; }

  // Share of the available width given to the bar: only 0 < v <= 1.
  Extended RapportPositionHorsZone() const { return rapport_; }
  void SetRapportPositionHorsZone(Extended v);

  Integer NombreColonnesImprimees() const;
  std::string NomColonneImprimee(Integer position) const;
  Extended LargeurColonneImprimee(Integer position) const;
  bool ColonneImprimee(const std::string& nom) const;
  // The displayed columns narrowed in proportion until all lie inside the
  // zone (LargeursDansLaZone); whether a width changed. Nothing is reported:
  // the caller says whether the catalogue keeps them.
  bool AjusterColonnesALaZone();
  void DefinirZoneImprimee(Extended mm);
  Extended ZoneImprimeeMm() const { return zoneMm_; }
  Integer ZonePixels() const { return zonePixels_; }
  // The width row's drawing and editing, which the column manager installs
  // on the columns it adds: the width in mm on white inside the zone and on
  // colour 1 beyond it, the part beyond hatched; a typed width in mm.
  void DessinerCelluleLargeur(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& r);
  void EditerCelluleLargeur(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                            TypeToucheDeValidation& touche);
  // Applies a width typed for the column of that number (the width row's
  // entry): refused with a message, or set and reported.
  bool AppliquerSaisieLargeur(Integer numero, const std::string& texte);
  // Lays the bar out from the available width.
  void Disposer();

  TMovedEvent SurColonneDeplacee;
  TTrisChangesEvent SurTrierColonnes;
  TNotifyEvent SurDefinirColonne;
  TNotifyEvent ActualiserPointeurInfosColonne;

 // What loading does, for a panel built in code once its properties are set
  // (lists filled, ready, captions translated).
  void Charger() { Loaded(); }

 protected:
  void Loaded() override;

 private:
  std::vector<Integer> LargeursAffichees() const;
  void Signaler();
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::string TexteBarre() const;
  void PeindreBarre();

  std::unique_ptr<TQSCustomSkinnable> skin_;
  IGestionnaireColonnes* gestionnaire_ = nullptr;
  TQSSkinGroupBox* groupe_ = nullptr;
  TPanel* haut_ = nullptr;
  TPanel* bas_ = nullptr;
  TPanel* panneauListe_ = nullptr;
  TQSSkinListe* liste_ = nullptr;
  TQSSkinPanel* barre_ = nullptr;
  TPanel* separateur_ = nullptr;
  TLabel* etiquette_ = nullptr;
  TPanel* infoHaut_ = nullptr;
  TPanel* infoBas_ = nullptr;
  Extended zoneMm_ = 0;
  Integer zonePixels_ = 0;
  Integer largeurDisponible_ = 0;
  Integer marge_ = 5;
  Extended rapport_ = 0.8;
  TJeuxCouleurs jeu_ = JeuCouleurs(JeuCouleursSouris);
  std::string prefixe_ = "Zone imprimée :", unite_ = "mm";
};
