/*
 * Lets the user choose a kind of recipient and edit the e-mail subject and body kept for that
 * kind, with a button that inserts tags into the memo that has the focus. The constructor builds
 * the controls from a table and connects their events; Initialiser must then supply the options
 * and fill the recipients' list. GenreTextesCourant turns the chosen text into a kind, so a new
 * choice reloads both memos and typing is written straight back to the options. While remplissage_
 * is true, changes made by the code are not taken for the user's. The options are held by pointer
 * and must outlive their use here.
 */
#include "print/email/CadreEnTeteEmail.h"

#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/modele/ReglesEnTeteEmail.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

namespace {

constexpr Integer LargeurCadre = 440;
// Each kind of tag is one bit of a Byte, counted from bit 0, so this number cannot go beyond 8
// without a wider type.
constexpr Integer NombreGenresBalise = 5;

// Each control owned by its parent: the background and its group, the
// recipients' line, the subject's (its label, the tags' button and its
// memo) and the body; the three parts aligned by the code, each in turn
// (the subject's line above the recipients' one, as the layer puts a part
// aligned at its place 0 above those before it).
const TDescriptionControle kEnTete[] = {
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, PanelFond)), .L = LargeurCadre, .H = 220,
     .Aligne = alClient},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, GBEnteteEmail)), .Parent = "PanelFond", .X = 4,
     .Y = 2, .L = LargeurCadre - 8, .H = 214, .Aligne = alClient},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnTeteEmail, TFrameImpEnTeteEmail, PanelDestinataires)),
     .Parent = "GBEnteteEmail", .L = LargeurCadre, .H = 28},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, LabelChoixDestinataire)),
     .Parent = "PanelDestinataires", .X = 8, .Y = 6, .L = 200, .H = 15, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnTeteEmail, TFrameImpEnTeteEmail, ComboBoxDestinataire)),
     .Parent = "PanelDestinataires", .X = 210, .Y = 3, .L = 150, .H = 20},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, PanelObjet)), .Parent = "GBEnteteEmail",
     .L = LargeurCadre, .H = 52},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, LabelEMailObjet)), .Parent = "PanelObjet",
     .X = 8, .Y = 4, .L = 60, .H = 15, .Option = 1},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueEnTeteEmail, TFrameImpEnTeteEmail, ButtonInserer)), .Parent = "PanelObjet", .X = 8,
     .Y = 24, .L = 70, .H = 22, .Option = 1},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, MemoEMailObjet)), .Parent = "PanelObjet",
     .X = 84, .Y = 2, .L = LargeurCadre - 130, .H = 46},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, PanelContenu)), .Parent = "GBEnteteEmail",
     .L = LargeurCadre, .H = 120},
    {.Genre = kMemoDefilant, .Nom = SansNom(Q_MEMBRE(TFrameImpEnTeteEmail, MemoEMailContenu)),
     .Parent = "PanelContenu", .L = LargeurCadre - 16, .H = 100},
};

}  // namespace

TFrameImpEnTeteEmail::TFrameImpEnTeteEmail(TComponent* owner) : TQSSkinFrame(owner) {
  SetBounds(0, 0, LargeurCadre, 220);
  // Creates the controls named in the table and fills the members that the following lines use, so
  // it must come first.
  controles_.Construire(kEnTete);
  PanelDestinataires->SetAlign(alTop);
  PanelObjet->SetAlign(alTop);
  PanelContenu->SetAlign(alClient);
  LabelChoixDestinataire->SetAutoSize(true);
  LabelEMailObjet->SetAutoSize(true);
  ButtonInserer->UseSkinSize = false;  // the widths of the frame, not the chart's
  MemoEMailContenu->SetScrollBars(ssVertical);
  PopUpInserer = new TQSSkinPopupMenu(this);

  // The position in this list is the kind of recipient, 0 to 2. GenreTextesCourant compares the
  // combo box's text with these same strings, so they must differ from one another.
  libellesGenres_ = {TraduireCle("SupImpressionEmailEtudiants"), TraduireCle("SupConstEnseignants1"),
                     TraduireCle("EcrImpressionEmploiAutres")};
  TexteAjuster = "Ajuster l'image dans l'éditeur de mail du destinataire s'il le permet";
  TexteImageDansMail = "Image (*.png) dans le mail";

  OnPostInitSkinData = [this](TObject* donnees) { QSSkinFramePostInitSkinData(donnees); };
  MemoEMailObjet->OnChange = [this](TObject*) { MemoChange(true); };
  MemoEMailContenu->OnChange = [this](TObject*) { MemoChange(false); };
  // Entering and leaving share one handler because it looks at both memos each time. Going from
  // one memo to the other thus ends with the button enabled again if there are tags to insert.
  for (TQSSkinMemoScrollBars* m : {MemoEMailObjet, MemoEMailContenu}) {
    m->Memo()->OnEnter = [this](TObject*) { ActualiserActivationButtonInserer(); };
    m->Memo()->OnExit = [this](TObject*) { ActualiserActivationButtonInserer(); };
  }
  ButtonInserer->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) { ButtonInsererMouseUp(b); };
  ComboBoxDestinataire->OnChange = [this](TObject*) { ComboBoxDestinataireChange(); };
  // Neither memo has the focus yet; the state is worked out again on a focus change and by
  // Actualiser.
  ButtonInserer->SetEnabled(false);
}

