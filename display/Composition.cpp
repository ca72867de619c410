/*
 * Builds the content of one display: a panel holding a list frame, a splitter and a detail frame,
 * made from the classes the display carries. Afficher creates the controls, Composer makes and
 * fills the frames, Reorganiser computes the rectangles, and Vider ends and frees it all. The
 * splitter handlers change the list width kept in the display and in the user's settings. The free
 * functions work on the main work group's composition or on the list registered in InfosListes
 * under TypeListeCourante, which Composer fills and Vider resets. A request to go back to the list
 * that arrives during Afficher is only noted, and carried out at its end.
 */
#include "display/Composition.h"

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "database/Proprietes.h"
#include "display/InstallationAffichage.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

Q_RESOURCESTRING(SExceptionChangementAffichage, "Exception lors du changement de l'affichage");

THook<bool()> FicheModulesExisteHook;

namespace {

// Frees a control held by the composition and clears the variable.
template <class T>
void Liberer(T*& controle) {
  if (!controle) return;
  T* c = controle;
  // Cleared before Free, so code that runs during the destruction finds nullptr and not a
  // half-destroyed control.
  controle = nullptr;
  c->Free();
}

// A borderless, bevel-less panel taking its parent's colour.
TPanel* NouveauPanneau(TWinControl* parent) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  // No size yet: Reorganiser gives the real bounds.
  p->SetBounds(0, 0, 0, 0);
  p->SetParentColor(true);
  p->SetBorderStyle(bsNone);
  p->SetBevelInner(bvNone);
  p->SetBevelOuter(bvNone);
  return p;
}

// A frame of the class, owned by and placed in the panel, hidden.
TWinControl* NouvelleFiche(TClass classe, TPanel* panneau) {
  TQSCustomFrame* fiche = TQSCustomFrame::CreerDeClasse(classe, panneau);
  if (!fiche) return nullptr;
  // Hidden before it gets a parent, so it does not appear at its design position; Composer shows
  // it.
  fiche->Hide();
  fiche->SetParent(panneau);
  return fiche;
}

}  // namespace

TCompositionAffichage::~TCompositionAffichage() { Vider(); }

// Both casts give nullptr for a missing frame as well as for one that does not implement the
// interface, so callers need a single test.
IAffichageListe* TCompositionAffichage::InterfaceListe() const { return dynamic_cast<IAffichageListe*>(ficheListe_); }
IAffichageFiche* TCompositionAffichage::InterfaceFiche() const { return dynamic_cast<IAffichageFiche*>(ficheDetail_); }

// Expects an empty composition: panneau_ and separateur_ are overwritten without being freed, so
// Vider comes first when a display is already shown.
void TCompositionAffichage::Afficher(TObjetAffichage* affichage, TWinControl* parent) {
  // While this is set, DemanderRetourListe only records the request, since switching displays now
  // would disturb the one being built.
  occupee_ = true;
  try {
    panneau_ = NouveauPanneau(parent);
    // Tells later whether the panel still exists: the parent may free it without passing through
    // Vider.
    refPanneau_ = TComponentRef(panneau_);
    // Kept hidden until the frames are made and placed, so the construction is not seen.
    panneau_->Hide();
    separateur_ = NouveauPanneau(panneau_);
    separateur_->SetCursor(crHSplit);
    separateur_->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState e, Integer x, Integer y) {
      SeparateurMouseDown(s, b, e, x, y);
    };
    separateur_->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState e, Integer x, Integer y) {
      SeparateurMouseUp(s, b, e, x, y);
    };
    separateur_->OnMouseMove = [this](TObject* s, TShiftState e, Integer x, Integer y) {
      SeparateurMouseMove(s, e, x, y);
    };
    separateur_->OnMouseEnter = [this](TObject* s) { SeparateurMouseEnter(s); };
    separateur_->OnMouseLeave = [this](TObject* s) { SeparateurMouseLeave(s); };
    Composer(affichage);
    Reorganiser();
    panneau_->Show();
    panneau_->Repaint();
    DonnerClavierALaListe();
  } catch (const Exception& e) {
    // Reported, and the display change goes on with what was made.
    AfficherMessage(true, e.Message, LoadResString(SExceptionChangementAffichage), GMS_Alerte, BMS_Ok);
  }
  occupee_ = false;
  // Comes after occupee_ is cleared and after the catch, so a request noted before a failure is
  // still honoured.
  if (retourListeDemande_) ActiverListeDeLOnglet();
}

