/*
 * Builds the memo form in code, shows it modally and hands the text back only when it was
 * validated. Two global sizes link one dialog to the next: hiding the form stores them, and
 * showing the next one applies them. Enter goes through the validate button, so disabling that
 * button also blocks the keyboard.
 */
#include "ui/skin/SaisirMemo.h"

#include <algorithm>
#include <memory>

#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/ServicesApplication.h"

Integer LargeurFicheMemo = 539;
Integer HauteurFicheMemo = 155;

TFicheMemo::TFicheMemo(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetCaption("Mémo");
  SetResizeable(true);
  SetClientWidth(LargeurFicheMemo);
  SetClientHeight(HauteurFicheMemo);

  PanelBoutons = new TPanel(this);
  PanelBoutons->SetParent(this);
  PanelBoutons->SetBevelOuter(bvNone);
  PanelBoutons->SetHeight(28);
  PanelBoutons->SetAlign(alBottom);
  LabelRetourALaLigne = new TLabel(PanelBoutons);
  LabelRetourALaLigne->SetParent(PanelBoutons);
  LabelRetourALaLigne->SetTransparent(true);
  LabelRetourALaLigne->SetAutoSize(true);
  LabelRetourALaLigne->SetBounds(8, 7, 200, 15);
  LabelRetourALaLigne->SetCaption(TraduireCle("SaisirMemoAideRetourChariot"));
  ImageResize = new TImage(PanelBoutons);
  ImageResize->SetParent(PanelBoutons);
  ImageResize->SetAnchors({akRight, akBottom});
  // Kept in a field because the destructor deletes it.
  imageRetaillage_ = ChargerImageRessource(TQSPngObject::StaticClass(), "RetaillageFenetre");
  ImageResize->Picture()->SetGraphic(imageRetaillage_);
  BtnValider = new TQSbsSkinButton(PanelBoutons);
  BtnValider->SetParent(PanelBoutons);
  BtnValider->SetAnchors({akRight, akTop});
  BtnValider->SetCaption(TraduireCle("SaisirMemoValider"));
  BtnValider->ModalResult = mrOk;
  BtnAnnule = new TQSbsSkinButton(PanelBoutons);
  BtnAnnule->SetParent(PanelBoutons);
  BtnAnnule->SetAnchors({akRight, akTop});
  BtnAnnule->SetCaption(TraduireCle("SaisirMemoAnnuler"));
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  // Places are counted from the right edge, which the anchors then hold. With w = 539, the
  // validate button covers 367 to 441, the cancel button 450 to 524 and the grip 527 to 538.
  const Integer w = PanelBoutons->ClientWidth();
  ImageResize->SetBounds(w - 12, 16, 12, 12);
  BtnAnnule->SetBounds(w - 14 - 75, 2, 75, 24);
  BtnValider->SetBounds(w - 14 - 75 - 8 - 75, 2, 75, 24);

  PanelTitreEtMemo = new TPanel(this);
  PanelTitreEtMemo->SetParent(this);
  PanelTitreEtMemo->SetBevelOuter(bvNone);
  PanelTitreEtMemo->SetBorderWidth(3);
  PanelTitreEtMemo->SetAlign(alClient);
  PanelTitre = new TPanel(PanelTitreEtMemo);
  PanelTitre->SetParent(PanelTitreEtMemo);
  PanelTitre->SetBevelOuter(bvNone);
  PanelTitre->SetHeight(16);
  PanelTitre->SetAlign(alTop);
  LabelMemo = new TLabel(PanelTitre);
  LabelMemo->SetParent(PanelTitre);
  LabelMemo->SetTransparent(true);
  LabelMemo->SetBounds(0, 0, 400, 15);
  SkinScrollBarMemo = new TQSbsSkinScrollBar(PanelTitreEtMemo);
  SkinScrollBarMemo->SetParent(PanelTitreEtMemo);
  SkinScrollBarMemo->SetKind(sbVertical);
  SkinScrollBarMemo->SetWidth(16);
  SkinScrollBarMemo->SetAlign(alRight);
  MemoTexte = new TQSSkinMemo(PanelTitreEtMemo);
  MemoTexte->SetParent(PanelTitreEtMemo);
  MemoTexte->SetAlign(alClient);
  MemoTexte->SetVScrollBar(SkinScrollBarMemo);
  // Enter validates; Shift + Enter is the memo's own new line.
  MemoTexte->OnKeyDown = [this](TObject*, Word& key, TShiftState shift) {
    // The key is swallowed even when the button is disabled, so Enter never adds a line to a text
    // that can't be validated.
    if (key == VK_RETURN && !shift.Contains(ssShift)) {
      key = 0;
      if (BtnValider->Enabled()) BtnValider->Cliquer();
    }
  };

  // The buttons and the label keep their room: never smaller than the
  // frame around the memo plus 40, nor narrower than the label and the
  // buttons.
  OnCanResize = [this](TObject*, Integer& largeur, Integer& hauteur, bool& redimensionner) {
    // The form's height less the memo's is the fixed frame, so the memo keeps at least 40 pixels:
    // a form of 155 with a memo of 80 can't go below 115.
    const Integer hauteurMin = Height() - MemoTexte->Height() + 40;
    // Width() less the panel's width is the form's own border; 2 * 75 is the two buttons and 30
    // the room between. A label of 200 and a border of 6 give 386, with no panel border.
    const Integer largeurMin = LabelRetourALaLigne->Width() + Width() + 2 * PanelBoutons->BorderWidth() -
                               PanelBoutons->Width() + 2 * 75 + 30;
    hauteur = std::max(hauteur, hauteurMin);
    largeur = std::max(largeur, largeurMin);
    // A size that is too small is corrected, not refused.
    redimensionner = true;
  };
}

