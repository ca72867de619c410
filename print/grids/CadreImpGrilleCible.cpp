/*
 * Lets the user choose where a grid print goes (printer, e-mail, PDF files or publication) and
 * edit the options of that target. The options live in the targets of the list given to
 * Initialiser: the accessors find them by slot, and the handlers write straight into them.
 * Actualiser rebuilds the view for CibleCourante, and the ChargerXxx methods copy options to
 * controls. Printer options are also copied to the e-mail target after the handlers change them.
 * Initialiser must run before the rest, since without a list the accessors return null and most
 * methods then do nothing. The owner follows the changes through callbacks.
 */
#include "print/grids/CadreImpGrilleCible.h"

#include <algorithm>
#include <utility>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Printers.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionUtil.h"
#include "print/framework/RapportZV.h"
#include "print/grids/CibleMailEmploi.h"
#include "print/modele/ReglesCadresGrille.h"
#include "print/modele/ReglesCibleGrille.h"
#include "print/options/ProprietesImpression.h"
#include "print/options/ReglesImprimante.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

// Slot 1; the frame's accessor of the same name hides the constant.
constexpr Integer CibleImprimante_ = CibleImprimante;

// Sets a control's text without running its change handler.
void TexteSansEvenement(TQSbsSkinEdit* edit, const std::string& texte) {
  // The handler is moved out while the text is set and put back afterwards. Otherwise loading a
  // value would run the change handler, which would write it back into the options as if the user
  // had typed it.
  TNotifyEvent garde = std::exchange(edit->OnChange, TNotifyEvent());
  edit->SetText(texte);
  edit->OnChange = std::move(garde);
}

// The units of a custom size, in the units' combos' order.
const char* const AbreviationMillimetre = "mm";
const char* const AbreviationPixel = "px";

// Accepts digits only, after trimming: " 012 " gives 12, while an empty text, "-5" or "1.5" is
// refused and leaves v untouched. The limit of 9 digits keeps std::stoi within a 32-bit integer,
// as 999999999 is below 2147483647.
bool LireEntierSaisi(const std::string& texte, Integer& v) {
  const std::string t = Trim(texte);
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  v = std::stoi(t);
  return true;
}

