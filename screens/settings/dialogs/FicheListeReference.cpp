// The editor of a reference list.
#include "screens/settings/dialogs/FicheListeReference.h"

#include <memory>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// Runs the modal choice and editing of one reference list. EditerListeReferenceModal builds the
// dialog, has Preparer fill it, then shows it and reads the choice. List box rows and fiches_ run
// in parallel, so a selected row leads to its record number. Adding and renaming both end in
// Traiter, which reads the list again once the change is accepted.
constexpr Integer MargeReference = 10, LargeurListeReference = 260, HauteurListeReference = 220, LargeurBoutonReference = 80, HauteurBoutonReference = 25;

TQSbsSkinButton* Bouton(TWinControl* parent, const char* cle, Integer gauche, Integer haut) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetCaption(TraduireCle(cle));
  b->SetBounds(gauche, haut, LargeurBoutonReference, HauteurBoutonReference);
  return b;
}

}  // namespace

TFicheListeReference::TFicheListeReference(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  ListeElements = new TListBox(this);
  ListeElements->SetParent(this);
  ListeElements->SetBounds(MargeReference, MargeReference, LargeurListeReference, HauteurListeReference);
  ListeElements->OnClick = [this](TObject*) { Selectionner(); };
  ListeElements->OnDblClick = [this](TObject*) { Choisir(); };
  EditLibelle = new TEdit(this);
  EditLibelle->SetParent(this);
  EditLibelle->SetBounds(MargeReference, MargeReference + HauteurListeReference + 8, LargeurListeReference, 21);
  const Integer droite = MargeReference + LargeurListeReference + MargeReference;
  BtnAjouter = Bouton(this, "EcrLstEditionAjouter", droite, MargeReference);
  BtnAjouter->OnClick = [this](TObject*) { Ajouter(); };
  BtnRenommer = Bouton(this, "EcrLstEditionRenommer", droite, MargeReference + HauteurBoutonReference + 6);
  BtnRenommer->OnClick = [this](TObject*) { Renommer(); };
  // The client size must be set before the two bottom buttons, which are placed from it. The width
  // is 280 + 80 + 10 = 370 and the height 238 + 21 + 12 + 25 + 10 = 306, putting BtnValider at
  // (280, 271) and BtnAnnuler at 190.
  SetClientWidth(droite + LargeurBoutonReference + MargeReference);
  SetClientHeight(EditLibelle->Top() + 21 + 12 + HauteurBoutonReference + MargeReference);
  BtnValider = Bouton(this, "SupConstValider1", ClientWidth() - MargeReference - LargeurBoutonReference,
                      ClientHeight() - MargeReference - HauteurBoutonReference);
  BtnValider->OnClick = [this](TObject*) { Choisir(); };
  BtnAnnuler = Bouton(this, "SupConstAnnuler1", BtnValider->Left() - MargeReference - LargeurBoutonReference, BtnValider->Top());
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
}

void TFicheListeReference::Preparer(TListeReference liste, const std::string& titre) {
  liste_ = liste;
  SetCaption(titre);
  EditLibelle->SetMaxLength(liste == TListeReference::Modalite ? 60 : 30);
  // Read once per call; BtnValider is left alone, so choosing stays possible without the right.
  const bool modifiable = EleveModifiable();
  EditLibelle->SetReadOnly(!modifiable);
  BtnAjouter->SetEnabled(modifiable);
  BtnRenommer->SetEnabled(modifiable);
  Remplir(0);
}

void TFicheListeReference::Remplir(Cardinal selection) {
  ListeElements->Items()->Clear();
  fiches_.clear();
  Integer index = -1;
  for (const TElementReference& e : ElementsReference(liste_)) {
    // Tested before the push, when the size is still this element's row: for the third element it
    // is 2. Without a match index stays -1 and no row is selected.
    if (e.Fiche == selection) index = Integer(fiches_.size());
    fiches_.push_back(e.Fiche);
    ListeElements->Items()->Add(e.Texte);
  }
  ListeElements->SetItemIndex(index);
}

void TFicheListeReference::Selectionner() {
  const Integer i = ListeElements->ItemIndex();
  if (i >= 0 && i < Integer(fiches_.size())) EditLibelle->SetText(ListeElements->Items()->Strings(i));
}

// A null key means the change was accepted. A refusal leaves rows and selection as they were, so
// the user can correct the entry.
bool TFicheListeReference::Traiter(TIssueReference issue, Cardinal selection) {
  if (const char* cle = CleIssueReference(issue)) {
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
    return false;
  }
  Remplir(selection);
  return true;
}

bool TFicheListeReference::Ajouter() {
  Cardinal fiche = 0;
  // Kept apart from the Traiter call: argument evaluation order is not fixed in C++, so in a
  // single expression fiche could be read while still 0.
  const TIssueReference issue = AjouterElementReference(liste_, EditLibelle->Text(), fiche);
  return Traiter(issue, fiche);
}

bool TFicheListeReference::Renommer() {
  const Integer i = ListeElements->ItemIndex();
  if (i < 0 || i >= Integer(fiches_.size())) return false;
  // The record number, not the row, identifies the element, so it is selected again even if its
  // new label moves it.
  const Cardinal fiche = fiches_[std::size_t(i)];
  return Traiter(RenommerElementReference(liste_, fiche, EditLibelle->Text()), fiche);
}

// Also reached by a double click; without a selected row the dialog stays open.
void TFicheListeReference::Choisir() {
  const Integer i = ListeElements->ItemIndex();
  if (i < 0 || i >= Integer(fiches_.size())) return;
  choix_ = fiches_[std::size_t(i)];
  SetModalResult(mrOk);
}

Cardinal EditerListeReferenceModal(TListeReference liste, const std::string& titre) {
  auto* brut = new TFicheListeReference(Application);
  AppliquerDonneesSkin(brut, 0);
  // Frees the dialog on each way out, after Choix() has been read for the return value.
  const std::unique_ptr<TFicheListeReference, void (*)(TFicheListeReference*)> fiche(
      brut, [](TFicheListeReference* f) { f->Free(); });
  fiche->Preparer(liste, titre);
  if (fiche->ShowModal() != mrOk) return 0;
  return fiche->Choix();
}
