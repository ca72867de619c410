// The course card window: a small frameless tool window, always on top of
// the main window, that shows the course selection (DonneesFicheCoursCourante):
// its header (title, day and time or period, placement properties, state)
// and one list per kind of entry (subject, teachers, groups, classes, TD and
// option parts, rooms) with each resource's name and indicators. It is made
// on first use, shown and hidden by the screens, and lives until the end of
// the program. Its rules (header, what it shows and enables, geometry,
// outline, indicators) are in SupFicheCours.h.
//
//   OuvrirFicheCours(DonneesFicheCoursCourante(), true);   // shown, or hidden when empty
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "viewmodel/courses/SupFicheCours.h"
#include "platform/WinTypes.h"
#include "ui/controls/ModeleListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/SkinForm.h"
#include "viewmodel/grid/DonneesDeplacement.h"

class TBitmap;
class TImage;
class TLabel;
class TQSFlatBoutonImage;
class TQSPanelArrondi;
class TQSMultiListes;
class TQSSkinCustomDomaine;
class TOWKCustomList;

constexpr Integer NombreListesFicheCours = 8;

class TFicheCours : public TQSSkinFormRubrique {
  Q_CLASS(TFicheCours, TQSSkinFormRubrique)
 public:
  explicit TFicheCours(TComponent* owner = nullptr);
  ~TFicheCours() override;

  TQSFlatBoutonImage *BoutonFermer = nullptr, *BtnEtendre = nullptr, *BtnMemo = nullptr;
  // The alert message to the course's people: shown with the right to send
  // mails, enabled when someone can receive it; the window owned by the card.
  TQSFlatBoutonImage* BtnEnvoyerMail = nullptr;
  // The legend of the card's colours and marks, shown beside the card or
  // hidden (the application's MontrerLegende and CacherLegende).
  TQSFlatBoutonImage* BtnLegende = nullptr;
  bool LegendeAffichee() const { return legende_; }
  void BasculerLegende();
  // The legend closed by its own box: the button comes up.
  void LegendeFermee();
  class TFicheEnvoiMessAlerte* Alerte = nullptr;
  TLabel *LabelTitre = nullptr, *PanelPeriode = nullptr, *PanelProprietesPlacement = nullptr;
  // The header's pictures: the course's state and protection beside the
  // title; its place mode, mobility and site in the information panel
  // (the rounded panel of the period and placement labels, in the sixth
  // colour of the skin's scheme).
  TImage *ImageEtatCours = nullptr, *ImageProtection = nullptr;
  TImage *IconeStatut = nullptr, *IconeMobilite = nullptr, *IconeSite = nullptr;
  TQSPanelArrondi* Panelnformations = nullptr;
  TQSMultiListes* MultiListes = nullptr;

  // The header filled and the row counts set from the card data shown:
  // always the course card's (DonneesFicheCoursCourante), read afresh at
  // each paint, so that the window never keeps freed card data.
  void Remplir();
  DonneesFicheCours* Fiche() const;
  void RafraichirListes();
  // Width and minimum height from the entries, then the layout.
  void InitialiserTaille();
  Integer LargeurCalculee() const { return largeur_; }
  Integer HauteurMinimale() const { return hauteurMinimale_; }
  bool Agrandie() const { return agrandie_; }
  void BasculerAgrandissement();
  // The outline of the card (a 16-point polygon less two circles, plus the
  // rounded bottom).
  void CalculerRegion() override;
  // The move block shown on a grid (nullptr: none), copied: while it is
  // there each row shows the causes the last valuation found at its place
  // in the weeks it concerns (pictures, hints, the name's colour).
  void SetBlocDeplacement(const TBlocDeplaceFiche* bloc);
  const TBlocDeplaceFiche* BlocDeplacement() const { return bloc_ ? &*bloc_ : nullptr; }
  // The causes of a row's entry at the block's place (0 without a block):
  // the course's own for the subject's list, else the resource's.
  Cardinal CausesEntree(const EntreeFicheCours& e) const;
  // The pictures of a row's entry (a count, a shared room, the causes).
  std::vector<TIndicateurFicheCours> IndicateursEntree(const EntreeFicheCours& e, const DonneesFicheCours& fiche) const;
  Integer IndicateursMax() const { return indicateursMax_; }
  std::array<Integer, 7> Lignes() const { return lignes_; }
  Integer HauteurEntete() const { return H_; }
  // The resize grip drawn at the bottom (client coordinates).
  const TRect& ZonePoignee() const { return poignee_; }
  // A press on a free spot of the card (its background, a label, the
  // information panel, a picture, the lists' frame) moves the card.
  void PartagerDeplacementFenetre(TObject* sender, TMouseButton bouton, TShiftState shift, Integer x, Integer y);