TFicheMemo::~TFicheMemo() { delete imageRetaillage_; }

void TFicheMemo::DoShow() {
  // Set before the inherited call, so that the form appears at its last size. These are outer
  // sizes and replace the client sizes set by the constructor.
  SetWidth(LargeurFicheMemo);
  SetHeight(HauteurFicheMemo);
  TQSSkinFormArrondie::DoShow();
  // A disabled memo can't take the focus, so a read-only dialog starts on the cancel button.
  if (MemoTexte->Enabled() && MemoTexte->CanFocus())
    MemoTexte->SetFocus();
  else if (BtnAnnule->CanFocus())
    BtnAnnule->SetFocus();
}

void TFicheMemo::DoHide() {
  // Stored however the dialog was closed, cancelled included.
  LargeurFicheMemo = Width();
  HauteurFicheMemo = Height();
  TQSSkinFormArrondie::DoHide();
}

bool SaisirTexteMemo(const std::string& titre, const std::string& libelle, Integer left, Integer top,
                     Integer longueurMax, std::string& texte, bool modifiable) {
  TFicheMemo* brut = nullptr;
  CreerFicheSkinee(brut, 1);
  // Freed on every way out, an exception while it shows included.
  const std::unique_ptr<TFicheMemo, void (*)(TFicheMemo*)> fiche(brut, [](TFicheMemo* f) { f->Free(); });
  // Only the pair (0, 0) means centred: (0, 1) is taken as a real place.
  if (left == 0 && top == 0) {
    fiche->SetPosition(poMainFormCenter);
  } else {
    fiche->SetPosition(poDesigned);
    fiche->SetLeft(left);
    fiche->SetTop(top);
  }
  fiche->MemoTexte->SetEnabled(modifiable);
  fiche->BtnValider->SetEnabled(modifiable);
  fiche->SetCaption(titre);
  fiche->LabelMemo->SetCaption(libelle);
  fiche->MemoTexte->SetMaxLength(longueurMax);
  fiche->MemoTexte->SetText(texte);
  // On any other result the caller's text is left untouched.
  if (fiche->ShowModal() != mrOk) return false;
  texte = fiche->MemoTexte->Text();
  return true;
}