// The choice of target, then one panel per target over the same place (the
// printer's, the e-mail's, the PDF files'), the picture's format on the
// right; each control belongs to its parent.
const TDescriptionControle kControlesCible[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 480, .H = 150},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, PanelTypeSortie)), .L = 480, .H = 26,
     .Option = 3, .Aligne = alTop},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RBCibleImprimante)),
     .Parent = "PanelTypeSortie", .X = 120, .Y = 4, .L = 90, .H = 17},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RBCibleEmail)),
     .Parent = "PanelTypeSortie", .X = 220, .Y = 4, .L = 80, .H = 17},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RBCiblePDF)),
     .Parent = "PanelTypeSortie", .X = 310, .Y = 4, .L = 80, .H = 17},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, PanelImprimante)),
     .Y = 26, .L = 480, .H = 124, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, LabelNom)), .Parent = "PanelImprimante", .X = 5,
     .Y = 8, .L = 60, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, LabelNomImprimante)),
     .Parent = "PanelImprimante", .X = 70, .Y = 8, .L = 300, .H = 16, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, BtnConfigurerImprimante)),
     .Parent = "PanelImprimante", .X = 380, .Y = 4, .L = 22, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, LabelNombreCopie)), .Parent = "PanelImprimante",
     .X = 5, .Y = 36, .L = 110, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, EditNbCopies)), .Parent = "PanelImprimante",
     .X = 120, .Y = 33, .L = 40, .H = 21},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, CheckBoxCopiesTriees)), .Parent = "PanelImprimante",
     .X = 180, .Y = 35, .L = 200, .H = 17},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, LabelFormat)), .Parent = "PanelImprimante",
     .X = 5, .Y = 66, .L = 110, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, ComboBoxFormatPapier)),
     .Parent = "PanelImprimante", .X = 120, .Y = 63, .L = 260, .H = 20},
    // The left half beside the format: each box on its line, the kinds of
    // the printable version under its box (beside it they would pass under
    // the format).
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, PanelEmail)),
     .Y = 26, .L = 480, .H = 124, .Option = 3},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, CBAvecVersionImp)),
     .Parent = "PanelEmail", .X = 5, .Y = 6, .L = 200, .H = 17},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_HTML)),
     .Parent = "PanelEmail", .X = 24, .Y = 25, .L = 60, .H = 17, .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_PDF)),
     .Parent = "PanelEmail", .X = 94, .Y = 25, .L = 50, .H = 17, .Option = 1},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, CBAvecImageEmail)),
     .Parent = "PanelEmail", .X = 5, .Y = 46, .L = 200, .H = 17},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, CBAjusterImage)),
     .Parent = "PanelEmail", .X = 24, .Y = 65, .L = 180, .H = 17},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, PanelPDF)),
     .Y = 26, .L = 480, .H = 124, .Option = 3},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, CBUnDocParRessource)),
     .Parent = "PanelPDF", .X = 5, .Y = 8, .L = 200, .H = 17},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, CBOuvertureDossier)),
     .Parent = "PanelPDF", .X = 5, .Y = 28, .L = 200, .H = 17},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, PanelFormat)),
     .X = 240, .Y = 26, .L = 240, .H = 124, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleCible, LabelTitreFormat)), .Parent = "PanelFormat",
     .X = 5, .Y = 4, .L = 100, .H = 16, .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_A5)),
     .Parent = "PanelFormat", .X = 5, .Y = 22, .L = 45, .H = 17, .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_A4)),
     .Parent = "PanelFormat", .X = 55, .Y = 22, .L = 45, .H = 17, .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_A3)),
     .Parent = "PanelFormat", .X = 105, .Y = 22, .L = 45, .H = 17, .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, RB_Personnalise)),
     .Parent = "PanelFormat", .X = 5, .Y = 42, .L = 120, .H = 17, .Option = 2},
    // Below the custom-size button, whose caption it would cover.
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, PanelTaille)),
     .Parent = "PanelFormat", .X = 56, .Y = 62, .L = 150, .H = 56, .Option = 3},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, LabelTailleImageX)),
     .Parent = "PanelTaille", .Y = 6, .L = 15, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, EditTailleImageX)),
     .Parent = "PanelTaille", .X = 18, .Y = 3, .L = 50, .H = 21},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, ComboTailleImageX)),
     .Parent = "PanelTaille", .X = 72, .Y = 3, .L = 50, .H = 20},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, LabelTailleImageY)),
     .Parent = "PanelTaille", .Y = 32, .L = 15, .H = 16, .Option = 1},
    {.Genre = kSaisieSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, EditTailleImageY)),
     .Parent = "PanelTaille", .X = 18, .Y = 29, .L = 50, .H = 21},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCibleGrille, TFrameImpGrilleCible, ComboTailleImageY)),
     .Parent = "PanelTaille", .X = 72, .Y = 29, .L = 50, .H = 20},
};

}  // namespace

TFrameImpGrilleCible::TFrameImpGrilleCible(TComponent* owner) : TQSSkinFrame(owner) {
  // The controls must be built before a handler is attached, since this binds the member pointers
  // used below.
  controles_.Construire(kControlesCible);
  // Its caption on the left, before the choices (centred, the choices
  // would cover it).
  PanelTypeSortie->SetAlignment(taLeftJustify);
  // The three buttons share one handler, which looks at the checked states instead of being told
  // which button was clicked.
  for (TQSSkinRadioButton* r : {RBCibleImprimante, RBCibleEmail, RBCiblePDF})
    r->OnClick = [this](TObject*) { RBCibleClick(); };
  BtnConfigurerImprimante->OnClick = [this](TObject*) { BtnConfigurerImprimanteClick(); };
  // Three characters match the upper bound of 999 that EditNbCopiesChange applies.
  EditNbCopies->SetMaxLength(3);
  EditNbCopies->OnChange = [this](TObject*) { EditNbCopiesChange(); };
  CheckBoxCopiesTriees->OnClick = [this](TObject*) { CheckBoxCopiesTrieesClick(); };
  ComboBoxFormatPapier->OnChange = [this](TObject*) { ComboBoxFormatPapierChange(); };
  CBAvecVersionImp->OnClick = [this](TObject*) { CBAvecVersionImpClick(); };
  CBAvecImageEmail->OnClick = [this](TObject*) { CBAvecImageEmailClick(); };
  CBAjusterImage->OnClick = [this](TObject*) { CBAjusterImageClick(); };
  RB_HTML->OnClick = [this](TObject*) { RB_TypeDocumentClick(); };
  RB_PDF->OnClick = [this](TObject*) { RB_TypeDocumentClick(); };
  CBUnDocParRessource->OnClick = [this](TObject*) { CBUnDocParRessourceClick(); };
  CBOuvertureDossier->OnClick = [this](TObject*) { CBOuvertureDossierClick(); };
  for (TQSSkinRadioButton* r : {RB_A5, RB_A4, RB_A3, RB_Personnalise}) r->OnClick = [this](TObject*) { RBFormatClick(); };
  for (TQSbsSkinEdit* e : {EditTailleImageX, EditTailleImageY}) {
    // The size fields only display. A mouse click opens an in-place entry over the field, so a
    // typed size always passes through SaisirTailleImage and its bounds.
    e->SetReadOnly(true);
    // Kept as a value for the lambda, because the loop variable e no longer exists when the click
    // comes.
    const bool largeur = e == EditTailleImageX;
    e->OnMouseUp = [this, largeur](TObject*, TMouseButton, TShiftState, Integer, Integer) { EditTailleImage(largeur); };
  }
  ComboTailleImageX->OnChange = [this](TObject*) { ComboTailleImageChange(ComboTailleImageX); };
  ComboTailleImageY->OnChange = [this](TObject*) { ComboTailleImageChange(ComboTailleImageY); };
}

