// A form described as data: a table with one line per control (its kind,
// name, parent, bounds, caption, options), in the order they are built,
// which is the order of each parent's children and of its tab stops.
// TControlesNommes::Construire walks it and files each control under its
// name; what cannot be data (the handlers but the check boxes', what follows
// from the data) is code after it. Any screen builds its form this way.
//
// A line that shows a member of the screen's view (a struct of
// TEtatControle, viewmodel/common/EtatControle.h) is bound to it with
// Q_LIE(TVue, Membre): the control takes the member's name, a misspelt member
// stops the build, and Appliquer copies onto the bound controls the states
// the rules wrote.
//
//   const TDescriptionControle kTitre[] = {
//       {kGroupe, Q_MEMBRE(TFiche, GroupBoxTitre), nullptr, 4, 4, 500, 44, "EcrImpressionEmploiTitre"},
//       {kCase, Q_LIE(TVueEmploi, CheckBoxTitreDate), "GroupBoxTitre", 10, 18, 200, 0, "SupConstDate1"}};
//   TControlesNommes controles_{this};
//   controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
//     TEtatControle* k = lien.Dans(Vue);
//     c->OnClick = [this, c, k](TObject*) { CliquerCase(Vue, *k, c->Checked()); Appliquer(); };
//   };
//   controles_.Construire(kTitre);
//   controles_.Appliquer(Vue);
//
// The kinds are values (TGenreControle): the skinned ones of ui/skin below,
// the plain ones in ui/skin/GenresSimples.h; a higher layer defines only
// its own screens' (print/grids/ControlesFichesImpressionGrille.h: the
// option frames, the layout preview) with a function that builds a line of
// that kind, and its tables use them as these.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Types.h"
#include "platform/qt/Controls.h"
#include "viewmodel/common/EtatControle.h"

class TQSbsSkinComboBox;
class TQSSkinCheckBox;
class TControlesNommes;
struct TDescriptionControle;

// ---- The binding of a line to a member of a view ----

namespace descriptionformulaire {
// One address per view type and per member, the identities a binding keeps.
template <class TVue>
inline constexpr char kTypeVue = 0;
template <class TVue, auto Membre>
inline constexpr TEtatControle TVue::* kMembre = Membre;
}  // namespace descriptionformulaire

// A member of a view type, or nothing.
struct TLienVue {
  const void* Vue = nullptr;
  const void* Membre = nullptr;

  explicit operator bool() const { return Membre != nullptr; }
  // The member in `vue`; nullptr when unbound or bound to another view type.
  template <class TVue>
  auto Dans(TVue& vue) const -> std::conditional_t<std::is_const_v<TVue>, const TEtatControle*, TEtatControle*> {
    using TVueSeule = std::remove_const_t<TVue>;
    if (!Membre || Vue != &descriptionformulaire::kTypeVue<TVueSeule>) return nullptr;
    return &(vue.*(*static_cast<TEtatControle TVueSeule::* const*>(Membre)));
  }
};
template <class TVue, auto Membre>
constexpr TLienVue LienVue() {
  return {&descriptionformulaire::kTypeVue<TVue>, &descriptionformulaire::kMembre<TVue, Membre>};
}

// ---- The binding of a line to a member of the form ----

// A member of a form type that holds a control, or nothing: the walk stores
// there the control the line builds.
struct TLienMembre {
  // Stores `c` in the member of the form: `proprietaire`, the walk's owner,
  // or the first of its owners of the member's form type (a walk owned by
  // one of the form's panels). False when none is of that type or `c` is not
  // of the member's control type.
  bool (*Remplir)(TComponent* proprietaire, TControl* c) = nullptr;

  explicit operator bool() const { return Remplir != nullptr; }
};
namespace descriptionformulaire {
template <class TFiche, auto Membre>
bool Remplir(TComponent* proprietaire, TControl* c) {
  using TControleMembre = std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TFiche&>().*Membre)>>;
  auto* controle = dynamic_cast<TControleMembre*>(c);
  if (!controle) return false;
  for (TComponent* p = proprietaire; p; p = p->Owner()) {
    if (auto* f = dynamic_cast<TFiche*>(p)) {
      f->*Membre = controle;
      return true;
    }
  }
  return false;
}
}  // namespace descriptionformulaire
template <class TFiche, auto Membre>
constexpr TLienMembre LienMembre() {
  return {&descriptionformulaire::Remplir<TFiche, Membre>};
}