  // A row's name or indicator cell edited (lists 1 to 7): the resource
  // pick list of its heading, when the rights, the working mode and the
  // course's weeks allow it.
  void EditerLigne(TOWKCustomList* liste, Integer row);
  // A row removed by the Delete key, or dragged out of its list and
  // released where the pointer is (LigneLachee).
  void SupprimerLigne(TObject* sender);
  // A row dragged out of its list and released at a screen point: nothing
  // in consultation mode; over the zoomed grid or the weekly planning (from
  // the courses, students or resource lists) that display shows the row's
  // resource; over the card nothing; elsewhere the resource leaves the
  // card's courses, as with the Delete key.
  void LigneLachee(TObject* sender, TPoint ecran);
  // The kind and resource of the row being dragged out of a resource list
  // (lists 2 to 7); false for the subject's list or a row without entry.
  bool RessourceDeLigneLachee(TObject* liste, Byte& genre, Cardinal& ressource);
  // Every removal is accepted; the subject's row or a resource hidden by
  // the list reduction is marked as not showable until the next selection.
  bool RequeteSuppression(TObject* sender, TListCoord cellule);
  bool LigneNonAffichable() const { return nonAffichable_; }
  // The rows selected in a resource list (lists 2 to 7): their resources
  // and entry positions kept (sorted), and how many of them hold each week
  // when the card holds one course; a selection in the subject's list, or
  // none, forgets them.
  void SelectionChangee(TObject* sender);
  const std::vector<Cardinal>& RessourcesSelectionnees() const { return ressourcesSelection_; }
  const std::vector<Integer>& PositionsSelectionnees() const { return positionsSelection_; }
  const std::array<Integer, 52>& CompteurSemaines() const { return compteurSemaines_; }
  // After a refill: the saved resources (else the saved positions) selected
  // again in their lists when still there (the first only on a card of
  // several courses), then the selection handled again.
  void RestaurerSelection();
  // The hint of a resource row's indicator column (lists 2 to 7; `liste`
  // counted from 0 as the lists ask): for a room, when sites are in use
  // and a course of the card has none, the room's site.
  std::string BulleLigne(Integer liste, Cardinal colonne, Cardinal ligne, std::string& nomColonne);
  // The inner list of a heading's rows (RF_Matiere to RF_Salles).
  TOWKCustomList* ListeDeRubrique(Byte rubrique) const;
  // The ghost of a dragged row: the entry's name; its colour by where the
  // pointer is.
  std::string TexteFantome(TObject* sender, Integer row) const;
  void CouleursFantome(TObject* sender, TColor& fond, TColor& forme) const;

  // The week column (shown while the card is enlarged): one week editor per
  // entry, the course's on the subject's row, laid over its cell when the
  // row is drawn (EcrFicheCoursSemaines.cpp). An edit is applied to the
  // card's courses (course row) or to the entry's resource in them.
  TQSSkinCustomDomaine* EditeurSemaines(Integer position) const;
  // The editor's entry position (0: none of the card's).
  Integer PositionEditeur(const TObject* editeur) const;
  void PreModificationSemaines(TObject* editeur);
  bool PostModificationSemaines(TObject* editeur);
  // The main window's resource row from the rows selected in list `n` (2
  // to 7; others leave it).
  void RemplirLigneRessource(Integer n);