// ---- targets ----

bool TFrameImpGrilleCible::CibleDisponible(Integer n) const { return Cibles && Cibles->Cible(n); }
// Null without a list or when the slot of CibleCourante is empty, so callers test the result.
TCibleRapport* TFrameImpGrilleCible::CibleActive() const { return Cibles ? Cibles->Cible(CibleCourante) : nullptr; }
// The four typed accessors return null in three cases: no list, an empty slot, or a target of
// another class in the slot. They search the list again at each call, so they follow a list
// replaced by Initialiser.
TCibleRapportImprimanteZV* TFrameImpGrilleCible::CibleImprimante() const {
  return Cibles ? dynamic_cast<TCibleRapportImprimanteZV*>(Cibles->Cible(CibleImprimante_)) : nullptr;
}
TCibleMailImprimanteZVEmploi* TFrameImpGrilleCible::CibleMail() const {
  return Cibles ? dynamic_cast<TCibleMailImprimanteZVEmploi*>(Cibles->Cible(CibleMailImprimante)) : nullptr;
}
TCibleRapportPDFZV* TFrameImpGrilleCible::CiblePDF() const {
  // The global qualifier is needed because inside the class the plain name means this method, not
  // the slot constant.
  return Cibles ? dynamic_cast<TCibleRapportPDFZV*>(Cibles->Cible(::CiblePDF)) : nullptr;
}
TCibleRapportEcran* TFrameImpGrilleCible::CibleEcran() const {
  return Cibles ? dynamic_cast<TCibleRapportEcran*>(Cibles->Cible(CiblePublication)) : nullptr;
}
// The pointer leads into the target itself: a write through it changes the target's options at
// once, and it must not outlive the target.
TOptionsCibleEmail* TFrameImpGrilleCible::OptionsMail() const {
  return CibleMail() ? &CibleMail()->OptionsCibleEmail : nullptr;
}

// Chooses the picture settings that the format and size controls edit, so the same controls serve
// the e-mail, the PDF files and the publication. The result points into the target's options. It
// is null for the printer, which has no picture format here, and for a target that is absent.
TRenduImage* TFrameImpGrilleCible::RenduCourant() const {
  switch (CibleCourante) {
    case CibleMailImprimante: return OptionsMail() ? &OptionsMail()->Rendu : nullptr;
    case ::CiblePDF: return CiblePDF() ? &CiblePDF()->OptionsPDF()->Rendu : nullptr;
    case CiblePublication: return CibleEcran() ? &CibleEcran()->OptionsImage()->Rendu : nullptr;
    default: return nullptr;
  }
}

// The rendering passed on may be null, as it is for the printer.
bool TFrameImpGrilleCible::OrientationImposee(bool& portrait) const {
  return OrientationImposeeCadre(CibleCourante, RenduCourant(), portrait);
}