void TCompositionAffichage::Composer(TObjetAffichage* affichage) {
  // Drops a request left by the previous display; with false nothing is activated.
  DemanderRetourListe(false);
  affichage_ = affichage;
  auto* zv = dynamic_cast<TListeEtAffichageZV*>(affichage);
  if (!zv || !panneau_) return;
  if (zv->ClasseListe) {
    ficheListe_ = NouvelleFiche(zv->ClasseListe, panneau_);
    if (ficheListe_) ficheListe_->Show();
    if (IAffichageListe* liste = InterfaceListe()) {
      liste->MenuContextuel();
      // The frame set TypeListeCourante when it was made.
      if (TypeListeCourante < NombreTypesListe) InfosListes[TypeListeCourante].Liste = liste;
      // The order matters: the list is registered and initialised first, then its options are
      // reduced for consultation, and Actualiser comes last so that it fills the rows under the
      // final options.
      liste->Initialiser(false);
      TQSSkinListe* controle = liste->Liste();
      if (controle && controle->Liste() && EnConsultation()) {
        // Consultation: no creation row, no entry.
        TOWKStringList* l = controle->Liste();
        TOWKOptions options = l->OWKOptions();
        if (options.Contains(AvecCreation)) {
          // The creation row counts among the fixed rows, so it is taken off together with its
          // option: 2 fixed rows with AvecCreation become 1 without it. A list that lacks the
          // option keeps its count.
          l->SetFixedRows(l->FixedRows() - 1);
          options = options - TOWKOptions{AvecCreation};
        }
        l->SetOWKOptions(options - TOWKOptions{AvecModification});
      }
      liste->Actualiser(false);
    }
  }
  // Making or filling the list may have asked to return to the list display; the detail frame
  // would then be built for nothing.
  if (!retourListeDemande_ && zv->ClasseFiche) {
    ficheDetail_ = NouvelleFiche(zv->ClasseFiche, panneau_);
    if (IAffichageFiche* fiche = InterfaceFiche()) {
      fiche->InitialiserFiche();
      fiche->Actualiser(1);
    }
    if (ficheDetail_) ficheDetail_->Show();
  }
}

// The detail frame leads the layout: it states its width first and the list takes the rest.
// Without a detail frame nothing is placed. Can be called again at each resize.
void TCompositionAffichage::Reorganiser() {
  if (!refPanneau_) return;
  IAffichageFiche* fiche = InterfaceFiche();
  if (!fiche || !panneau_) return;
  // The display's panel fills its parent.
  if (const TWinControl* p = panneau_->Parent()) panneau_->SetBounds(0, 0, p->ClientWidth(), p->ClientHeight());
  const Integer w = panneau_->Width();
  const Integer h = panneau_->Height();
  const TypeTailleAffichage taille = TailleAffichagePour(w, h);
  TZoneAffichage zone = ZoneDisponible(w, h);
  // Changes zone and largeurFicheFixe_, which every later step reads, so it must run before the
  // list width is worked out.
  fiche->LargeurListe(taille, zone, largeurFicheFixe_);
  IAffichageListe* liste = InterfaceListe();
  // 0 means that the display has no kept width.
  Integer largeur = LargeurListeBornee();
  // Without a kept width the list is never narrower than it asks to be.
  if (largeur == 0 && liste) largeur = LargeurListeParDefaut(liste->LargeurParDefaut(taille), w, zone);
  TRect rectangle = RectangleListe(w, zone, largeurFicheFixe_, largeur);
  if (liste) liste->Positionner(taille, rectangle);
  // The list's right edge is the common reference: both the splitter and the detail rectangle
  // start from it.
  const Integer droite = rectangle.Right;
  separateur_->SetVisible(!largeurFicheFixe_);
  if (!largeurFicheFixe_) separateur_->SetBoundsRect(RectangleSeparateur(droite, zone));
  PasEcran = {taille.PasLargeur, taille.PasHauteur};
  ZoneAffichage = {w, h};
  IndexPasLargeur = taille.IndiceLargeur;
  TRect rectangleFiche = RectangleFiche(droite, w, zone, largeurFicheFixe_);
  fiche->Positionner(taille, zone, rectangleFiche);
}