// balises is a set of bits, one per kind of tag: 5 (binary 101) offers kinds 0 and 2. A genre
// outside 0 to 2 is ignored. The value is merely stored, so the button follows at the next
// Actualiser or focus change.
void TFrameImpEnTeteEmail::DefinirBalises(Integer genre, Byte balises) {
  if (genre >= 0 && genre < 3) balises_[std::size_t(genre)] = balises;
}

// A genre out of range reads as no tags, so callers can pass the result of GenreTextesCourant
// without checking it.
Byte TFrameImpEnTeteEmail::Balises(Integer genre) const {
  return genre >= 0 && genre < 3 ? balises_[std::size_t(genre)] : Byte(0);
}

// Restores the selected position in the combo box. Initialiser is what applies it, so the
// properties have to be read before that call to be seen.
void TFrameImpEnTeteEmail::LireProprietes(const TProprietes& p) { props_imp::Lire(p, "FrameEnTeteEmail.Onglet", Onglet); }

void TFrameImpEnTeteEmail::EcrireProprietes(TProprietes& p) const {
  props_imp::SousArbre(p, "FrameEnTeteEmail");
  props_imp::Ecrire(p, "FrameEnTeteEmail.Onglet", Onglet);
}

// options may be null: the list and both memos are then empty, and typing is not stored.
void TFrameImpEnTeteEmail::Initialiser(TOptionsEmail* options) {
  options_ = options;
  LabelChoixDestinataire->SetCaption("Paramètres e-mail des destinataires :");
  LabelEMailObjet->SetCaption(std::string("Objet") + " :");
  GBEnteteEmail->SetCaption(std::string(" ") + "En-tête de l'e-mail" + " ");
  // Raised while the list is rebuilt; otherwise a change event from Clear or SetItemIndex could
  // overwrite Onglet before it is applied.
  remplissage_ = true;
  ComboBoxDestinataire->Items()->Clear();
  // With exactly one kind proposed there is nothing to choose, so the list stays empty and its
  // line is folded to height 0. Otherwise the combo box starts 10 pixels after the auto-sized
  // label, which is why the caption is set earlier: a label at 8 and 190 wide puts it at 208.
  if (!options_ || options_->NombreDestinatairesProposes() != 1) {
    ComboBoxDestinataire->SetLeft(LabelChoixDestinataire->Left() + LabelChoixDestinataire->Width() + 10);
    for (Integer g = 0; g < 3; ++g)
      if (options_ && options_->EstPropose(g)) ComboBoxDestinataire->Items()->Add(libellesGenres_[std::size_t(g)]);
    ComboBoxDestinataire->SetItemIndex(Onglet);
  } else {
    PanelDestinataires->SetHeight(0);
  }
  TVueEnTeteEmail vue;
  ReglerVueDestinataires(options_, vue);
  controles_.Appliquer(vue);
  remplissage_ = false;
  // Called once the flag is down, because Actualiser raises and lowers it itself and does not
  // restore an earlier value.
  Actualiser();
  Disposer();
}

// Works from the text and not from ItemIndex, because the list holds just the proposed kinds: if 0
// and 2 are proposed, index 1 is kind 2. When no label matches, as with the empty list of a single
// recipient, choisi stays -1 and GenreTextesEmail settles the kind from the options.
Integer TFrameImpEnTeteEmail::GenreTextesCourant() const {
  const std::string texte = ComboBoxDestinataire->GetText();
  Integer choisi = -1;
  for (Integer g = 0; g < 3 && choisi < 0; ++g)
    if (texte == libellesGenres_[std::size_t(g)]) choisi = g;
  return GenreTextesEmail(options_, choisi);
}

void TFrameImpEnTeteEmail::Actualiser() {
  const Integer genre = GenreTextesCourant();
  const TypeTextesMail textes = options_ ? options_->TextesMail(genre) : TypeTextesMail{};
  // Keeps the two SetTexte calls from reaching the options through MemoChange, which would store
  // one kind's texts while they are still being loaded.
  remplissage_ = true;
  MemoEMailObjet->SetTexte(textes.Objet);
  MemoEMailContenu->SetTexte(textes.Contenu);
  remplissage_ = false;
  const Byte balises = Balises(genre);
  AppliquerBoutonInserer();
  // The width follows what a click does: 200 when it inserts the one tag directly, 70 when it
  // opens a menu. With no tags the width stays as it was.
  if (NombreBalises(balises) == 1)
    ButtonInserer->SetWidth(200);
  else if (balises != 0)
    ButtonInserer->SetWidth(70);
  ButtonInserer->SetLeft(LabelEMailObjet->Left());
}