void TFrameImpGrilleCible::LireProprietes(const TProprietes& arbre) {
  props_imp::Lire(arbre, "CibleCourante", CibleCourante);
  // A value of 0 after reading is taken as no target and becomes the printer. Call this before
  // Initialiser, which checks the button of CibleCourante.
  if (CibleCourante == 0) CibleCourante = CibleImprimante_;
}

void TFrameImpGrilleCible::EcrireProprietes(TProprietes& arbre) const {
  props_imp::Ecrire(arbre, "CibleCourante", CibleCourante);
}

void TFrameImpGrilleCible::Notifier(const TNotifyEvent& e) {
  if (e) e(this);
}

// Copies the whole set of options one way, from the printer to the e-mail target. Each handler
// that changes a printer option calls it, otherwise the e-mail target would keep the earlier
// values. Nothing happens if either target is absent.
void TFrameImpGrilleCible::PartagerOptionsImprimante() {
  TCibleRapportImprimanteZV* imprimante = CibleImprimante();
  TCibleMailImprimanteZVEmploi* mail = CibleMail();
  if (imprimante && mail) *mail->OptionsImprimante() = *imprimante->OptionsImprimante();
}

void TFrameImpGrilleCible::AppliquerCible() {
  if (TCibleRapport* c = CibleActive()) c->AppliquerParametresPeripherique();
}

// ---- set-up ----

void TFrameImpGrilleCible::Initialiser(TListeCibleRapportZV* cibles, TQSSkinImpressionPrevi* apercu,
                                       TNotifyEvent surChangementCible, TNotifyEvent surChangementFormat) {
  // The list is stored first, since every availability test and accessor below reads it.
  Cibles = cibles;
  Apercu = apercu;
  SurChangementCible = std::move(surChangementCible);
  SurChangementFormat = std::move(surChangementFormat);
  // When the publication slot exists, the heading announces the picture size and the three target
  // buttons get no caption.
  if (CibleDisponible(CiblePublication)) {
    PanelTypeSortie->SetCaption("  " + TraduireCle("FrameImpressionGrilleCibleTailleImageOWKPublication") + " :");
  } else {
    PanelTypeSortie->SetCaption("  " + TraduireCle("VclQrImprimanteTypeDeSortie") + " :");
    RBCibleImprimante->SetCaption(TraduireCle("VclQrImprimanteSortieImprimante"));
    RBCibleEmail->SetCaption(TraduireCle("VclQrImprimanteSortieEmail"));
    RBCiblePDF->SetCaption(TraduireCle("VclQrImprimanteSortiePdf"));
  }
  LabelNombreCopie->SetCaption(TraduireCle("EcrImpressionEmploiNbDeCopies") + " :");
  LabelNom->SetCaption(TraduireCle("SupConstNom") + " :");
  LabelFormat->SetCaption(TraduireCle("SupConstFormat1") + " :");
  CheckBoxCopiesTriees->SetCaption(TraduireCle("EcrImpressionEmploiCopiesTriees"));
  BtnConfigurerImprimante->SetHint(TraduireCle("SupConstConfigurer1"));
  BtnConfigurerImprimante->SetShowHint(true);
  BtnConfigurerImprimante->ChargerImage("ImpParametres");
  CBUnDocParRessource->SetCaption(TraduireCle("VclQrImprimanteUnDocumentParRessource"));
  CBOuvertureDossier->SetCaption(TraduireCle("VclQrImprimanteOuvertureDossier"));
  CBAvecVersionImp->SetCaption(TraduireCle("VclQrImprimanteVersionImprimable"));
  CBAvecImageEmail->SetCaption(TraduireCle("VclQrImprimanteApercuEmail"));
  CBAjusterImage->SetCaption(TraduireCle("VclQrImprimanteAjusterDansEditeur"));
  RB_HTML->SetCaption("mhtml");
  RB_PDF->SetCaption("pdf");
  LabelTitreFormat->SetCaption(TraduireCle("VclQrImprimanteFormat") + " :");
  RB_A5->SetCaption("A5");
  RB_A4->SetCaption("A4");
  RB_A3->SetCaption("A3");
  RB_Personnalise->SetCaption(TraduireCle("VclQrImprimantePersonnalise"));
  LabelTailleImageX->SetCaption(TraduireCle("VclQrImprimanteL"));
  LabelTailleImageY->SetCaption(TraduireCle("VclQrImprimanteH"));
  if (TQSbsSkinData* d = DonneesSkin(1)) PanelTypeSortie->SetColor(TColor(d->SkinJeuxCouleurs().Couleurs[4]));
  for (TPanel* p : {PanelImprimante, PanelPDF, PanelEmail}) p->SetAlign(alClient);
  // The target buttons of the slots that exist, each 10 pixels after the
  // previous one shown.
  TVueCibleGrille vue;
  ReglerBoutonsCible({.Imprimante = CibleDisponible(CibleImprimante_),
                      .Mail = CibleDisponible(CibleMailImprimante),
                      .Pdf = CibleDisponible(::CiblePDF)},
                     CibleCourante, vue);
  // The buttons' visibility must be applied before the positions are worked out, because the PDF
  // button's place depends on whether the e-mail one is visible.
  controles_.Appliquer(vue);
  RBCibleEmail->SetLeft(RBCibleImprimante->Left() + RBCibleImprimante->Width() + 10);
  // With the built sizes the printer button at 120, 90 wide, puts the e-mail button at 220, and
  // that one, 80 wide, puts the PDF button at 310. If the e-mail button is hidden, the PDF button
  // takes its place at 220.
  RBCiblePDF->SetLeft(RBCibleEmail->Visible() ? RBCibleEmail->Left() + RBCibleEmail->Width() + 10
                                              : RBCibleEmail->Left());
  // The options are shared before the active target is applied, so an e-mail target already has
  // the printer's options when its device parameters are set.
  PartagerOptionsImprimante();
  AppliquerCible();
}

