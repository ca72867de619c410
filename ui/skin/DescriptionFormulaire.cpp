/*
 * Turns tables of form lines into live controls and later copies view states onto them. Construire
 * finds a line's parent among the controls already filed, calls the creation function of the
 * line's kind, then aligns the control, writes its caption and runs the kind's last step. Except
 * for a part, the creation functions go through Nommer, which fills the name and binding maps that
 * Controle, Lier and Appliquer read. A parent's line must therefore come before its children's,
 * and SurCase and the parts must be set before the walk.
 */
#include "ui/skin/DescriptionFormulaire.h"

#include <stdexcept>
#include <utility>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

namespace {

// The height of a line whose kind has a standard one.
Integer Hauteur(const TDescriptionControle& d, Integer standard) { return d.H ? d.H : standard; }

// Put in `parent` and named, placed at the line's bounds only when the line
// gives a width or a height (an aligned one given neither keeps its own
// bounds).
template <class T>
TControl* PlaceSiLargeur(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent, T* c) {
  c->SetParent(parent);
  if (d.L > 0 || d.H > 0) c->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, c);
  return c;
}

TControl* CreerPanneau(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = new TPanel(f.ProprietaireDe(parent));
  p->SetParent(parent);
  if (d.L > 0 || d.H > 0) p->SetBounds(d.X, d.Y, d.L, d.H);
  p->SetCaption("");
  f.Nommer(d.Nom, p);
  if (d.Option & 1) p->SetBevelOuter(bvNone);
  if (d.Option & 2) p->SetParentColor(true);
  return p;
}

// A label is sized to its caption: placed before it is written, at its
// bounds (16 high without a height) when the line gives a width, else at
// its place only. Kept L wide (Option 2) or at its bounds (Option 4), it is
// placed after its caption.
TControl* CreerLibelle(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* l = new TLabel(f.ProprietaireDe(parent));
  l->SetParent(parent);
  if (d.Option & 1) l->SetTransparent(true);
  // 6 is bits 2 and 4: either one leaves the size to PlacerLibelle, which runs once the caption is
  // written, so only the place is set here.
  if (d.L > 0 && !(d.Option & 6)) {
    l->SetBounds(d.X, d.Y, d.L, Hauteur(d, 16));
  } else {
    l->SetLeft(d.X);
    l->SetTop(d.Y);
  }
  f.Nommer(d.Nom, l);
  return l;
}
// The kind's ApresLegende step. Bit 2 is tested first, so Option 6 takes the width path and the
// line's height is not used. AutoSize goes off before the width is set, or the label could fit
// itself to its caption again.
void PlacerLibelle(TControl* c, const TDescriptionControle& d) {
  if (d.Option & 2) {
    c->SetAutoSize(false);
    c->SetWidth(d.L);
  } else if (d.Option & 4) {
    c->SetBounds(d.X, d.Y, d.L, d.H);
  }
}

TControl* CreerCase(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = PlacerControle<TQSSkinCheckBox>(f, d, parent, Hauteur(d, 20));
  // Called once the box is filed, so the callback can already find it by name. A line bound to no
  // view member passes an empty binding, whose Dans gives nullptr.
  if (f.SurCase) f.SurCase(c, d.Nom.Lien);
  return c;
}

TControl* CreerRadio(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* r = new TQSSkinRadioButton(f.ProprietaireDe(parent));
  r->SetParent(parent);
  r->SetBounds(d.X, d.Y, d.L, Hauteur(d, 20));
  r->GroupeIndex = d.Option;
  f.Nommer(d.Nom, r);
  return r;
}

template <class T>
TControl* CreerSaisie(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* e = new T(f.ProprietaireDe(parent));
  e->SetMaxLength(d.Option);
  e->SetParent(parent);
  e->SetBounds(d.X, d.Y, d.L, Hauteur(d, 20));
  f.Nommer(d.Nom, e);
  return e;
}

TControl* CreerCombo(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TQSbsSkinComboBox>(f, d, parent, Hauteur(d, 20));
}

TControl* CreerBouton(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  b->SetParent(parent);
  if (d.Option & 1) b->SetCharteGraphique(false);
  b->SetBounds(d.X, d.Y, d.L, Hauteur(d, 25));
  f.Nommer(d.Nom, b);
  return b;
}

// The line's bounds are not used. The sheet is attached only when the parent is a page control;
// with another parent, or none, it is named and filed but left for the code to attach.
TControl* CreerOnglet(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* t = new TQSbsSkinTabSheet(f.ProprietaireDe(parent));
  if (auto* pages = dynamic_cast<TQSbsSkinPageControl*>(parent)) t->SetPageControl(pages);
  f.Nommer(d.Nom, t);
  return t;
}

TControl* CreerDefilement(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* defilement = new TQSbsSkinScrollBox(f.ProprietaireDe(parent));
  defilement->BorderStyle = bsNone;
  defilement->SetParent(parent);
  defilement->SetAlign(alClient);
  if (d.L > 0 || d.H > 0) defilement->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, defilement);
  return defilement;
}

