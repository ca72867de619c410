// The display composition: shows a display of the main window as its list
// frame on the left, a splitter the user drags, and its detail frame on the
// right, inside a borderless panel that fills the main window's display
// panel. Frames are made from the classes the display carries
// (TListeEtAffichageZV) and driven through IAffichageListe and
// IAffichageFiche; the composition owns and frees them. The width the user
// gives the list is kept by the display (LargeurListeMemorisee) and saved in
// the user's settings under the tab's caption followed by the display's.
//
//   composition->Vider();
//   composition->Afficher(affichage, panneauAffichage);   // made, laid out, shown
//   RafraichirAffichageCourant(true, true, false, 0);      // after a data change
//
// The composition (owned by the main work group
// TGroupeDeTravailClientGraphiqueZV) makes a display's frames from the classes
// it carries with TQSCustomFrame::CreerDeClasse and reaches them through
// IAffichageListe and IAffichageFiche by dynamic_cast; it owns and frees them.
// The detail frames' one-time set-up is IAffichageFiche::InitialiserFiche (the
// frames' own Initialiser ends their construction). Its layout arithmetic is
// pure (viewmodel/lists/DispositionAffichage.h). A list width the user drags is kept by
// the display and written to the user's display properties
// (ParametresUtilisateur()->Proprietes(), under "LargeursListes.<tab
// caption><display caption>"); RestaurerLargeursListes reads them back for a
// work group.
#pragma once

#include <string>

#include "display/AffichageZV.h"
#include "platform/Hook.h"
#include "platform/qt/Controls.h"
#include "ui/skin/EcrTaill.h"
#include "viewmodel/lists/DispositionAffichage.h"

class TPanel;
class TQSFlatBoutonImage;
class TQSSkinListe;

class TCompositionAffichage : public TObject {
  Q_CLASS(TCompositionAffichage, TObject)
 public:
  TCompositionAffichage() = default;
  ~TCompositionAffichage() override;
  TCompositionAffichage(const TCompositionAffichage&) = delete;
  TCompositionAffichage& operator=(const TCompositionAffichage&) = delete;

  // Makes the panel and the splitter in `parent`, composes the display and
  // lays it out. An exception on the way is shown as a message and what was
  // made stays; a return to the list asked meanwhile then activates the
  // tab's "LISTE" display.
  void Afficher(TObjetAffichage* affichage, TWinControl* parent);
  // Ends the detail frame, puts the default list back for every list type,
  // frees the frames, the splitter and the panel.
  void Vider();
  // Lays the frames out in the parent's client area (nothing without a
  // detail frame), and publishes the size steps.
  void Reorganiser();
  // Makes the display's frames inside the panel and starts them.
  void Composer(TObjetAffichage* affichage);
  // Asks for the tab's "LISTE" display: at once outside a display change,
  // else once it is over (and the detail frame is not made).
  void DemanderRetourListe(bool valeur);
  // The display's kept list width as the panel shows it
  // (LargeurListeAffichee: within 20 .. W - 20, the detail frame left
  // readable); 0 when none is kept.
  Integer LargeurListeBornee() const;
  // Keeps x (within 20 .. W - 20) as the display's list width and marks the
  // user's settings modified.
  void ModifierLargeurListe(Integer x);

  // The splitter's mouse handlers (x, y in the splitter's coordinates).
  void SeparateurMouseDown(TObject* sender, TMouseButton bouton, TShiftState etat, Integer x, Integer y);
  void SeparateurMouseUp(TObject* sender, TMouseButton bouton, TShiftState etat, Integer x, Integer y);
  void SeparateurMouseMove(TObject* sender, TShiftState etat, Integer x, Integer y);
  void SeparateurMouseEnter(TObject* sender);
  void SeparateurMouseLeave(TObject* sender);