// Brings the whole frame in line with CibleCourante: reads the device parameters back, shows the
// right panels, moves the shared panels into place, loads the values, then tells the owner. It
// runs after each change of target.
void TFrameImpGrilleCible::Actualiser() {
  bool papierChange = false;
  if (TCibleRapport* c = CibleActive()) c->LireParametresPeripherique(papierChange);
  // The panels of the target shown and the boxes loaded before the panels
  // are placed: a hidden panel takes no place in its parent's alignment.
  TOptionsCibleEmail* mail = CibleCourante == CibleMailImprimante ? OptionsMail() : nullptr;
  TCibleRapportPDFZV* pdf = CibleCourante == ::CiblePDF ? CiblePDF() : nullptr;
  // False only when the e-mail or PDF target is chosen but its options cannot be found; the
  // printer and the publication do not depend on this test.
  const bool avecOptions = CibleCourante == CibleMailImprimante ? mail != nullptr
                           : CibleCourante == ::CiblePDF        ? pdf != nullptr
                                                                : true;
  TVueCibleGrille vue;
  ReglerPanneauxCible(CibleCourante, avecOptions, vue);
  if (mail) ReglerVueEmail(*mail, vue);
  if (pdf) ReglerVuePDF(*pdf->OptionsPDF(), AvecUnDocumentParRessource, vue);
  controles_.Appliquer(vue);
  // One format panel serves both the e-mail and the PDF files, so it is moved into the panel of
  // the target shown. It takes half the frame: 240 pixels of 480.
  const auto placerFormat = [this](TWinControl* parent) {
    PanelFormat->SetParent(parent);
    PanelFormat->SetAlign(alRight);
    PanelFormat->SetWidth(Width() / 2);
    // The custom size's panel, its own size kept, below the custom-size
    // button (the e-mail and the PDF files).
    PanelTaille->SetParent(PanelFormat);
    // The alignment is removed before the bounds are set, so that the position given holds. The
    // position is set each time because the publication case moves the same panel elsewhere.
    PanelTaille->SetAlign(alNone);
    PanelTaille->SetBounds(56, 62, PanelTaille->Width(), PanelTaille->Height());
  };
  switch (CibleCourante) {
    case CibleImprimante_:
      ChargerImprimante();
      break;
    case CibleMailImprimante:
      if (mail) {
        // The format panel is placed first because the box widths are measured from its left edge.
        // With that edge at 240, a box at 5 becomes 231 wide and one at 24 becomes 212, which
        // leaves a gap of 4 pixels. The lower bound of 0 avoids a negative width in a very narrow
        // frame.
        placerFormat(PanelEmail);
        // The boxes take the half the format leaves them.
        for (TQSSkinCheckBox* c : {CBAvecVersionImp, CBAvecImageEmail, CBAjusterImage})
          c->SetWidth(std::max<Integer>(0, PanelFormat->Left() - c->Left() - 4));
        RB_PDF->SetLeft(RB_HTML->Left() + RB_HTML->Width() + 10);
        ChargerFormat();
      }
      break;
    case ::CiblePDF:
      if (pdf) {
        // When one document per resource is not offered, this box moves up to the first line, at 8
        // instead of 28.
        CBOuvertureDossier->SetTop(AvecUnDocumentParRessource ? 28 : 8);
        placerFormat(PanelPDF);
        for (TQSSkinCheckBox* c : {CBUnDocParRessource, CBOuvertureDossier})
          c->SetWidth(std::max<Integer>(0, PanelFormat->Left() - c->Left() - 4));
        ChargerFormat();
      }
      break;
    case CiblePublication:
      // The custom size's panel alone under the choice of target.
      PanelTaille->SetParent(this);
      // The publication has no format choice, so the size panel leaves the format panel and sits
      // directly on the frame. For the same reason only the size is loaded, not the format
      // buttons.
      PanelTaille->SetAlign(alNone);
      PanelTaille->SetBounds(5, 35, PanelTaille->Width(), PanelTaille->Height());
      ChargerTaille();
      break;
    default: break;
  }
  // The printer is left out because it has no picture size to enable. For the others this comes
  // after loading, once the format is settled.
  if (CibleCourante != CibleImprimante_) ActiverTaille();
  // The owner is told last, when panels and values are in place. For the printer,
  // ChargerImprimante has already sent the format notification once, so that callback must accept
  // being run twice in one refresh.
  Notifier(SurChangementCible);
  Notifier(SurChangementFormat);
}