TControl* CreerArbre(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* arbre = new TQSSkinTreeControl(parent);
  if (d.Option) arbre->SetAvecGlisserDeplacer(true);
  return PlaceSiLargeur(f, d, parent, arbre);
}

// The control must have been registered by DefinirPartie, or map::at throws std::out_of_range.
// Nommer is not called, so a later line can take the part as its Parent only if the code has filed
// it by Nommer.
TControl* CreerPartie(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  TControl* partie = f.Partie(d.Nom.Texte);
  partie->SetParent(parent);
  return partie;
}

// The kinds placed only when the line gives a size; owned by the form or,
// for the controls that belong to their parent, the parent.
template <class T, bool DuParent = false>
TControl* CreerSiLargeur(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  TComponent* proprietaire = DuParent ? static_cast<TComponent*>(parent) : f.ProprietaireDe(parent);
  return PlaceSiLargeur(f, d, parent, new T(proprietaire));
}

// Made owned by the form, put in `parent`, placed at the line's bounds and
// named: the kinds without more to them.
template <class T>
TControl* CreerPlace(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<T>(f, d, parent);
}

// The form itself, at the line's bounds; filed under the line's name, when
// it gives one, without taking it.
TControl* CreerFiche(TControlesNommes& f, const TDescriptionControle& d, TWinControl*) {
  auto* c = dynamic_cast<TControl*>(f.Proprietaire());
  if (!c) throw std::logic_error("form line: the owner is not a control");
  c->SetBounds(d.X, d.Y, d.L, d.H);
  // Rebuilding the name from its text alone also drops the line's view and member bindings. A null
  // text makes Nommer return at once.
  f.Nommer(SansNom(d.Nom.Texte), c);
  return c;
}

}  // namespace

namespace genrescontroles {
// These objects hold only function addresses and flags, so they are initialised before any dynamic
// initialiser runs and static tables in other units can point to them.
const TGenreControle Groupe{&CreerPlace<TQSSkinGroupBox>, nullptr, true};
const TGenreControle GroupeSansBlancs{&CreerPlace<TQSSkinGroupBox>};
const TGenreControle Panneau{&CreerPanneau};
const TGenreControle PanneauArrondi{&CreerSiLargeur<TQSPanelArrondi>};
const TGenreControle PanneauArrondiSkin{&CreerSiLargeur<TQSSkinPanelArrondi>};
const TGenreControle PanneauSkin{&CreerSiLargeur<TQSSkinPanel>};
const TGenreControle PanneauTitre{&CreerSiLargeur<TQSPanelTitre>};
const TGenreControle PanneauTitreSkin{&CreerSiLargeur<TQSSkinPanelTitre>};
const TGenreControle Libelle{&CreerLibelle, &PlacerLibelle};
const TGenreControle Case{&CreerCase};
const TGenreControle Radio{&CreerRadio};
const TGenreControle Combo{&CreerCombo};
const TGenreControle Saisie{&CreerSaisie<TEdit>};
const TGenreControle SaisieSkin{&CreerSaisie<TQSbsSkinEdit>};
const TGenreControle SaisieMotDePasse{&CreerSaisie<TQSbsSkinPasswordEdit>};
const TGenreControle Memo{&CreerSiLargeur<TQSSkinMemo>};
const TGenreControle Bouton{&CreerBouton};
const TGenreControle BoutonImage{&CreerSiLargeur<TQSFlatBoutonImage>};
const TGenreControle Liste{&CreerSiLargeur<TQSSkinListe>};
const TGenreControle Pages{&CreerSiLargeur<TQSbsSkinPageControl>};
const TGenreControle Onglet{&CreerOnglet};
const TGenreControle BandeOnglets{&CreerSiLargeur<TQSbsSkinTabControl>};
const TGenreControle OngletsEtAffichages{&CreerSiLargeur<TQSControleOngletsEtAffichages>};
const TGenreControle Defilement{&CreerDefilement};
const TGenreControle Arbre{&CreerArbre};
const TGenreControle Image{&CreerSiLargeur<TImage>};
const TGenreControle Dessin{&CreerSiLargeur<TPaintBox>};
const TGenreControle Domaine{&CreerSiLargeur<TQSSkinCustomDomaine, true>};
const TGenreControle Partie{&CreerPartie};
const TGenreControle Fiche{&CreerFiche};
}  // namespace genrescontroles

// A line without a name is not filed, and neither its view binding nor its member is looked at.
// When a name is filed twice, controles_ keeps the later control.
void TControlesNommes::Nommer(const TNomControle& nom, TControl* c) {
  if (!nom.Texte) return;
  controles_[nom.Texte] = c;
  if (nom.Lien) liaisons_[nom.Texte] = {c, nom.Lien};
  if (nom.Membre && !nom.Membre.Remplir(proprietaire_, c))
    throw std::logic_error(std::string("form line ") + nom.Texte +
                           ": the form or the control is not of its member's type");
  if (nom.Donne) c->SetName(nom.Texte);
}