// Can be called repeatedly, the destructor included, because each pointer is cleared once its
// control is gone.
void TCompositionAffichage::Vider() {
  if (panneau_ && !refPanneau_) {
    // Freed with its parent, frames and splitter included: nothing to end
    // or free, only references to forget.
    ficheListe_ = ficheDetail_ = nullptr;
    separateur_ = panneau_ = nullptr;
  }
  // Must precede the frees, as the frame ends its pending work while its controls still exist.
  if (IAffichageFiche* fiche = InterfaceFiche()) fiche->Terminer();
  // Every entry is reset, so none keeps pointing at the frame about to be freed;
  // RafraichirAffichageCourant calls through these entries without testing them.
  for (TypeInfosListe& infos : InfosListes) infos.Liste = ListeParDefaut();
  // The panel owns the frames and the splitter, so it goes last; freed first, it would take them
  // along and leave the other pointers dangling.
  Liberer(ficheListe_);
  Liberer(ficheDetail_);
  Liberer(separateur_);
  Liberer(panneau_);
  affichage_ = nullptr;
}

void TCompositionAffichage::DonnerClavierALaListe() {
  IAffichageListe* liste = InterfaceListe();
  TQSSkinListe* controle = liste ? liste->Liste() : nullptr;
  TCustomForm* fiche = panneau_ ? GetParentForm(panneau_) : nullptr;
  // Focus is given only in an active form where no control has it, so it is never taken from
  // another window or from a field in use.
  if (!controle || !controle->Liste() || !fiche || !fiche->Active() || fiche->ActiveControl()) return;
  if (controle->Liste()->CanFocus()) controle->Liste()->SetFocus();
}

void TCompositionAffichage::ActiverListeDeLOnglet() {
  ServicesHotesAffichage.ActiverAffichage(CleOngletCourant(), "LISTE", true, true);
}

// Outside Afficher the request is carried out at once; during it, Afficher does so at the end.
void TCompositionAffichage::DemanderRetourListe(bool valeur) {
  retourListeDemande_ = valeur;
  if (valeur && !occupee_) ActiverListeDeLOnglet();
}

// Fits the kept width to the present panel width and stores nothing. Answers 0 when there is no
// kept width, no panel or no TAffichage.
Integer TCompositionAffichage::LargeurListeBornee() const {
  auto* a = dynamic_cast<TAffichage*>(affichage_);
  if (!a || a->LargeurListeMemorisee == 0 || !panneau_) return 0;
  return LargeurListeAffichee(a->LargeurListeMemorisee, panneau_->Width());
}

// Keeps the bounded width in the display, copies it to the user's settings and marks them as
// modified. The frames do not move here; Reorganiser places them.
void TCompositionAffichage::ModifierLargeurListe(Integer x) {
  auto* a = dynamic_cast<TAffichage*>(affichage_);
  if (!a || !panneau_) return;
  a->LargeurListeMemorisee = BornerLargeurListe(x, panneau_->Width());
  MemoriserLargeurListe(*a);
  ParametresUtilisateur()->MarquerModifie(true);
}