// A line's name: the control takes it (unless SansNom) and is filed under
// it; through Q_MEMBRE it is stored in the form's member of that name, and
// through Q_LIE bound to the member of the view it shows.
struct TNomControle {
  const char* Texte = nullptr;
  TLienVue Lien{};
  TLienMembre Membre{};
  bool Donne = true;  // the control takes the name
  constexpr TNomControle() = default;
  constexpr TNomControle(const char* texte) : Texte(texte) {}  // NOLINT: a line's name is written as a text
  constexpr TNomControle(const char* texte, TLienVue lien, TLienMembre membre = {})
      : Texte(texte), Lien(lien), Membre(membre) {}
};
// The control named as the view's member and bound to it.
#define Q_LIE(TVue, Membre) TNomControle(#Membre, LienVue<TVue, &TVue::Membre>())
// The control named as the form's member and stored in it: a misspelt
// member stops the build, a member of another control type stops the
// walk (TControlesNommes::Construire throws).
#define Q_MEMBRE(TFiche, Membre) TNomControle(#Membre, TLienVue{}, LienMembre<TFiche, &TFiche::Membre>())
// The same, filed under another name than the member's (a member whose
// name is not the control's, `groupeSortie_` for "sortie").
#define Q_MEMBRE_NOMME(TFiche, Membre, nom) TNomControle(nom, TLienVue{}, LienMembre<TFiche, &TFiche::Membre>())
// Both: the form's member and the view's, of one name.
#define Q_LIE_MEMBRE(TVue, TFiche, Membre) \
  TNomControle(#Membre, LienVue<TVue, &TVue::Membre>(), LienMembre<TFiche, &TFiche::Membre>())
// Both, filed under another name than the members' (a member whose name is
// not the control's, as Q_MEMBRE_NOMME).
#define Q_LIE_MEMBRE_NOMME(TVue, TFiche, Membre, nom) \
  TNomControle(nom, LienVue<TVue, &TVue::Membre>(), LienMembre<TFiche, &TFiche::Membre>())
// The tables of a form whose controls are private members: the form
// declares `friend struct TLignesFiche<TFiche>;` and its unit defines the
// specialisation, whose static tables may then name those members.
template <class TFiche>
struct TLignesFiche;

// A control filed under its name (a parent of other lines, found again by
// the code) that does not take it.
constexpr TNomControle SansNom(TNomControle nom) {
  nom.Donne = false;
  return nom;
}
constexpr TNomControle SansNom(const char* cle) { return SansNom(TNomControle(cle)); }

// ---- Kinds ----

// How a line of a kind is built: made owned by the form, put in `parent`,
// placed and named (TControlesNommes::Nommer); the walk then aligns it and
// writes its caption.
struct TGenreControle {
  TControl* (*Creer)(TControlesNommes& formulaire, const TDescriptionControle& ligne, TWinControl* parent);
  // What the kind does once the caption is written (nullptr: nothing).
  void (*ApresLegende)(TControl* controle, const TDescriptionControle& ligne) = nullptr;
  bool LegendeEntreBlancs = false;  // a group's caption stands between two blanks
};
using TGenre = const TGenreControle*;

// The kinds every screen uses. Given no height (H 0), a label is 16 high,
// a check box, a radio button, a combo and an entry 20, a button 25; a
// line's height wins. A control of a kind without a standard height but a
// group given neither width nor height keeps its own bounds (it is aligned,
// or placed by the code). Trees and domains belong to
// their parent, the others to the form.
namespace genrescontroles {
extern const TGenreControle Groupe, GroupeSansBlancs, Panneau, PanneauArrondi, PanneauArrondiSkin, PanneauSkin,
    PanneauTitre, PanneauTitreSkin, Libelle, Case, Radio, Combo, Saisie, SaisieSkin, SaisieMotDePasse, Memo, Bouton,
    BoutonImage, Liste, Pages, Onglet, BandeOnglets, OngletsEtAffichages, Defilement, Arbre, Image, Dessin, Domaine,
    Partie, Fiche;
}
inline constexpr TGenre kGroupe = &genrescontroles::Groupe;          // TQSSkinGroupBox
// The same, its caption as written (no blank either side).
inline constexpr TGenre kGroupeSansBlancs = &genrescontroles::GroupeSansBlancs;
// TPanel without caption; Option bits: 1 without its outer bevel, 2 in its
// parent's colour.
inline constexpr TGenre kPanneau = &genrescontroles::Panneau;
inline constexpr TGenre kPanneauArrondi = &genrescontroles::PanneauArrondi;          // TQSPanelArrondi
inline constexpr TGenre kPanneauArrondiSkin = &genrescontroles::PanneauArrondiSkin;  // TQSSkinPanelArrondi
inline constexpr TGenre kPanneauSkin = &genrescontroles::PanneauSkin;                // TQSSkinPanel
inline constexpr TGenre kPanneauTitre = &genrescontroles::PanneauTitre;              // TQSPanelTitre
inline constexpr TGenre kPanneauTitreSkin = &genrescontroles::PanneauTitreSkin;      // TQSSkinPanelTitre
// TLabel sized to its caption, at its bounds when the line gives a width
// (placed before the caption), else at its place; Option bits: 1
// transparent, 2 kept L wide (as high as its caption), 4 at its bounds
// (placed after its caption, which a later caption sizes again).
inline constexpr TGenre kLibelle = &genrescontroles::Libelle;
inline constexpr TGenre kCase = &genrescontroles::Case;    // TQSSkinCheckBox, its clicks to SurCase
inline constexpr TGenre kRadio = &genrescontroles::Radio;  // TQSSkinRadioButton of the group Option
inline constexpr TGenre kCombo = &genrescontroles::Combo;  // TQSbsSkinComboBox
inline constexpr TGenre kSaisie = &genrescontroles::Saisie;          // TEdit of at most Option characters (0: any)
inline constexpr TGenre kSaisieSkin = &genrescontroles::SaisieSkin;  // TQSbsSkinEdit, the same
inline constexpr TGenre kSaisieMotDePasse = &genrescontroles::SaisieMotDePasse;  // TQSbsSkinPasswordEdit, the same
inline constexpr TGenre kMemo = &genrescontroles::Memo;              // TQSSkinMemo
// TQSbsSkinButton; Option 1: outside the skin's standard look.
inline constexpr TGenre kBouton = &genrescontroles::Bouton;
inline constexpr TGenre kBoutonImage = &genrescontroles::BoutonImage;  // TQSFlatBoutonImage
inline constexpr TGenre kListe = &genrescontroles::Liste;              // TQSSkinListe
inline constexpr TGenre kPages = &genrescontroles::Pages;              // TQSbsSkinPageControl
// TQSbsSkinTabSheet of the page control Parent (none: attached by the code).
inline constexpr TGenre kOnglet = &genrescontroles::Onglet;
// TQSbsSkinTabControl (a strip of tabs over one page).
inline constexpr TGenre kBandeOnglets = &genrescontroles::BandeOnglets;
// TQSControleOngletsEtAffichages (a work group's tabs and displays).
inline constexpr TGenre kOngletsEtAffichages = &genrescontroles::OngletsEtAffichages;
inline constexpr TGenre kDefilement = &genrescontroles::Defilement;  // TQSbsSkinScrollBox filling its parent, no border
inline constexpr TGenre kArbre = &genrescontroles::Arbre;  // TQSSkinTreeControl, its nodes dragged when Option is 1
inline constexpr TGenre kImage = &genrescontroles::Image;      // TImage
inline constexpr TGenre kDessin = &genrescontroles::Dessin;    // TPaintBox
inline constexpr TGenre kDomaine = &genrescontroles::Domaine;  // TQSSkinCustomDomaine
// A control made before the line (a frame's panel, DefinirPartie), by its
// name, moved into Parent.
inline constexpr TGenre kPartie = &genrescontroles::Partie;
// The form itself (the walk's owner) at the line's bounds, with the line's
// caption; filed under the line's name, when given, without taking it.
inline constexpr TGenre kFiche = &genrescontroles::Fiche;

// The Parent of a line built without a parent (the code gives it one).
inline constexpr const char* kSansParent = "-";

// One control of a form's table.
struct TDescriptionControle {
  TGenre Genre;
  TNomControle Nom{};  // none: a control nothing names
  const char* Parent = nullptr;  // by its name; nullptr: the form
  Integer X = 0, Y = 0, L = 0, H = 0;
  const char* Legende = nullptr;  // the caption's translation key
  const char* Texte = nullptr;    // written after the caption (alone without a key)
  Integer Option = 0;
  // Set after the bounds; a line aligned to the top or bottom comes after
  // those of its parent aligned to the same side before it.
  TAlign Aligne = alNone;
  Cardinal Si = 0;  // not 0: built only when the walk's conditions hold one of these bits
};

// The line of a part moved into a parent (filling it by default).
constexpr TDescriptionControle LignePartie(const char* nom, const char* parent, TAlign aligne = alClient) {
  return {.Genre = kPartie, .Nom = nom, .Parent = parent, .Aligne = aligne};
}

class TControlesNommes {
 public:
  // Who owns the controls built: the form, or each control's parent (the
  // form for a line without one), as forms built by hand made them.
  enum class TPropriete { Formulaire, Parent };
  // The controls built are owned by `proprietaire` (the form), or by their
  // parent.
  explicit TControlesNommes(TComponent* proprietaire, TPropriete propriete = TPropriete::Formulaire)
      : proprietaire_(proprietaire), propriete_(propriete) {}

  TComponent* Proprietaire() const { return proprietaire_; }
  // The owner of a control built in `parent`.
  TComponent* ProprietaireDe(TWinControl* parent) const;
  // `c` takes the name `nom` (unless SansNom) and is filed under it, stored
  // in the form's member and bound to the view's member the name carries.
  // A member of another control type is a fault of the table: it throws.
  void Nommer(const TNomControle& nom, TControl* c);
  void Nommer(const char* nom, TControl* c) { Nommer(TNomControle(nom), c); }
  void Nommer(const std::string& nom, TControl* c) { Nommer(nom.c_str(), c); }
  // The control filed under `nom`; nullptr for a line the walk's
  // conditions left out. A name no line nor Nommer gave is a fault of the
  // caller: it throws.
  TControl* Controle(const std::string& nom) const;
  // Whether a control is filed under `nom` (a line its conditions left
  // out is not).
  bool Contient(const std::string& nom) const { return controles_.count(nom) != 0; }

  // Each line of `table` built in turn, but those whose Si holds none of
  // the bits of `conditions`.
  void Construire(std::span<const TDescriptionControle> table, Cardinal conditions = 0);
  // A control made elsewhere that a kPartie line places, and the one of
  // that name (once made).
  void DefinirPartie(const std::string& nom, TControl* c) { parties_[nom] = c; }
  TControl* Partie(const std::string& nom) const { return parties_.at(nom); }
  // Called with each check box built from a table and its line's binding.
  std::function<void(TQSSkinCheckBox*, const TLienVue&)> SurCase;
  // `membre` made the control filed under `nom`, for a control no line's
  // member can hold (an element of an array, a member of a part's struct);
  // nullptr for a line the conditions left out. An unknown name, or a
  // control of another type, throws.
  template <class T>
  void Lier(T*& membre, const std::string& nom) const {
    TControl* c = Controle(nom);
    membre = dynamic_cast<T*>(c);
    if (c && !membre) RefuserType(nom);
  }

  // The control bound to `etat`, a member of `vue`; nullptr when none.
  template <class TVue>
  TControl* ControleLie(const TVue& vue, const TEtatControle& etat) const {
    for (const auto& [nom, liaison] : liaisons_)
      if (liaison.Lien.Dans(vue) == &etat) return liaison.Controle;
    return nullptr;
  }
  // Each control bound to a member of `vue` that a rule wrote shown or
  // hidden, enabled or not, ticked or not (without its handler) and given
  // the member's caption when it has one; in the order of the names.
  template <class TVue>
  void Appliquer(const TVue& vue) const {
    for (const auto& [nom, liaison] : liaisons_)
      if (const TEtatControle* etat = liaison.Lien.Dans(vue); etat && etat->Ecrit())
        AppliquerEtat(liaison.Controle, *etat);
  }
  // One control given a state so.
  static void AppliquerEtat(TControl* c, const TEtatControle& etat);

 private:
  [[noreturn]] static void RefuserType(const std::string& nom);

  struct TLiaison {
    TControl* Controle = nullptr;
    TLienVue Lien;
  };
  TComponent* proprietaire_;
  TPropriete propriete_;
  std::map<std::string, TControl*> controles_;
  std::set<std::string> omis_;  // the names of the lines the conditions left out
  std::map<std::string, TLiaison> liaisons_;
  std::map<std::string, TControl*> parties_;
};

// A control of a kind of another library made for its line: owned as the
// walk owns, put in `parent`, placed at the line's bounds (`hauteur` high
// when the line gives no height) and named.
template <class T>
T* PlacerControle(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent, Integer hauteur = 0) {
  auto* c = new T(f.ProprietaireDe(parent));
  c->SetParent(parent);
  c->SetBounds(d.X, d.Y, d.L, d.H ? d.H : hauteur);
  f.Nommer(d.Nom, c);
  return c;
}

// The same at the line's bounds only when it gives a width or a height,
// else at the control's own (it is aligned, or placed by the code).
template <class T>
T* PlacerControleSiTaille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent,
                          Integer hauteur = 0) {
  if (d.L > 0 || d.H > 0) return PlacerControle<T>(f, d, parent, hauteur);
  auto* c = new T(f.ProprietaireDe(parent));
  c->SetParent(parent);
  f.Nommer(d.Nom, c);
  return c;
}

// The combo's items made `elements` (left alone when they are the same),
// then item `index` selected, without running its OnChange.
void AppliquerElementsCombo(TQSbsSkinComboBox* combo, const std::vector<std::string>& elements, Integer index);