// Works from the panels' current sizes, so it has to run after any change to them; a contents
// panel 120 high gives a memo 100 high.
void TFrameImpEnTeteEmail::Disposer() {
  ButtonInserer->SetLeft(LabelEMailObjet->Left());
  MemoEMailObjet->SetWidth(PanelObjet->Width() - 40);
  MemoEMailContenu->SetBounds(0, 0, PanelContenu->Width(), PanelContenu->Height() - 20);
}

void TFrameImpEnTeteEmail::MemoChange(bool objet) {
  if (remplissage_ || !options_) return;
  const Integer genre = GenreTextesCourant();
  // The whole record is read, one field replaced and all of it written back, so the other text and
  // NomDocument survive an edit.
  TypeTextesMail t = options_->TextesMail(genre);
  (objet ? t.Objet : t.Contenu) = (objet ? MemoEMailObjet : MemoEMailContenu)->Texte();
  options_->DefinirTextesMail(genre, t.Objet, t.NomDocument, t.Contenu);
}

void TFrameImpEnTeteEmail::ActualiserActivationButtonInserer() {
  // The focus is remembered so that Actualiser can refresh the button later without asking the
  // memos again.
  focus_ = MemoEMailObjet->MemoFocalise() || MemoEMailContenu->MemoFocalise();
  AppliquerBoutonInserer();
}

// The button depends on both the tags of the current kind and the focus, so a change to either
// comes through here.
void TFrameImpEnTeteEmail::AppliquerBoutonInserer() {
  TVueEnTeteEmail vue;
  ReglerBoutonInserer(Balises(GenreTextesCourant()), focus_, vue);
  controles_.Appliquer(vue);
}

// Rebuilt at each opening, since the tags on offer depend on the recipient chosen at that moment.
void TFrameImpEnTeteEmail::RemplirMenuInserer() {
  PopUpInserer->Items()->Clear();
  const Byte balises = Balises(GenreTextesCourant());
  for (Integer g = 0; g < NombreGenresBalise; ++g) {
    if (!(balises & (1u << g))) continue;
    auto* item = new TMenuItem(PopUpInserer);
    item->Caption = TBaliseImp::Libelle(g);
    item->RadioItem = true;
    item->GroupIndex = 1;
    item->Checked = false;
    // g is captured by value: the loop is long over when the item is clicked, and each item must
    // keep its own kind.
    item->OnClick = [this, g](TObject*) { InsererBalise(g); };
    PopUpInserer->Items()->Add(item);
  }
}

// The tag replaces the selection in the focused memo. If neither memo has the focus at that
// moment, nothing is inserted.
void TFrameImpEnTeteEmail::InsererBalise(Integer genreBalise) {
  const std::string balise = TBaliseImp::Balise(genreBalise);
  if (MemoEMailObjet->MemoFocalise())
    MemoEMailObjet->SetTexteSelection(balise);
  else if (MemoEMailContenu->MemoFocalise())
    MemoEMailContenu->SetTexteSelection(balise);
}

void TFrameImpEnTeteEmail::ButtonInsererMouseUp(TMouseButton bouton) {
  if (bouton != mbLeft) return;
  const Byte balises = Balises(GenreTextesCourant());
  // With a single tag a menu would be pointless, so the loop finds its bit and inserts it at once:
  // balises 4 inserts kind 2. With 0 the loop finds nothing and the click has no effect.
  if (NombreBalises(balises) <= 1) {
    for (Integer g = 0; g < NombreGenresBalise; ++g)
      if (balises & (1u << g)) InsererBalise(g);
    return;
  }
  RemplirMenuInserer();
  // Five pixels below the button's lower edge, so y is 27 for a height of 22. Popup takes screen
  // coordinates, hence the conversion.
  const TPoint p = ButtonInserer->ClientToScreen({0, ButtonInserer->Height() + 5});
  PopUpInserer->PopupComponent = ButtonInserer;
  PopUpInserer->Popup(p.X, p.Y);
}

void TFrameImpEnTeteEmail::ComboBoxDestinataireChange() {
  if (remplissage_) return;
  // Stores the position in the list, not the kind; Actualiser then finds the kind from the text.
  Onglet = ComboBoxDestinataire->ItemIndex();
  Actualiser();
}

void TFrameImpEnTeteEmail::QSSkinFramePostInitSkinData(TObject* donnees) {
  auto* d = dynamic_cast<TQSbsSkinData*>(donnees);
  // Data of another type, or an empty colour set, leaves the menu's colours unchanged. The test
  // must precede the indexed reads below.
  if (!d || d->SkinJeuxCouleurs().EstVide()) return;
  const TJeuxCouleurs& jeu = d->SkinJeuxCouleurs();
  PopUpInserer->Color = jeu.Couleurs[3];
  PopUpInserer->BarColor = jeu.Couleurs[3];
  PopUpInserer->SelectedColor = jeu.Couleurs[5];
  PopUpInserer->SelectedBorderColor = jeu.Couleurs[3];
}