void TCompositionAffichage::ColorerSeparateur(bool actif) {
  if (!separateur_) return;
  if (!actif) {
    separateur_->SetParentColor(true);
    return;
  }
  // The parent's colour must be given up first, then the splitter's own is set: the skin's, or
  // clBtnShadow without a skin.
  separateur_->SetParentColor(false);
  TQSbsSkinData* donnees = DonneesSkin(0);
  separateur_->SetColor(donnees ? donnees->SkinJeuxCouleurs().Couleurs[2] : clBtnShadow);
}

void TCompositionAffichage::SeparateurMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {
  if (largeurFicheFixe_ || !separateur_) return;
  deplacementSeparateur_ = true;
  ColorerSeparateur(true);
  separateur_->BringToFront();
}

// Only the splitter follows the pointer; the frames are laid out again on release. x is relative
// to the splitter, so with Left at 300 and x at 4 the width asked for is 304.
void TCompositionAffichage::SeparateurMouseMove(TObject*, TShiftState, Integer x, Integer) {
  if (largeurFicheFixe_ || !deplacementSeparateur_ || !separateur_) return;
  // The pointer in the panel's coordinates.
  ModifierLargeurListe(separateur_->Left() + x);
  // Read back rather than taken from x, so the splitter stops at the limits.
  separateur_->SetLeft(LargeurListeBornee());
}

void TCompositionAffichage::SeparateurMouseUp(TObject*, TMouseButton, TShiftState, Integer, Integer) {
  if (largeurFicheFixe_) return;
  Reorganiser();
  deplacementSeparateur_ = false;
  ColorerSeparateur(false);
}

void TCompositionAffichage::SeparateurMouseEnter(TObject*) { ColorerSeparateur(true); }
void TCompositionAffichage::SeparateurMouseLeave(TObject*) { ColorerSeparateur(false); }

void TCompositionAffichage::ActualiserFiche(Byte mode) {
  if (IAffichageFiche* fiche = InterfaceFiche()) fiche->Actualiser(mode);
}

void TCompositionAffichage::ActualiserListe(bool valeur) {
  if (IAffichageListe* liste = InterfaceListe()) liste->Actualiser(valeur);
}

// --- the main work group -------------------------------------------------------------------

TGroupeDeTravailClientGraphiqueZV::TGroupeDeTravailClientGraphiqueZV(const std::string& cle)
    : TGroupeDeTravailZV(cle), composition_(new TCompositionAffichage()) {}

// Runs before the base destructor clears the picture cache, so frames that show cached pictures
// are gone by then.
TGroupeDeTravailClientGraphiqueZV::~TGroupeDeTravailClientGraphiqueZV() {
  delete composition_;
  composition_ = nullptr;
}

// Gives nullptr when there is no main work group or it is of another class; callers must test it.
TCompositionAffichage* CompositionPrincipale() {
  auto* groupe = dynamic_cast<TGroupeDeTravailClientGraphiqueZV*>(GroupeDeTravailPrincipal());
  return groupe ? groupe->Composition() : nullptr;
}

// --- module routines ----------------------------------------------------------------------------

void RafraichirAffichageCourant(bool liste, bool conserver, bool argumentListe, Byte modeFiche) {
  InterrompreSaisieEnPlace(false);
  // Type 0 means no current list: the call then falls through to the detail frame, even when the
  // list was asked for.
  if (liste && TypeListeCourante != 0 && TypeListeCourante < NombreTypesListe) {
    // The flag goes back to what it was, also when the refresh fails.
    struct TRestaurer {
      bool ancien = ConserverSelectionListe;
      ~TRestaurer() { ConserverSelectionListe = ancien; }
    } restaurer;
    ConserverSelectionListe = conserver;
    InfosListes[TypeListeCourante].Liste->Actualiser(argumentListe);
    return;
  }
  if (TCompositionAffichage* c = CompositionPrincipale()) c->ActualiserFiche(modeFiche);
}