void TControlesNommes::RefuserType(const std::string& nom) {
  throw std::logic_error("form: the control named " + nom + " is not of the type asked");
}

TComponent* TControlesNommes::ProprietaireDe(TWinControl* parent) const {
  return propriete_ == TPropriete::Parent && parent ? parent : proprietaire_;
}

// Filed controls are looked up before omitted names because two lines may share a name under
// different conditions: with Si 1 and Si 2 and conditions 1, the name is in both collections and
// the built control must win.
TControl* TControlesNommes::Controle(const std::string& nom) const {
  const auto it = controles_.find(nom);
  if (it != controles_.end()) return it->second;
  if (omis_.count(nom)) return nullptr;
  throw std::logic_error("form: no control named " + nom);
}

void TControlesNommes::Construire(std::span<const TDescriptionControle> table, Cardinal conditions) {
  for (const TDescriptionControle& d : table) {
    // Si 6 with conditions 4 gives 6 & 4 = 4, so the line is built; with conditions 1 it gives 0
    // and the line is skipped.
    if (d.Si && !(d.Si & conditions)) {
      if (d.Nom.Texte) omis_.insert(d.Nom.Texte);
      continue;
    }
    // Stays null for kSansParent, for a named control that is not a TWinControl and for a parent
    // the conditions left out; the line is still built then.
    TWinControl* parent = nullptr;
    if (!d.Parent)
      parent = dynamic_cast<TWinControl*>(proprietaire_);
    else if (std::string(d.Parent) != kSansParent)
      parent = dynamic_cast<TWinControl*>(Controle(d.Parent));
    TControl* c = d.Genre->Creer(*this, d, parent);
    if (d.Aligne != alNone) {
      // After the controls of its side (an aligned control keeps its place
      // by its position).
      if (d.Aligne == alTop) c->SetTop(1000000);
      // Among bottom-aligned controls at 400 and 450, one at -1000000 sorts above both. The
      // position has to be set before SetAlign, which lays the side out by it.
      if (d.Aligne == alBottom) c->SetTop(-1000000);
      c->SetAlign(d.Aligne);
    }
    if (d.Legende || d.Texte) {
      std::string texte;
      if (d.Legende) {
        texte = TraduireCle(d.Legende);
        // The blanks surround the translated key only: Texte is appended after the second blank,
        // and a group with Texte alone gets none.
        if (d.Genre->LegendeEntreBlancs) texte = " " + texte + " ";
      }
      c->SetText(texte + (d.Texte ? d.Texte : ""));
    }
    if (d.Genre->ApresLegende) d.Genre->ApresLegende(c, d);
  }
}

namespace {

// Detaches an event for its lifetime.
class TSansClic {
 public:
  // Moves the handler out and leaves the event empty; the destructor puts it back, also when an
  // exception passes. A handler assigned meanwhile is overwritten, and the control must outlive
  // the guard, which keeps a reference to its event.
  explicit TSansClic(TNotifyEvent& e) : evenement_(e), garde_(std::exchange(e, TNotifyEvent())) {}
  ~TSansClic() { evenement_ = std::move(garde_); }
  TSansClic(const TSansClic&) = delete;
  TSansClic& operator=(const TSansClic&) = delete;

 private:
  TNotifyEvent& evenement_;
  TNotifyEvent garde_;
};

}  // namespace

void TControlesNommes::AppliquerEtat(TControl* c, const TEtatControle& etat) {
  c->SetVisible(etat.Visible);
  c->SetEnabled(etat.Actif);
  if (auto* k = dynamic_cast<TQSCustomCheckBox*>(c)) {
    if (k->Checked() != etat.Coche) {
      TSansClic garde(k->OnClick);
      k->SetCheckedSansNotification(etat.Coche);
    }
  } else if (auto* r = dynamic_cast<TQSCustomRadioButton*>(c)) {
    if (r->Checked() != etat.Coche) {
      // A radio button that becomes ticked unticks the others of its
      // group, whose handlers do not run either.
      TSansClic garde(r->OnClick);
      r->SetChecked(etat.Coche);
    }
  }
  // An empty caption means none was given: the control keeps its text, so a state cannot blank a
  // caption.
  if (!etat.Legende.empty()) c->SetText(etat.Legende);
}

void AppliquerElementsCombo(TQSbsSkinComboBox* combo, const std::vector<std::string>& elements, Integer index) {
  TStrings* items = combo->Items();
  // The counts are compared first so that the loop can index elements by the item count. Order
  // matters: A, B against B, A is rebuilt.
  bool memes = items->Count() == Integer(elements.size());
  for (Integer i = 0; memes && i < items->Count(); ++i) memes = items->Strings(i) == elements[std::size_t(i)];
  if (!memes) {
    items->Clear();
    for (const std::string& s : elements) items->Add(s);
  }
  // Comes after the items because the index refers to the new list, and runs even when the list
  // was left alone.
  combo->SetItemIndex(index);
}