  TWinControl* FicheAffichage() const { return ficheDetail_; }
  TWinControl* FicheListe() const { return ficheListe_; }
  // The refreshes the application offers the other subsystems.
  void ActualiserFiche(Byte mode);
  void ActualiserListe(bool valeur);

  bool Occupee() const { return occupee_; }
  bool RetourListeDemande() const { return retourListeDemande_; }
  bool DeplacementSeparateur() const { return deplacementSeparateur_; }
  bool LargeurFicheFixe() const { return largeurFicheFixe_; }
  TObjetAffichage* Affichage() const { return affichage_; }
  TPanel* Panneau() const { return panneau_; }
  TPanel* Separateur() const { return separateur_; }

 private:
  void ActiverListeDeLOnglet();
  // The list shown takes the keys when nothing of its active window holds
  // them (the focus went with the frames the change freed).
  void DonnerClavierALaListe();
  void ColorerSeparateur(bool actif);
  IAffichageListe* InterfaceListe() const;
  IAffichageFiche* InterfaceFiche() const;

  bool occupee_ = false;
  bool retourListeDemande_ = false;
  bool deplacementSeparateur_ = false;
  bool largeurFicheFixe_ = false;
  TObjetAffichage* affichage_ = nullptr;
  TWinControl* ficheListe_ = nullptr;
  TWinControl* ficheDetail_ = nullptr;
  TPanel* panneau_ = nullptr;
  TPanel* separateur_ = nullptr;
  // Tells whether the panel still lives: the main window may free its
  // display panel, and with it the composition's panel and frames, first.
  TComponentRef refPanneau_;
};

// The main work group of the graphic client ("PRINCIPAL"), owner of the
// main window's composition.
class TGroupeDeTravailClientGraphiqueZV : public TGroupeDeTravailZV {
  Q_CLASS(TGroupeDeTravailClientGraphiqueZV, TGroupeDeTravailZV)
 public:
  explicit TGroupeDeTravailClientGraphiqueZV(const std::string& cle = {});
  ~TGroupeDeTravailClientGraphiqueZV() override;
  TCompositionAffichage* Composition() const { return composition_; }

 private:
  TCompositionAffichage* composition_ = nullptr;
};

// The display's kept list width, written to the user's settings (their
// display properties) under its tab's caption followed by its own, and read
// back for every display of a work group (0 when none was kept).
void MemoriserLargeurListe(const TAffichage& affichage);
void RestaurerLargeursListes(TGroupeDeTravail& groupe);

// The composition of the main work group (nullptr when the group given to
// SetGroupeDeTravailPrincipal has none).
TCompositionAffichage* CompositionPrincipale();

// The refresh nearly every change ends with: with `liste` set and a list
// shown, that list rebuilds itself (keeping its selection when
// `conserver`); otherwise the detail frame refreshes in `modeFiche`. An
// in-place entry under way ends first.
void RafraichirAffichageCourant(bool liste, bool conserver, bool argumentListe, Byte modeFiche);
// Ends the in-place entry under way and lays the main composition out again
// (what ui/skin's ReorganiserAffichage runs once InstallerAffichage filled it).
void ReorganiserAffichageCourant();
// The kind of the main work group's current tab: "MATIERES" 0, "PROFESSEURS"
// 1, "CLASSES" 2, "ETUDIANTS" 3, "SALLES" 4, "MODULESCURSUS" 6 while the
// module detail frame exists (else 5), any other 1.
Byte GenreOngletCourant();
// Whether the module detail frame of the modules and curricula tab exists
// (set by that frame). Default: no.
extern THook<bool()> FicheModulesExisteHook;

// The eye button of a list's horizontal scroll bar (the list's content is
// reduced): added at its first place with its picture and hint; removed
// when the variable holds one.
TQSFlatBoutonImage* AjouterBoutonReductionListe(TQSSkinListe* liste);
void RetirerBoutonReductionListe(TQSSkinListe* liste, TQSFlatBoutonImage*& bouton);