// ---- printer ----

void TFrameImpGrilleCible::ChargerImprimante() {
  // Sent before the target is looked up, so the owner is told even when there is no printer
  // target.
  Notifier(SurChangementFormat);
  TCibleRapportImprimanteZV* imprimante = CibleImprimante();
  TPrinter* p = Printer();
  // With no printer installed the name is left blank, instead of asking for the name of a printer
  // that does not exist.
  LabelNomImprimante->SetCaption(p && p->HasPrinter() ? p->PrinterName() : "");
  if (!imprimante) return;
  TOptionsCibleImprimante* o = imprimante->OptionsImprimante();
  // Both values are loaded without their handlers, which would write them back into the options
  // and copy those to the e-mail target again.
  TexteSansEvenement(EditNbCopies, std::to_string(o->Copies));
  CocherSansEvenement(CheckBoxCopiesTriees, o->CopiesTriees);
  ComboBoxFormatPapier->Vider();
  // If no entry has the code of the current paper, the first one is shown and the option itself is
  // not changed. Entries are added in the order of FormatsPapier, so a combo index is also an
  // index in that list; ComboBoxFormatPapierChange depends on this.
  Integer choisi = 0;
  for (std::size_t i = 0; i < o->FormatsPapier.size(); ++i) {
    ComboBoxFormatPapier->Items()->Add(o->FormatsPapier[i].Nom);
    if (o->FormatsPapier[i].Code == o->FormatPapier) choisi = Integer(i);
  }
  if (ComboBoxFormatPapier->Items()->Count() > 0) ComboBoxFormatPapier->SetItemIndex(choisi);
  imprimante->AppliquerParametresPeripherique();
}

void TFrameImpGrilleCible::BtnConfigurerImprimanteClick() {
  TCibleRapportImprimanteZV* imprimante = CibleImprimante();
  if (!imprimante) return;
  // The options are sent to the device before the dialog opens, so that it starts from the frame's
  // values. After a confirmation they are read back in the other direction and the controls
  // reloaded.
  imprimante->AppliquerParametresPeripherique();
  TPrinterSetupDialog dialogue;
  if (dialogue.Execute()) {
    bool papierChange = false;
    imprimante->LireParametresPeripherique(papierChange);
    if (papierChange) Notifier(SurChangementPapier);
    ChargerImprimante();
  }
  // Done after a cancel as well as after a confirmation, and before the options are shared, so the
  // e-mail target receives the margins just read.
  imprimante->OptionsImprimante()->LireMargesImprimante();
  PartagerOptionsImprimante();
  Notifier(SurChangementCible);
}