void InstallerReorganisationAffichage() {
  ReorganiserAffichageHook = ReorganiserAffichageCourant;
  // The visibility recomputed: the selection of the list shown becomes its
  // memorised one, which the refresh applies again (rows that became hidden
  // drop out of it).
  ServicesListesVisibilite.DebutMiseAJour = [](Integer type, const TypeTableIndices& selection) {
    if (type <= 0 || type >= NombreTypesListe) return;
    // Emptied before the copy, so the selection passed in must not be this same table. An empty
    // selection leaves the memorised one empty.
    TypeTableIndices& memorisee = InfosListes[std::size_t(type)].SelectionAffichee;
    TableIndVider(memorisee);
    for (Cardinal n = 0; n < selection.NombreElements; ++n) TableIndInsererTrie(selection.Elements[n], memorisee);
  };
  ServicesListesVisibilite.Rafraichir = [](Integer type) {
    if (type > 0 && type == Integer(TypeListeCourante)) RafraichirAffichageCourant(true, false, true, 0);
  };
}

void ReorganiserAffichageCourant() {
  InterrompreSaisieEnPlace(false);
  if (TCompositionAffichage* c = CompositionPrincipale()) c->Reorganiser();
}

// The key is compared without regard to case. MODULESCURSUS gives 6 or 5 depending on the hook,
// and an unknown key gives 1, like PROFESSEURS.
Byte GenreOngletCourant() {
  const std::string cle = UpperCase(CleOngletCourant());
  if (cle == "MATIERES") return 0;
  if (cle == "PROFESSEURS") return 1;
  if (cle == "CLASSES") return 2;
  if (cle == "ETUDIANTS") return 3;
  if (cle == "SALLES") return 4;
  if (cle == "MODULESCURSUS") return FicheModulesExisteHook() ? 6 : 5;
  return 1;
}

TQSFlatBoutonImage* AjouterBoutonReductionListe(TQSSkinListe* liste) {
  if (!liste) return nullptr;
  TQSFlatBoutonImage* bouton = liste->AjouterBouton(false, 0);
  bouton->ChargerImage("OeilPourScroll");
  bouton->SetShowHint(true);
  bouton->SetHint(TraduireCle("SupConstReductionContenuListesActive"));
  return bouton;
}

// The caller's variable is cleared even without a list, so a second call does nothing.
void RetirerBoutonReductionListe(TQSSkinListe* liste, TQSFlatBoutonImage*& bouton) {
  if (!bouton) return;
  if (liste) liste->RetirerBouton(false, bouton);
  bouton = nullptr;
}

// --- list widths in the user's settings -------------------------------------------------------------

namespace {

// A display outside any tab gives an empty label.
std::string LibelleOnglet(const TAffichage& affichage) {
  return affichage.Onglet() ? affichage.Onglet()->Libelle() : std::string();
}

}  // namespace

// Widths are filed under the pair of tab and display labels. With both empty, all unnamed displays
// would share one entry, so nothing is written; one label is enough.
void MemoriserLargeurListe(const TAffichage& affichage) {
  if (affichage.Libelle().empty() && LibelleOnglet(affichage).empty()) return;
  ParametresUtilisateur()->EcrireLargeurListe(LibelleOnglet(affichage), affichage.Libelle(),
                                              affichage.LargeurListeMemorisee);
}

// Skips the same unnamed displays as MemoriserLargeurListe, leaving their width as it is; the
// others take the value from the settings, where 0 makes Reorganiser use the default width.
void RestaurerLargeursListes(TGroupeDeTravail& groupe) {
  const TParametresUtilisateur& parametres = *ParametresUtilisateur();
  for (Integer i = 0; i < groupe.Onglets()->Nombre(); ++i) {
    TOnglet* onglet = groupe.Onglets()->Onglet(i);
    for (Integer j = 0; j < onglet->Affichages()->Nombre(); ++j) {
      TAffichage* a = onglet->Affichages()->Affichage(j);
      if (a->Libelle().empty() && onglet->Libelle().empty()) continue;
      a->LargeurListeMemorisee = parametres.LargeurListe(onglet->Libelle(), a->Libelle());
    }
  }
}