 protected:
  void Resize() override;
  void Paint() override;
  void Activate() override;
  void MouseDown(TMouseButton bouton, TShiftState shift, Integer x, Integer y) override;
  // The grip and the bottom edge resize the card vertically, its top 3
  // pixels from the top.
  void WMNCHitTest(TMessage& m) override;
  void CreateParams(TCreateParams& params) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void DoHide() override;
  // Shown while its legend flag is set, the legend comes back beside it.
  void DoShow() override;

 private:
  void Disposer();
  // The header's pictures loaded and placed, the site's mark drawn when the
  // view shows it.
  void AfficherImagesEntete(const TEnteteFicheCours& e, const TVueFicheCours& vue);
  void PositionnerHaut();
  void DessinerNom(TOWKCustomList* liste, Integer row, const TRect& rect);
  void DessinerIndicateurs(TOWKCustomList* liste, Integer row, const TRect& rect);
  void DessinerEntete(TOWKCustomList* liste, const TRect& rect);
  void DessinerEnteteIndicateurs(TOWKCustomList* liste, const TRect& rect);
  void RetirerLigne(Integer liste);
  EntreeFicheCours* EntreeDeLigne(TOWKCustomList* liste, Integer row) const;
  void DessinerSemaines(TOWKCustomList* liste, Integer row, const TRect& rect);
  void DessinerDerniere(TOWKCustomList* liste, Integer row, const TRect& rect);
  void DetacherEditeurs(TOWKCustomList* liste, Integer row);
  std::vector<TQSSkinCustomDomaine*> editeurs_;  // by entry position; owned by the card
  std::array<Integer, 7> lignes_{};
  Integer H_ = 60, largeur_ = 0, hauteurMinimale_ = 0, largeurNom_ = 106;
  TBitmap* imagePoignee_ = nullptr;  // the skin's, not owned
  TRect poignee_;
  bool agrandie_ = false, legende_ = false;
  std::optional<TBlocDeplaceFiche> bloc_;
  Integer indicateursMax_ = 0;
  bool nonAffichable_ = false;
  Integer listeSupprimee_ = 0, ligneSupprimee_ = 0;
  std::vector<Cardinal> ressourcesSelection_;
  std::vector<Integer> positionsSelection_;
  std::array<Integer, 52> compteurSemaines_{};
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Makes a form's window topmost (without moving, sizing or activating it)
// unless there is no such window, it is already topmost or it is disabled;
// true when nothing was done.
bool RendreFenetreAuPremierPlan(HWND fenetre);

// The card, made on first use (nullptr before).
TFicheCours* FicheCoursFenetre();
// The legend window closed by its own box: the card's legend button comes
// up (nothing without a card).
void LegendeFicheCoursFermee();
bool FicheCoursVisible();
// Shows the card for the card data (the course card's) near an anchor (the
// card steps aside from it); with `masquerSiVide` an empty card hides the
// window instead.
void OuvrirFicheCoursPres(DonneesFicheCours* fiche, bool masquerSiVide, const TRect& ancre);
inline void OuvrirFicheCours(DonneesFicheCours* fiche, bool masquerSiVide) {
  OuvrirFicheCoursPres(fiche, masquerSiVide, TRect());
}
void MasquerFicheCours();
// The program lost the focus to another program: a card shown is hidden
// (its lists and legend as by its close button) and opening it shows
// nothing meanwhile; the program came back: the card hidden so is shown
// again when the card data still has courses, the window the user came back
// to keeping the focus. The card's installer gives them to the
// application's activation events.
void FicheCoursApplicationDesactivee();
void FicheCoursApplicationActivee();
// Whether the main window shows courses: the courses list (list type 8), or
// a display of the timetable grid, a resource's courses, the services or
// the plannings (by the current display's key).
bool AffichageMontreCours(Integer typeListe, const std::string& cleAffichage);
// The card shown again once a dialog that hid it is gone: only when it
// exists and is enabled, the main window shows courses and the card data
// has some.
void ReafficherFicheCours();
// The header and lists again; the card shown again when it was visible.
void ActualiserFicheCours(DonneesFicheCours* fiche);
// Frees the card (the end of the program, tests).
void LibererFicheCours();

// Fills the hooks through which the displays, the grids and the course
// commands open, hide and refresh the card.
void InstallerFicheCours();
void DesinstallerFicheCours();
