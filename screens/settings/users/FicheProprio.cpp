/*
 * Runs a small modal dialog that lets the user pick an owner code for the elements selected in the
 * current list. Montrer builds the form and sets its genre, DoShow fills the combo box from that
 * genre, and the validate click reads the selection and applies the code to it.
 * ChoisirProprietaireACote turns the modal result into a boolean, and InstallerFicheProprio makes
 * it reachable from the list editing services until DesinstallerFicheProprio clears the hook.
 */
#include "screens/settings/users/FicheProprio.h"

#include "containers/EnsembleNumeros.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/EditionListes.h"
#include "netlib/BaseUtilisateurs.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/EtatListes.h"

namespace {

constexpr Integer LargeurClient = 200, HauteurClient = 96;

// The elements the current list's selection names, by kind.
void ElementsSelectionnes(TGenreProprietaire genre, TEnsembleNumeros& elements) {
  if (genre == TGenreProprietaire::Ressources) {
    RessourcesSelectionnees(elements);
    return;
  }
  // The modulo keeps the index inside the table. A list type without a display leaves the set as
  // it was passed in, here empty.
  IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  if (liste) liste->LireSelection(elements);
}

// Made through the application's factory, shown modally, freed: the modal
// result.
Integer Montrer(const TPoint* coin, const char* cleValider) {
  TFicheProprio* f = nullptr;
  CreerFicheSkinee(f, 1);
  // The reference is tested before both calls to Free, on the normal path and on the exception
  // path, so the form is freed only while the reference still holds.
  TComponentRef ref = f->Ref();
  Integer resultat = mrCancel;
  try {
    f->BtnValider->SetCaption(TraduireCle(cleValider));
    // Must be set before ShowModal, because FormShow uses it to find the current owner.
    f->Genre = GenreProprietaireDeListe(TypeListeCourante);
    // Without a corner, the centred position set by the constructor stands.
    if (coin) {
      f->SetPosition(poDesigned);
      f->SetLeft(coin->X);
      f->SetTop(coin->Y);
    }
    resultat = f->ShowModal();
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
  return resultat;
}

}  // namespace

TFicheProprio::TFicheProprio(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  LabelProprietaire = new TLabel(this);
  LabelProprietaire->SetParent(this);
  LabelProprietaire->SetTransparent(true);
  LabelProprietaire->SetBounds(16, 12, LargeurClient - 32, 15);
  ComboBoxProprietaire = new TQSbsSkinComboBox(this);
  ComboBoxProprietaire->SetParent(this);
  ComboBoxProprietaire->SetBounds(16, 28, LargeurClient - 32, 20);
  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetGroupeAlignementIndex(-1);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetBounds(16, HauteurClient - 36, 80, 26);
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetGroupeAlignementIndex(-1);
  BtnValider->SetParent(this);
  // With a client width of 200 the button runs from 104 to 184, leaving the same 16 pixel margin
  // as the cancel button has on the left.
  BtnValider->SetBounds(LargeurClient - 96, HauteurClient - 36, 80, 26);
  BtnValider->SetDefault(true);
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  FormCreate(this);
}

void TFicheProprio::FormCreate(TObject*) {
  SetCaption(TraduireCle("SupConstPropriétaire2"));
  LabelProprietaire->SetCaption(TraduireCle("SupConstPropriétaire2"));
  // Only a default: Montrer replaces this caption once the constructor has returned.
  BtnValider->SetCaption(TraduireCle("SupConstSuivant1"));
  BtnAnnuler->SetCaption(TraduireCle("SupConstFermer"));
}

void TFicheProprio::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TFicheProprio::FormShow(TObject*) {
  const std::vector<std::string> codes = ProprietairesPossibles();
  ComboBoxProprietaire->Vider();
  for (const std::string& c : codes) ComboBoxProprietaire->Items()->Add(c);
  ComboBoxProprietaire->SetItemIndex(IndexProprietaire(codes, ProprietaireCourant(Genre)));
  ComboBoxProprietaire->SetEnabled(ChoixProprietaireModifiable());
}

void TFicheProprio::BtnValiderClick(TObject*) {
  const std::string code = ComboBoxProprietaire->GetText();
  // An empty text applies nothing, yet the form still closes with mrOk, so the caller gets true.
  if (!code.empty()) {
    TEnsembleNumeros elements;
    ElementsSelectionnes(Genre, elements);
    AppliquerProprietaire(Genre, elements, code);
  }
  SetModalResult(mrOk);
}

bool ChoisirProprietaireACote(TControl* controle) {
  if (!controle) return Montrer(nullptr, "SupConstSuivant1") == mrOk;
  // The control's top right corner in screen coordinates: a control 300 wide whose client origin
  // is at (50, 80) gives (350, 80).
  const TPoint coin = controle->ClientToScreen(TPoint{controle->Width(), 0});
  return Montrer(&coin, "SupConstSuivant1") == mrOk;
}

void InstallerFicheProprio() {
  ServicesEditionListes.ChoisirProprietaire = [](TOWKCustomList* liste) { return ChoisirProprietaireACote(liste); };
}

void DesinstallerFicheProprio() { ServicesEditionListes.ChoisirProprietaire = nullptr; }