void TFrameImpGrilleCible::EditNbCopiesChange() {
  Integer copies = 0;
  // An empty or non-numeric text, as happens while the user is retyping, leaves the last number of
  // copies in force.
  if (!CibleImprimante() || !LireEntierSaisi(EditNbCopies->Text(), copies)) return;
  // The option is held between 1 and 999: a typed 0 is stored as 1, and 250 stays 250. The text is
  // not rewritten during typing; ActualiserNombreCopies brings it in line later.
  CibleImprimante()->OptionsImprimante()->Copies = std::clamp(copies, Integer(1), Integer(999));
  PartagerOptionsImprimante();
}

void TFrameImpGrilleCible::CheckBoxCopiesTrieesClick() {
  if (CibleImprimante()) CibleImprimante()->OptionsImprimante()->CopiesTriees = EstCoche(CheckBoxCopiesTriees);
  PartagerOptionsImprimante();
}

void TFrameImpGrilleCible::ComboBoxFormatPapierChange() {
  TCibleRapportImprimanteZV* imprimante = CibleImprimante();
  const Integer i = ComboBoxFormatPapier->ItemIndex();
  if (!imprimante || i < 0) return;
  TOptionsCibleImprimante* o = imprimante->OptionsImprimante();
  // Choosing the paper already in force stops here, which avoids setting the device again and
  // sending two notifications for nothing.
  if (std::size_t(i) >= o->FormatsPapier.size() || o->FormatsPapier[std::size_t(i)].Code == o->FormatPapier) return;
  o->FormatPapier = o->FormatsPapier[std::size_t(i)].Code;
  // The e-mail target gets the new paper before the device is set and before the owner is told, so
  // the callbacks find both targets in agreement.
  PartagerOptionsImprimante();
  imprimante->AppliquerParametresPeripherique();
  Notifier(SurChangementPapier);
  Notifier(SurChangementFormat);
}

void TFrameImpGrilleCible::ActualiserNombreCopies() {
  if (CibleCourante != CibleImprimante_ || !CibleImprimante()) return;
  const Integer copies = CibleImprimante()->OptionsImprimante()->Copies;
  // Compares texts, not numbers, so a field showing "007" for 7 copies is rewritten as "7". The
  // text is set without its handler, as the option already holds the value.
  if (EditNbCopies->Text() != std::to_string(copies)) TexteSansEvenement(EditNbCopies, std::to_string(copies));
  CibleImprimante()->AppliquerParametresPeripherique();
}

void TFrameImpGrilleCible::RBCibleClick() {
  // If none of the three is checked, CibleCourante keeps its value and the frame is simply
  // refreshed.
  if (RBCibleImprimante->Checked())
    CibleCourante = CibleImprimante_;
  else if (RBCiblePDF->Checked())
    CibleCourante = ::CiblePDF;
  else if (RBCibleEmail->Checked())
    CibleCourante = CibleMailImprimante;
  Actualiser();
}

// ---- format and size of the pictures ----

void TFrameImpGrilleCible::ChargerFormat() {
  TRenduImage* r = RenduCourant();
  if (!r) return;
  TVueCibleGrille vue;
  ReglerVueFormat(*r, vue);
  controles_.Appliquer(vue);
  ChargerTaille();
}

// placeholder
void TFrameImpGrilleCible::ChargerTaille() {
  TRenduImage* r = RenduCourant();
  if (!r) return;
  for (TQSbsSkinComboBox* c : {ComboTailleImageX, ComboTailleImageY}) {
    c->Vider();
    c->Items()->Add(AbreviationMillimetre);
    c->Items()->Add(AbreviationPixel);
    c->SetItemIndex(r->Unite == UniteRenduPx ? 1 : 0);
  }
  BornerRenduCadre(*r);
  AfficherTaille(false);
}

void TFrameImpGrilleCible::AfficherTaille(bool arrondi) {
  TRenduImage* r = RenduCourant();
  if (!r) return;
  EditTailleImageX->SetText(std::to_string(TailleRenduAffichee(*r, true, arrondi)));
  EditTailleImageY->SetText(std::to_string(TailleRenduAffichee(*r, false, arrondi)));
}

void TFrameImpGrilleCible::ActiverTaille() {
  TVueCibleGrille vue;
  ReglerVueTaille(RenduCourant(), vue);
  controles_.Appliquer(vue);
}

void TFrameImpGrilleCible::EditTailleImage(bool largeur) {
  TQSbsSkinEdit* edit = largeur ? EditTailleImageX : EditTailleImageY;
  if (!RenduCourant() || !edit->Enabled()) return;
  std::string texte = edit->Text();
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieNumeriqueEnPlace(edit, edtInteger, edit->ClientRect(), "####", false, true, false,
                             ValiderSurTabulationOuRetour, touche, texte, false)) {
    SaisirTailleImage(largeur, texte);
    if (touche == tvTabulationAvant) {
      if (largeur)
        EditTailleImage(false);
      else
        ComboTailleImageX->SetFocus();
      return;
    }
  }
  Notifier(SurChangementCible);
}

void TFrameImpGrilleCible::SaisirTailleImage(bool largeur, const std::string& texte) {
  TRenduImage* r = RenduCourant();
  Integer saisie = 0;
  if (!r || !LireEntierSaisi(texte, saisie)) return;
  Integer pixels = 0;
  BornerTailleRendu(saisie, r->Unite == UniteRenduMm, largeur, pixels);
  (largeur ? r->Largeur : r->Hauteur) = std::clamp(pixels, TailleRenduMin, TailleRenduMax);
  (largeur ? EditTailleImageX : EditTailleImageY)->SetText(std::to_string(TailleRenduAffichee(*r, largeur, true)));
  AppliquerCible();
  Notifier(SurChangementFormat);
}

void TFrameImpGrilleCible::ComboTailleImageChange(TQSbsSkinComboBox* combo) {
  TRenduImage* r = RenduCourant();
  if (!r || !combo || combo->ItemIndex() < 0) return;
  r->Unite = combo->ItemIndex() == 1 ? UniteRenduPx : UniteRenduMm;
  ComboTailleImageX->SetItemIndex(combo->ItemIndex());
  ComboTailleImageY->SetItemIndex(combo->ItemIndex());
  AfficherTaille(false);
}

void TFrameImpGrilleCible::RBFormatClick() {
  TRenduImage* r = RenduCourant();
  if (!r) return;
  if (RB_A3->Checked())
    r->Format = RenduA3;
  else if (RB_A4->Checked())
    r->Format = RenduA4;
  else if (RB_A5->Checked())
    r->Format = RenduA5;
  else if (RB_Personnalise->Checked())
    r->Format = RenduPersonnalise;
  AppliquerCible();
  ActiverTaille();
  Notifier(SurChangementCible);
  Notifier(SurChangementFormat);
}

// ---- e-mail and PDF ----

void TFrameImpGrilleCible::CBAvecVersionImpClick() {
  TOptionsCibleEmail* o = OptionsMail();
  if (!o) return;
  CocherDocumentImprimable(*o, EstCoche(CBAvecVersionImp));
  AppliquerEmail(*o);
}

void TFrameImpGrilleCible::CBAvecImageEmailClick() {
  TOptionsCibleEmail* o = OptionsMail();
  if (!o) return;
  CocherApercuDansEditeur(*o, EstCoche(CBAvecImageEmail));
  AppliquerEmail(*o);
}

void TFrameImpGrilleCible::AppliquerEmail(const TOptionsCibleEmail& o) {
  TVueCibleGrille vue;
  ReglerVueEmail(o, vue);
  controles_.Appliquer(vue);
}

void TFrameImpGrilleCible::CBAjusterImageClick() {
  if (TOptionsCibleEmail* o = OptionsMail()) o->AjusterDansEditeur = EstCoche(CBAjusterImage);
}

void TFrameImpGrilleCible::RB_TypeDocumentClick() {
  TOptionsCibleEmail* o = OptionsMail();
  if (!o) return;
  if (RB_HTML->Checked())
    o->TypeDocument = DocumentMhtml;
  else if (RB_PDF->Checked())
    o->TypeDocument = DocumentPdf;
}

void TFrameImpGrilleCible::CBUnDocParRessourceClick() {
  if (CiblePDF()) CiblePDF()->OptionsPDF()->UnDocumentParRessource = EstCoche(CBUnDocParRessource);
}

void TFrameImpGrilleCible::CBOuvertureDossierClick() {
  if (CiblePDF()) CiblePDF()->OptionsPDF()->OuvertureDossier = EstCoche(CBOuvertureDossier);
}
