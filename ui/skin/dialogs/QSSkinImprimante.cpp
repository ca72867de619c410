/*
 * Runs the print panel: choix_ and options_ hold what the user chose, and the setters carry each
 * value to its control and, when one is attached, to the report Etat. DefinirCible is the hub: it
 * stores the target, and AfficherCible then refreshes the controls, the paper and the margin
 * limits. Loaded must fill the lists before pret_ lets button clicks through. LireProprietes loads
 * stored options and AppliquerOptions replays them through the same setters. The Regler functions
 * fill a TVueImprimante, which controles_ then applies.
 */
#include "ui/skin/dialogs/QSSkinImprimante.h"

#include <algorithm>
#include <cstdlib>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Printers.h"
#include "ui/skin/dialogs/VueImprimante.h"

namespace {

// The faces offered for the list: those the program ships metric twins of.
const char* const kPolices[] = {"Arial", "Courier New", "Times New Roman"};

// Two decimals with the user's separator, as the lists show numbers.
std::string Format2(Extended v) { return FormatFloat("0.00", double(v)); }

// A decimal text with "." or "," as separator; false when it is no number.
bool LireReel(const std::string& texte, Extended& v) {
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c == ',' ? '.' : c;
  // The length is bounded before conversion, and an empty text is no number. Spaces are already
  // gone and a comma has become a point, so "1 234,5" is read as 1234.5.
  if (t.empty() || t.size() > 30) return false;
  char* fin = nullptr;
  v = std::strtod(t.c_str(), &fin);
  // The whole text must have been used: "2.5cm" stops at the c and is refused. v has been written
  // even then, so callers must look at the result first.
  return fin && !*fin;
}

bool LireEntier(const std::string& texte, Integer& v) {
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c;
  // Digits alone pass, so a sign or a separator is refused. Nine digits at most keep std::stoi
  // within a 32-bit integer.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  v = std::stoi(t);
  return true;
}

}  // namespace

TEtatImprimante EtatImprimanteCourante() {
  TEtatImprimante e;
  TPrinter* p = Printer();
  // Without a printer the state keeps its default values.
  if (!p->HasPrinter()) return e;
  e.Nom = p->PrinterName();
  e.ResolutionX = e.ResolutionY = p->Resolution();
  e.DecalageX = p->PhysicalOffset().X;
  e.DecalageY = p->PhysicalOffset().Y;
  return e;
}

// Packs the offered targets from left to right. All three stand at 90, 170 and 230; without the
// printer, e-mail is at 90 and PDF at 150. A target not offered keeps the structure's default
// position.
TPositionsCibles PositionsCibles(bool imprimante, bool email, bool pdf) {
  TPositionsCibles p;
  if (imprimante) p.Imprimante = 90;
  if (email) p.Email = 90 + (imprimante ? 80 : 0);
  if (pdf) p.PDF = 90 + (imprimante ? 80 : 0) + (email ? 60 : 0);
  return p;
}

TQSSkinImprimante::TQSSkinImprimante(TComponent* owner)
    : TCustomPanel(owner),
      skin_(std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); })) {
  SetBevelOuter(bvNone);
  SetCaption("");
  Construire();
  // Points into options_, at the minimum margins of the current target; AfficherCible moves it
  // when the target changes. Limiter reads through it.
  margesMinimales_ = &options_.CibleImprimante.MargesMinimales;
  choix_.Selection = true;
  // These calls act on controls, so they must follow Construire.
  SetAffichagePDFUnDocumentParRessource(false);
  PlacerCibles();
  SetRessourcesAffichage(false);
  // The panel's own converter, for the printer and the screen.
  convertisseur_ = std::make_unique<TPorteeConvertisseurUnitesImp>(TConvertisseurUnitesImp::PourImprimante());
}

TQSSkinImprimante::~TQSSkinImprimante() {
  // Released by hand so that it goes before the other members.
  convertisseur_.reset();
  // The helper goes last (after the controls the layer frees).
}

bool TQSSkinImprimante::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
}

void TQSSkinImprimante::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const auto& c = donnees->SkinJeuxCouleurs().Couleurs;
  Font()->SetColor(c[5]);
  SetColor(c[0]);
  // The skin helper that calls this is made before Construire runs, so the band is tested first.
  if (bandeSortie_) bandeSortie_->SetColor(c[4]);
}

void TQSSkinImprimante::SetParent(TWinControl* parent) {
  TCustomPanel::SetParent(parent);
  // The tabs are placed once, at the first real parent; a later change of parent finds Onglets
  // already placed and leaves here.
  if (!parent || Onglets->Parent()) return;
  for (TQSbsSkinComboBox* u : {blocEmail_.UniteL, blocEmail_.UniteH, blocPDF_.UniteL, blocPDF_.UniteH})
    if (u->Items()->Count() == 0) {
      // The order matters: AfficherBlocFormat uses the stored unit code directly as the index in
      // this list.
      u->Items()->Add("mm");
      u->Items()->Add("px");
    }
  Onglets->SetParent(client_);
  Onglets->SetAlign(alClient);
  for (Integer i = 0; i < 5; ++i) {
    Pages[i]->SetPageControl(Onglets);
    panneauxPages_[i]->SetParent(Pages[i]);
    panneauxPages_[i]->SetAlign(alClient);
  }
  // The page switches may have been set before the tabs had a parent, so their stored flags are
  // applied again here.
  Pages[1]->SetTabVisible(contenuAffichage_);
  Pages[2]->SetTabVisible(optionsAffichage_);
  Pages[3]->SetTabVisible(options2Affichage_);
  Pages[4]->SetTabVisible(choix_.Cible == 2);
  Onglets->SetActivePage(Pages[0]);
  AfficherCible();
}

void TQSSkinImprimante::Loaded() {
  TCustomPanel::Loaded();
  RemplirPolices();
  RemplirTailles();
  RemplirCopies();
  // Set once the lists are filled. Before that, the size limits do not refill their list and Garde
  // drops its work.
  pret_ = true;
  if (Etat) {
    Traduire();
    // False keeps the copies and orientation of the options instead of taking the printer's.
    LireParametresImprimante(false);
    MettreAJourZone();
  }
}

// --- the lists of the combos -----------------------------------------------

void TQSSkinImprimante::RemplirPolices() {
  CbPolices->Items()->Clear();
  for (const char* p : kPolices) CbPolices->Items()->Add(p);
  const Integer i = CbPolices->IndexTexte("Arial");
  CbPolices->SetItemIndex(i >= 0 ? i : 0);
}

void TQSSkinImprimante::RemplirTailles() {
  CbTailles->Items()->Clear();
  // An item's index is its size less tailleMin_, which ChoisirTaillePolice undoes. With sizes 6 to
  // 12, the preferred 8 is at index 2; when 8 is outside the range, the first size is selected.
  for (Integer t = tailleMin_; t <= tailleMax_; ++t) CbTailles->Items()->Add(std::to_string(t));
  if (tailleMax_ < tailleMin_)
    CbTailles->SetItemIndex(-1);
  else if (8 >= tailleMin_ && 8 <= tailleMax_)
    CbTailles->SetItemIndex(8 - tailleMin_);
  else
    CbTailles->SetItemIndex(0);
}

void TQSSkinImprimante::RemplirCopies() {
  CbCopies->Items()->Clear();
  // The index is the number of copies less one; LireParametresImprimante relies on this and on the
  // limit of 50.
  for (Integer i = 1; i <= 50; ++i) CbCopies->Items()->Add(std::to_string(i));
  CbCopies->SetItemIndex(0);
}

void TQSSkinImprimante::SetTailleFontMin(Integer v) {
  if (v < 1 || v > 39) return;
  // The minimum stops at the present maximum, and the other way round below. To go from 6-12 to
  // 14-20, set the maximum first: a minimum of 14 set first would stop at 12.
  tailleMin_ = std::min(v, tailleMax_);
  if (pret_) RemplirTailles();
}

void TQSSkinImprimante::SetTailleFontMax(Integer v) {
  if (v < 1 || v > 39) return;
  tailleMax_ = std::max(v, tailleMin_);
  if (pret_) RemplirTailles();
}

void TQSSkinImprimante::ChoisirPolice(const std::string& nom) {
  options_.Police.Nom = nom;
  if (Etat) Etat->FontName = nom;
}

void TQSSkinImprimante::ChoisirTaillePolice(Integer indice) {
  // A negative index means that no size is selected; the option and the report then keep theirs.
  if (indice < 0) return;
  options_.Police.TailleSouhaitee = indice + tailleMin_;
  if (Etat) Etat->FontSize = indice + tailleMin_;
}

// --- translation and layout ------------------------------------------------

void TQSSkinImprimante::Traduire() {
  // When this key has no translation, the whole translation is given up and the present captions
  // stay.
  if (TraduireCle("VclQrImprimanteConfiguration").empty()) return;
  const auto t = [](const char* cle) { return TraduireCle(cle); };
  groupeRessources_->SetCaption(" " + t("VclQrImprimanteRessourceAImprimer") + " ");
  RbSelection->SetCaption(t("VclQrImprimanteSelection"));
  RbExtraction->SetCaption(t("VclQrImprimanteExtraction"));
  RbTout->SetCaption(t("VclQrImprimanteTout"));
  bandeSortie_->SetCaption("  " + t("VclQrImprimanteTypeDeSortie") + " :");
  RbImprimante->SetCaption(t("VclQrImprimanteSortieImprimante"));
  RbEmail->SetCaption(t("VclQrImprimanteSortieEmail"));
  RbPDF->SetCaption(t("VclQrImprimanteSortiePdf"));
  // The name of a real printer is not overwritten here.
  if (!Printer()->HasPrinter()) LblNomImprimante->SetCaption(t("VclQrImprimanteAucune"));
  LblFormat->Font()->SetStyle(TFontStyles{fsBold});
  blocEmail_.Etiquettes[0]->SetCaption(t("VclQrImprimanteFormat") + " :");
  blocPDF_.Etiquettes[0]->SetCaption(t("VclQrImprimanteFormat") + " :");
  ChkNoirEtBlanc->SetCaption(t("VclQrImprimanteImpressionNoirEtBlanc"));
  BtnConfiguration->SetHint(t("VclQrImprimanteConfiguration"));
  ChkVersionImprimable->SetCaption(t("VclQrImprimanteVersionImprimable"));
  ChkApercuEmail->SetCaption(t("VclQrImprimanteApercuEmail"));
  ChkAjuster->SetCaption(t("VclQrImprimanteAjusterDansEditeur"));
  rbMhtml_->SetCaption(t("VclQrImprimanteMHtml"));
  rbPdfDoc_->SetCaption(t("VclQrImprimantePdf"));
  const char* const formats[4] = {"VclQrImprimanteA5", "VclQrImprimanteA4", "VclQrImprimanteA3",
                                  "VclQrImprimantePersonnalise"};
  for (TBlocFormat* b : {&blocEmail_, &blocPDF_}) {
    for (Integer i = 0; i < 4; ++i) b->Formats[i]->SetCaption(t(formats[i]));
    b->Etiquettes[1]->SetCaption(t("VclQrImprimanteL"));
    b->Etiquettes[2]->SetCaption(t("VclQrImprimanteH"));
  }
  ChkUnDocumentParRessource->SetCaption(t("VclQrImprimanteUnDocumentParRessource"));
  ChkOuvertureDossier->SetCaption(t("VclQrImprimanteOuvertureDossier"));
  const char* const onglets[5] = {"VclQrImprimanteMiseenpage", "VclQrImprimanteContenu", "VclQrImprimanteOptions",
                                  "VclQrImprimanteAutresOptions", "VclQrImprimanteParametreEmail"};
  for (Integer i = 0; i < 5; ++i) Pages[i]->SetCaption(t(onglets[i]));
  groupePolice_->SetCaption(" " + t("VclQrImprimantePolice") + " ");
  groupeOrientation_->SetCaption(" " + t("VclQrImprimanteOrientation") + " ");
  groupeMarges_->SetCaption(" " + t("VclQrImprimanteMargescm") + " ");
  groupeEntete_->SetCaption(" " + t("VclQrImprimanteTitreDePageEtPiedDePage") + " ");
  groupeColonnes_->SetCaption(" " + t("VclQrImprimanteGroupBoxContenu") + " ");
  rbPortrait_->SetCaption(t("VclQrImprimantePortrait"));
  rbPaysage_->SetCaption(t("VclQrImprimantePaysage"));
  const char* const marges[4] = {"VclQrImprimanteGauche", "VclQrImprimanteHaut", "VclQrImprimanteDroite",
                                 "VclQrImprimanteBas"};
  for (Integer i = 0; i < 4; ++i) lblMarges_[i]->SetCaption(t(marges[i]));
  chkDate_->SetCaption(t("VclQrImprimanteDateEtHeure"));
  chkNumPage_->SetCaption(t("VclQrImprimanteNumeroPage"));
  chkEtablissement_->SetCaption(t("VclQrImprimanteNomEtablissement"));
  BtnApercu->SetCaption(t("VclQrImprimanteApercu"));
  BtnFermer->SetCaption(t("VclQrImprimanteFermer"));
  // The same choice by target as in AfficherCible, so translating again does not lose the button's
  // wording.
  BtnImprimer->SetCaption(t(choix_.Cible == 2   ? "VclQrImprimanteMailer"
                            : choix_.Cible == 3 ? "VclQrImprimanteGenererUnPdf"
                                                : "VclQrImprimanteImprimer"));
  panneauxPages_[2]->SetCaption("");
  panneauxPages_[3]->SetCaption("");
}

// Places controls from the present widths, so it must run again after a change of caption, target
// or report mode.
void TQSSkinImprimante::Disposer() {
  BtnConfiguration->SetLeft(panneauImprimante_->Width() - BtnConfiguration->Width() - 5);
  LblNomImprimante->SetWidth(
      std::max(0, panneauImprimante_->Width() - LblNomImprimante->Left() - BtnConfiguration->Width() - 10));
  // The header's and footer's entries to the right of their group's client area.
  for (TQSbsSkinEdit* e : {edEntete_, edPied_})
    if (e) e->SetWidth(std::max(0, groupeEntete_->ClientWidth() - e->Left() - 4));
  RbExtraction->SetLeft((groupeRessources_->Width() - RbExtraction->Width() - 100) / 2);
  RbTout->SetLeft(groupeRessources_->Width() - RbTout->Width() - 100);
  // The buttons are placed from right to left, each from its neighbour, so Imprimer must come
  // first. Fermer stands beside Imprimer when the preview button is hidden, and in Imprimer's own
  // place in report mode 1.
  BtnImprimer->SetLeft(barreBoutons_->Width() - BtnImprimer->Width());
  BtnApercu->SetLeft(BtnImprimer->Left() - BtnApercu->Width() - 2);
  if (modeRapport_ == 1)
    BtnFermer->SetLeft(BtnImprimer->Left());
  else
    BtnFermer->SetLeft((BtnApercu->Visible() ? BtnApercu->Left() : BtnImprimer->Left()) - BtnFermer->Width() - 2);
}

void TQSSkinImprimante::PlacerCibles() {
  const TPositionsCibles p = PositionsCibles(sortieImprimante_, sortieEmail_, sortiePDF_);
  RbImprimante->SetLeft(p.Imprimante);
  RbEmail->SetLeft(p.Email);
  RbPDF->SetLeft(p.PDF);
  TVueImprimante vue;
  ReglerVueSorties(sortieImprimante_, sortieEmail_, sortiePDF_, choix_.Cible, vue);
  controles_.Appliquer(vue);
}

void TQSSkinImprimante::SetAffichageSortieImprimante(bool v) {
  sortieImprimante_ = v;
  PlacerCibles();
}
void TQSSkinImprimante::SetAffichageSortieEmail(bool v) {
  sortieEmail_ = v;
  PlacerCibles();
  // Withdrawing the output in use sends the panel back to the printer; the flag is already cleared
  // at that point. The PDF output does the same.
  if (!v && choix_.Cible == 2 && RbImprimante) DefinirCible(1);
}
void TQSSkinImprimante::SetAffichageSortiePDF(bool v) {
  sortiePDF_ = v;
  PlacerCibles();
  if (!v && choix_.Cible == 3 && RbImprimante) DefinirCible(1);
}

void TQSSkinImprimante::SetAffichagePDFUnDocumentParRessource(bool v) {
  pdfParRessource_ = v;
  ChkUnDocumentParRessource->SetVisible(v);
  // The folder box moves up into the place of the hidden one, or 20 pixels below it when it is
  // shown.
  ChkOuvertureDossier->SetTop(ChkUnDocumentParRessource->Top() + (v ? 20 : 0));
  // Hiding the choice also clears it, so a hidden box cannot leave one document per resource
  // switched on. Showing it leaves the option as it is.
  if (!v) {
    options_.CiblePDF.UnDocumentParRessource = false;
    ChkUnDocumentParRessource->SetCheckedSansNotification(false);
  }
}

// --- switches that show parts ----------------------------------------------

void TQSSkinImprimante::SetMiseEnPageAffichage(bool v) {
  groupeOrientation_->Parent()->SetVisible(v);
  // The row closes only when its three groups are all hidden. The group being changed is judged by
  // v and the other two by their own state, here and in the two setters below.
  rangeeMiseEnPage_->SetHeight(groupePolice_->Visible() || v || groupeMarges_->Visible() ? HauteurRangeeMiseEnPage : 0);
}
void TQSSkinImprimante::SetMargesAffichage(bool v) {
  groupeMarges_->SetVisible(v);
  rangeeMiseEnPage_->SetHeight(groupePolice_->Visible() || groupeOrientation_->Parent()->Visible() || v
                                    ? HauteurRangeeMiseEnPage
                                    : 0);
}
void TQSSkinImprimante::SetPoliceAffichage(bool v) {
  groupePolice_->SetVisible(v);
  rangeeMiseEnPage_->SetHeight(v || groupeOrientation_->Parent()->Visible() || groupeMarges_->Visible()
                                    ? HauteurRangeeMiseEnPage
                                    : 0);
}
void TQSSkinImprimante::SetRessourcesAffichage(bool v) {
  ressourcesAffichage_ = v;
  // The group is hidden by a height of 0. Showing it gives the plain height;
  // SetB_DetailRessources, called afterwards, gives the taller one.
  groupeRessources_->SetHeight(v ? HauteurRessources : 0);
}
void TQSSkinImprimante::SetB_DetailRessources(bool v) {
  detailRessources_ = v;
  LblDetail->SetVisible(v);
  if (auto* t = dynamic_cast<TLabel*>(FindComponent("LblDetailTitre"))) t->SetVisible(v);
  groupeRessources_->SetHeight(!ressourcesAffichage_ ? 0 : v ? HauteurRessourcesDetail : HauteurRessources);
}
void TQSSkinImprimante::SetContenu_Affichage(bool v) {
  // Kept as well as applied, because SetParent sets the tabs' visibility again from these flags.
  contenuAffichage_ = v;
  groupeColonnes_->SetVisible(v);
  Pages[1]->SetTabVisible(v);
}
void TQSSkinImprimante::SetOptions_Affichage(bool v) {
  optionsAffichage_ = v;
  Pages[2]->SetTabVisible(v);
}
void TQSSkinImprimante::SetOptions2_Affichage(bool v) {
  options2Affichage_ = v;
  Pages[3]->SetTabVisible(v);
}

// --- texts and switches that go into the options and the report ------------

void TQSSkinImprimante::SetA_TitrePage(const std::string& t) {
  // The pattern of the setters below: the option to be stored, the control, then the report if
  // there is one.
  options_.TexteEntete = t;
  edEntete_->SetText(t);
  if (Etat) Etat->TitrePage = t;
}
void TQSSkinImprimante::SetA_TitrePrecisPage(const std::string& t) {
  // This title has no entry field and no stored option: it lives in the panel and the report.
  titrePrecis_ = t;
  if (Etat) Etat->TitrePrecisPage = t;
}
void TQSSkinImprimante::SetA_PiedPage(const std::string& t) {
  options_.TextePied = t;
  edPied_->SetText(t);
  if (Etat) Etat->TextePied = t;
}
void TQSSkinImprimante::SetA_NomEtablissement(const std::string& t) {
  nomEtablissement_ = t;
  if (Etat) Etat->NomEtablissement = t;
}
void TQSSkinImprimante::SetImprimerNoirEtBlanc(bool v) {
  options_.CibleImprimante.NoirEtBlanc = v;
  // The box is changed without its notification, so setting the option from code does not come
  // back as a user's click.
  ChkNoirEtBlanc->SetCheckedSansNotification(v);
  // The report holds the opposite sense: black and white on means colour off.
  if (Etat) Etat->Couleur = !v;
}
void TQSSkinImprimante::SetEnteteAffichage(bool v) {
  options_.AvecEntete = v;
  chkEntete_->SetCheckedSansNotification(v);
  // The text can be edited only while the header is printed.
  edEntete_->SetEnabled(v);
  if (Etat) Etat->ImprimeEnteteDePage = v;
}
void TQSSkinImprimante::SetPiedAffichage(bool v) {
  options_.AvecPied = v;
  chkPied_->SetCheckedSansNotification(v);
  edPied_->SetEnabled(v);
  if (Etat) Etat->ImprimePiedDePage = v;
}
void TQSSkinImprimante::SetDateAffichage(bool v) {
  options_.ImprimerDate = v;
  chkDate_->SetCheckedSansNotification(v);
  if (Etat) Etat->ImprimeDate = v;
}
void TQSSkinImprimante::SetEtablissementAffichage(bool v) {
  options_.ImprimerEtablissement = v;
  chkEtablissement_->SetCheckedSansNotification(v);
  if (Etat) Etat->ImprimeEtablissement = v;
}
void TQSSkinImprimante::SetNumeroPageAffichage(bool v) {
  options_.ImprimerNumPage = v;
  chkNumPage_->SetCheckedSansNotification(v);
  if (Etat) Etat->ImprimeNumeroPage = v;
}

void TQSSkinImprimante::SetSelectionPortrait(bool v) {
  // 0 is portrait and 1 landscape, in the options as in the report. Both buttons are set, so
  // exactly one ends up checked.
  options_.Orientation = v ? 0 : 1;
  (v ? rbPortrait_ : rbPaysage_)->SetCheckedSansNotification(true);
  (v ? rbPaysage_ : rbPortrait_)->SetCheckedSansNotification(false);
  AppliquerOrientationRapport();
}

void TQSSkinImprimante::AppliquerOrientationRapport() {
  if (!Etat) return;
  Etat->Page.Orientation = options_.Orientation;
  // The printed width is worked out after the orientation is set, since it is read from the page.
  MettreAJourZone();
}

void TQSSkinImprimante::MettreAJourZone() {
  if (!Etat || !ListeParametrable) return;
  // Gives the column chooser the width left between the side margins, in whole millimetres: 210
  // less 10 and 10 gives 190.
  ListeParametrable->DefinirZoneImprimee(
      ArrondiEntierPair(Etat->Page.Width() - Etat->Page.LeftMargin - Etat->Page.RightMargin));
}

// --- resource choices ------------------------------------------------------

void TQSSkinImprimante::SetRessourceSelection(bool v) {
  // Changes this flag alone: a caller that switches from one choice to another must also clear the
  // old one.
  choix_.Selection = v;
  RbSelection->SetCheckedSansNotification(v);
}
void TQSSkinImprimante::SetRessourceExtraction(bool v) {
  choix_.Extraction = v;
  RbExtraction->SetCheckedSansNotification(v);
}
void TQSSkinImprimante::SetRessourceTout(bool v) {
  choix_.Tout = v;
  RbTout->SetCheckedSansNotification(v);
}

void TQSSkinImprimante::MettreAJourDetail() {
  // The first checked choice wins; with neither of the first two checked, the text for "all" is
  // shown.
  LblDetail->SetCaption(RbSelection->Checked()    ? detailSelection_
                        : RbExtraction->Checked() ? detailExtraction_
                                                  : detailTout_);
}

void TQSSkinImprimante::SetDetailSelection(const std::string& t) {
  detailSelection_ = t;
  MettreAJourDetail();
}
void TQSSkinImprimante::SetDetailExtraction(const std::string& t) {
  detailExtraction_ = t;
  MettreAJourDetail();
}
void TQSSkinImprimante::SetDetailTout(const std::string& t) {
  detailTout_ = t;
  MettreAJourDetail();
}

// choix runs from 1 to 3 and only picks the event to fire; the three flags are read again from the
// buttons, which must therefore already be in their final state.
void TQSSkinImprimante::CliquerRessource(Integer choix) {
  choix_.Selection = RbSelection->Checked();
  choix_.Extraction = RbExtraction->Checked();
  choix_.Tout = RbTout->Checked();
  MettreAJourDetail();
  const TNotifyEvent& e = choix == 1 ? OnChkSelectionClick : choix == 2 ? OnChkExtractionClick : OnChkToutClick;
  if (e) e(this);
}

void TQSSkinImprimante::CompterRessource(Integer choix, Cardinal n) {
  // The order must follow the numbering of CompterRessources, which here starts at 0 where
  // CliquerRessource starts at 1. The buttons' states are copied so that the rule works without
  // the controls.
  TQSSkinRadioButton* const boutons[3] = {RbSelection, RbExtraction, RbTout};
  TChoixRessources c;
  for (std::size_t i = 0; i < 3; ++i) {
    c.Coche[i] = boutons[i]->Checked();
    c.Visible[i] = boutons[i]->Visible();
    c.Actif[i] = boutons[i]->Enabled();
  }
  TVueImprimante vue;
  const Integer autre = CompterRessources(c, choix, n, vue);
  // Applied before the replacement is checked, so the buttons already show their new states when
  // its click is handled.
  controles_.Appliquer(vue);
  // The choice that replaces it is clicked: the screen hears of it.
  if (autre >= 0) boutons[autre]->SetChecked(true);
}

void TQSSkinImprimante::DefinirNombreSelection(Cardinal n, bool afficher) {
  nombreSelection_ = n;
  CompterRessource(0, n);
  if (afficher) {
    // The count is added to the caption as it stands, so that must be the bare text: "Selection"
    // with 12 becomes "Selection (12)". Disposer then places the buttons for the new caption.
    RbSelection->SetCaption(RbSelection->Caption() + " (" + std::to_string(n) + ")");
    MettreAJourDetail();
  }
  Disposer();
}

void TQSSkinImprimante::DefinirNombreExtraction(Cardinal n, bool afficher) {
  nombreExtraction_ = n;
  CompterRessource(1, n);
  if (afficher) {
    RbExtraction->SetCaption(RbExtraction->Caption() + " (" + std::to_string(n) + ")");
    MettreAJourDetail();
  }
  Disposer();
}

void TQSSkinImprimante::DefinirNombreTout(Cardinal n, bool afficher) {
  nombreTout_ = n;
  CompterRessource(2, n);
  if (afficher) {
    RbTout->SetCaption(RbTout->Caption() + " (" + std::to_string(n) + ")");
    MettreAJourDetail();
  }
  Disposer();
}

// --- targets ---------------------------------------------------------------

void TQSSkinImprimante::DefinirCible(Integer cible) {
  // A target this screen does not offer (an e-mail target saved where
  // mailing is not offered, say) falls back to the printer.
  if (cible < 1 || cible > 3 || (cible == 2 && !sortieEmail_) || (cible == 3 && !sortiePDF_)) cible = 1;
  // Stored first, because AfficherCible and the methods it calls read the target from here and not
  // from a parameter.
  choix_.Cible = cible;
  if (Etat) Etat->ModeSortie = cible;
  TVueImprimante vue;
  ReglerVueSorties(sortieImprimante_, sortieEmail_, sortiePDF_, cible, vue);
  controles_.Appliquer(vue);
  AfficherCible();
}

// Brings the panel in line with the target already stored: button caption, e-mail tab, format
// block and minimum margins, then the paper through AppliquerFormatCible.
void TQSSkinImprimante::AfficherCible() {
  const Integer cible = choix_.Cible;
  TVueImprimante vue;
  ReglerVueCible(cible, options_, pdfParRessource_, vue);
  controles_.Appliquer(vue);
  const char* cle = cible == 2 ? "VclQrImprimanteMailer" : cible == 3 ? "VclQrImprimanteGenererUnPdf"
                                                                       : "VclQrImprimanteImprimer";
  const std::string texte = TraduireCle(cle);
  // The built-in wording is used when the translation is empty.
  BtnImprimer->SetCaption(!texte.empty() ? texte : cible == 2 ? "Envoyer" : cible == 3 ? "Générer" : "Imprimer");
  Pages[4]->SetTabVisible(cible == 2);
  Disposer();
  switch (cible) {
    case 1:
      // In the three cases the minimums are changed before AppliquerFormatCible, which ends by
      // limiting the margins against them.
      margesMinimales_ = &options_.CibleImprimante.MargesMinimales;
      break;
    case 2:
      AfficherBlocFormat(2);
      margesMinimales_ = &options_.CibleEmail.MargesMinimales;
      break;
    case 3:
      if (Etat) Etat->OuvrirDossierApresPDF = options_.CiblePDF.OuvertureDossier;
      AfficherBlocFormat(3);
      margesMinimales_ = &options_.CiblePDF.MargesMinimales;
      break;
  }
  AppliquerFormatCible(cible);
}

// Any target but 2 gets the PDF rendering, so this is for targets 2 and 3. The result refers into
// options_: writing to it changes what is stored.
TRenduImage& TQSSkinImprimante::Rendu(Integer cible) {
  return cible == 2 ? options_.CibleEmail.Rendu : options_.CiblePDF.Rendu;
}

void TQSSkinImprimante::AfficherBlocFormat(Integer cible) {
  TBlocFormat& b = cible == 2 ? blocEmail_ : blocPDF_;
  const TRenduImage& r = Rendu(cible);
  TVueBlocFormat vue;
  ReglerVueBlocFormat(r, vue);
  for (std::size_t i = 0; i < 4; ++i) TControlesNommes::AppliquerEtat(b.Formats[i], vue.Formats[i]);
  for (TControl* c : std::initializer_list<TControl*>{b.Etiquettes[1], b.Etiquettes[2], b.Largeur, b.Hauteur,
                                                      b.UniteL, b.UniteH})
    TControlesNommes::AppliquerEtat(c, vue.Personnalise);
  b.UniteL->SetItemIndex(r.Unite);
  b.UniteH->SetItemIndex(r.Unite);
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  // The size is held in pixels whatever the unit. Millimetres are converted and rounded for
  // display alone, so showing the block does not alter the stored size.
  if (r.Unite == UniteRenduPx) {
    b.Largeur->SetText(std::to_string(r.Largeur));
    b.Hauteur->SetText(std::to_string(r.Hauteur));
  } else {
    b.Largeur->SetText(std::to_string(ArrondiEntierPair(c.PixelsVersMmX(r.Largeur))));
    b.Hauteur->SetText(std::to_string(ArrondiEntierPair(c.PixelsVersMmY(r.Hauteur))));
  }
}

void TQSSkinImprimante::ChoisirFormatRendu(Integer cible, Integer format) {
  Rendu(cible).Format = format;
  // Goes through DefinirCible, so choosing a format also makes its target the current one, when
  // the panel offers it.
  DefinirCible(cible);
}

void TQSSkinImprimante::ChoisirUniteRendu(Integer cible, Integer unite) {
  if (unite < 0) return;
  // Only the display changes: the size in pixels stays and is shown in the other unit. A negative
  // index, with no unit selected, is ignored.
  Rendu(cible).Unite = unite;
  AfficherBlocFormat(cible);
}

void TQSSkinImprimante::SaisirTailleRendu(Integer cible, bool largeur, const std::string& texte) {
  TBlocFormat& b = cible == 2 ? blocEmail_ : blocPDF_;
  TRenduImage& r = Rendu(cible);
  Integer saisie = 0;
  // A text that is no whole number changes nothing, neither the option nor the report.
  if (!LireEntier(texte, saisie)) return;
  Integer pixels = 0;
  // The entry is bounded in the unit on display. The result goes back into the field, while pixels
  // receives the size to store.
  const Integer montre = BornerTailleRendu(saisie, r.Unite == UniteRenduMm, largeur, pixels);
  (largeur ? b.Largeur : b.Hauteur)->SetText(std::to_string(montre));
  (largeur ? r.Largeur : r.Hauteur) = pixels;
  if (cible == 2) {
    AppliquerFormatCible(2);
    return;
  }
  if (Etat) {
    const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
    const Extended l = ArrondiEntierPair(c.PixelsVersMmX(r.Largeur)), h = ArrondiEntierPair(c.PixelsVersMmY(r.Hauteur));
    Etat->Page.SetCustom(l, h);
    // A square page counts as landscape: 200 by 200 fails l < h. The two events below use the same
    // test, and fire even when the orientation was already the right one.
    SetSelectionPortrait(l < h);
    // Garde holds pret_ down while the handler runs, so a button clicked meanwhile is ignored.
    if (PortraitOnClickButton && l < h) Garde([this] { PortraitOnClickButton(this); });
    if (PaysageOnClickButton && l >= h) Garde([this] { PaysageOnClickButton(this); });
    AppliquerFormatCible(3);
  }
  MettreAJourZone();
}

void TQSSkinImprimante::AppliquerFormatCible(Integer cible) {
  switch (cible) {
    case 1:
      LireParametresImprimante(false);
      break;
    case 2: {
      const TRenduImage& r = options_.CibleEmail.Rendu;
      const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
      // For e-mail the orientation follows from the size, compared in millimetres as the two axes
      // are converted separately.
      SetSelectionPortrait(ArrondiEntierPair(c.PixelsVersMmX(r.Largeur)) < ArrondiEntierPair(c.PixelsVersMmY(r.Hauteur)));
      LireParametresImprimante(false);
      // Copied last, after the printer's settings were read into the report.
      if (Etat) Etat->RenduImage.Copier(r);
      break;
    }
    case 3:
      if (Etat) {
        const TRenduImage& r = options_.CiblePDF.Rendu;
        switch (r.Format) {
          case RenduA5: Etat->Page.SetPaperSize(QRPaperA5); break;
          case RenduA4: Etat->Page.SetPaperSize(QRPaperA4); break;
          case RenduA3: Etat->Page.SetPaperSize(QRPaperA3); break;
          default: {
            Integer l = 0, h = 0;
            // Tenths of a millimetre come back: 1480 by 2100 becomes a page of 148 by 210, hence
            // portrait. The fixed formats above leave the chosen orientation alone.
            r.DimensionsPersonnaliseesDixiemesMm(l, h);
            const Extended lm = ArrondiEntierPair(l / 10.0), hm = ArrondiEntierPair(h / 10.0);
            Etat->Page.SetCustom(lm, hm);
            SetSelectionPortrait(lm < hm);
            break;
          }
        }
        MettreAJourZone();
      }
      break;
  }
  // The page may have changed size, so the margins are limited again. Without a report this is the
  // one pass made, as LireParametresImprimante then returns at once.
  ActualiserMarges();
}

// --- printer ---------------------------------------------------------------

void TQSSkinImprimante::LireParametresImprimante(bool copiesEtOrientation) {
  if (!Etat) return;
  TPrinter* p = Printer();
  Etat->PrinterSettings.Duplex = false;  // the layer's printer keeps no duplex setting
  // Copies and orientation are taken from the printer only on request, as after its setup dialog;
  // otherwise they would replace the options chosen in the panel.
  if (copiesEtOrientation) {
    options_.CibleImprimante.Copies = p->Copies();
    Etat->PrinterSettings.Copies = p->Copies();
    // The list stops at 50, so 60 copies show as 50 while the option and the report keep 60.
    CbCopies->SetItemIndex(std::clamp<Integer>(p->Copies() - 1, 0, 49));
  }
  const Word code = Word(p->PaperSize());
  LblFormat->SetCaption(NomFormatPapier(code));
  // Only the printer target takes the printer's paper. For e-mail and PDF the page keeps its own
  // size, which the next line copies into the printer settings.
  if (choix_.Cible == 1) Etat->Page.SetPaperSize(FormatDepuisCodePapier(code));
  Etat->PrinterSettings.PaperSize = Etat->Page.PaperSize();
  // Paper sources are not known on this system: the automatic bin.
  Etat->PrinterSettings.OutputBin = BacDepuisSource(7);
  if (copiesEtOrientation) {
    const Integer o = p->Orientation() == poLandscape ? 1 : 0;
    Etat->Page.Orientation = o;
    Etat->PrinterSettings.Orientation = o;
    SetSelectionPortrait(o == 0);
  }
  // Must come before ActualiserMarges below, which limits the margins against the minimums read
  // here.
  options_.CibleImprimante.LireMargesImprimante();
  if (choix_.Cible == 1) margesMinimales_ = &options_.CibleImprimante.MargesMinimales;
  LblNomImprimante->SetCaption(p->HasPrinter() ? p->PrinterName() : "Aucune");
  ActualiserMarges();
}

void TQSSkinImprimante::ConfigurerImprimante() {
  if (pret_ && Etat) {
    // Raised only while the dialog is open, so that the report can tell.
    Etat->EnConfiguration = true;
    TPrinterSetupDialog d;
    // The dialog's answer is not used: the settings are read back below whether it was accepted or
    // cancelled.
    d.Execute();
    Etat->EnConfiguration = false;
  }
  LblNomImprimante->SetCaption(Printer()->HasPrinter() ? Printer()->PrinterName() : "Aucune");
  LireParametresImprimante(true);
  if (ConfigurationOnClickButton) {
    // Garde would drop this handler when the panel is not ready. Here it runs in any case, and
    // pret_ goes back to the value it had instead of to true.
    const bool avant = pret_;
    pret_ = false;
    ConfigurationOnClickButton(BtnConfiguration);
    pret_ = avant;
  }
}

// --- margins ---------------------------------------------------------------

Extended TQSSkinImprimante::Limiter(Integer indice, Extended x) {
  // Without a report the page is taken as 210 by 297.
  const Extended largeur = Etat ? Etat->Page.Width() : 210, longueur = Etat ? Etat->Page.Length() : 297;
  // Margins are numbered left, top, right, bottom, so the opposite one is two further on: 0 gives
  // 2 and 3 gives 1.
  const Integer opposee = (indice + 2) % 4;
  const Extended minimum = margesMinimales_ ? margesMinimales_->Marge(indice) : 0;
  const Extended m = LimiterMarge(x, options_.Marges.Marge(opposee), minimum, largeur, longueur);
  // Limiting also stores: each call leaves the accepted value in the options, where the opposite
  // margin's next limiting will find it.
  options_.Marges.DefinirMarge(indice, m);
  return m;
}

Extended TQSSkinImprimante::LimiterMargeGauche(Extended x) { return Limiter(0, x); }
Extended TQSSkinImprimante::LimiterMargeHaut(Extended x) { return Limiter(1, x); }
Extended TQSSkinImprimante::LimiterMargeDroite(Extended x) { return Limiter(2, x); }
Extended TQSSkinImprimante::LimiterMargeBas(Extended x) { return Limiter(3, x); }

void TQSSkinImprimante::ActualiserMarges() {
  // Top and left are limited before their opposites, so bottom and right are checked against
  // values already corrected. This order can decide which of two oversized margins gives way. The
  // report's own margins are not written here.
  for (Integer i : {1, 3, 0, 2}) EdMarges[i]->SetText(Format2(Limiter(i, options_.Marges.Marge(i))));
}

void TQSSkinImprimante::SaisirMarge(Integer indice, const std::string& texte) {
  if (indice < 0 || indice > 3) return;
  Extended v = 0;
  if (!LireReel(texte, v)) return;  // not a number: nothing changes, no event
  // The field shows the value accepted, with two decimals, which may differ from the one typed.
  EdMarges[indice]->SetText(Format2(Limiter(indice, v)));
  if (Etat) {
    // The options hold centimetres and the report millimetres: 1.5 becomes 15. The limited value
    // is used, not the typed one.
    const Extended mm = options_.Marges.Marge(indice) * 10;
    switch (indice) {
      case 0: Etat->Page.LeftMargin = mm; break;
      case 1: Etat->Page.TopMargin = mm; break;
      case 2: Etat->Page.RightMargin = mm; break;
      case 3: Etat->Page.BottomMargin = mm; break;
    }
    // Only the left and right margins change the width given to the column chooser.
    if (indice == 0 || indice == 2) MettreAJourZone();
  }
  const TNotifyEvent& e = indice == 0   ? MargeGaucheOnExit
                          : indice == 1 ? MargeHautOnExit
                          : indice == 2 ? MargeDroiteOnExit
                                        : MargeBasOnExit;
  // The sender is the margin's field. By now the options and the report hold the new value.
  if (e) e(EdMarges[indice]);
}

// --- e-mail choices --------------------------------------------------------

void TQSSkinImprimante::CliquerVersionImprimable(bool coche) { CliquerCaseEmail(true, coche); }

void TQSSkinImprimante::CliquerApercuEmail(bool coche) { CliquerCaseEmail(false, coche); }

void TQSSkinImprimante::CliquerCaseEmail(bool imprimable, bool coche) {
  ::CliquerCaseEmail(options_.CibleEmail, imprimable, coche);
  // Both boxes are shown again from the options, since the rule may have changed the other one
  // too. The rule above is called with :: because this method has the same name and would
  // otherwise be found first.
  TVueImprimante vue;
  ReglerVueEmail(options_.CibleEmail, vue);
  controles_.Appliquer(vue);
}

// --- buttons ---------------------------------------------------------------

void TQSSkinImprimante::Garde(const std::function<void()>& travail) {
  // Work asked for while other guarded work runs, or before the panel is ready, is dropped and not
  // queued.
  if (!pret_) return;
  pret_ = false;
  try {
    travail();
  } catch (...) {
    // Without this, an exception in a handler would leave the panel deaf to later clicks.
    pret_ = true;
    throw;
  }
  pret_ = true;
}

void TQSSkinImprimante::Cliquer(Integer bouton) {
  if (!pret_) return;
  TQSbsSkinButton* source = bouton == 1 ? BtnApercu : bouton == 2 ? BtnImprimer : BtnFermer;
  if (bouton == 3) {
    // Set directly and not through Garde, which would make the panel ready again after the
    // handler.
    pret_ = false;  // the panel does nothing any more
    if (OnClickButton) OnClickButton(source, 3);
    return;
  }
  Garde([this, bouton, source] {
    if (Etat) {
      // The report's titles and PDF naming are reset before the handler, so what a screen sets in
      // OnClickButton replaces these values, and nothing is left from the previous click.
      Etat->TitreRapport.clear();
      Etat->DefinirTitreDocument(options_.TexteEntete);
      Etat->DemanderNomPDF = true;
      Etat->DefinirComplementNomPDF("");
    }
    if (OnClickButton) OnClickButton(source, Cardinal(bouton));
  });
}

// --- screens' operations ---------------------------------------------------

void TQSSkinImprimante::DefinirGestionnaireColonnes(IGestionnaireColonnes* g) {
  // Kept here too, because the relays at the end turn to it when a screen has assigned no event.
  gestionnaire_ = g;
  if (ListeParametrable) ListeParametrable->DefinirGestionnaireColonnes(g);
}

void TQSSkinImprimante::DefinirModeRapport(Byte mode) {
  modeRapport_ = mode;
  if (Etat) Etat->ModeRapport = mode;
  TVueImprimante vue;
  ReglerVueModeRapport(mode, choix_.Cible, vue);
  controles_.Appliquer(vue);
  // Must follow the change of mode, which decides where the Fermer button goes.
  Disposer();
}

void TQSSkinImprimante::AutoriserTout(bool v) { RbTout->SetEnabled(v); }

void TQSSkinImprimante::AutoriserMarges(bool v) {
  groupeMarges_->SetEnabled(v);
  for (Integer i = 0; i < 4; ++i) {
    lblMarges_[i]->SetEnabled(v);
    EdMarges[i]->SetEnabled(v);
  }
}

void TQSSkinImprimante::AfficherEntetePied(bool v) { groupeEntete_->SetVisible(v); }
void TQSSkinImprimante::AutoriserEntete(bool v) { chkEntete_->SetEnabled(v); }
// Uses the notifying call, unlike SetEnteteAffichage, so the box reacts as to a click.
void TQSSkinImprimante::CocherEntete(bool v) { chkEntete_->SetChecked(v); }

// The "Options" page is shown as soon as a screen puts a control on it.
void TQSSkinImprimante::AjouterControleOptions(TControl* c, TAlign a) {
  c->SetParent(panneauxPages_[2]);
  c->SetAlign(a);
  SetOptions_Affichage(true);
}
void TQSSkinImprimante::AjouterControleEmail(TControl* c, TAlign a) {
  // Adding a control does not show this page: its tab is visible only while e-mail is the target.
  c->SetParent(panneauxPages_[4]);
  c->SetAlign(a);
}
void TQSSkinImprimante::AjouterControleMiseEnPage(TControl* c, TAlign a) {
  c->SetParent(panneauxPages_[0]);
  c->SetAlign(a);
}

// --- stored options --------------------------------------------------------

void TQSSkinImprimante::LireProprietes(TProprietes* arbre, bool relancer) {
  chargementEnCours_ = true;
  struct TFin {
    bool& drapeau;
    // Lowers the flag on every way out, exceptions included. While it is up, EcrireProprietes does
    // nothing, so events fired during the loading cannot save half-applied options.
    ~TFin() { drapeau = false; }
  } fin{chargementEnCours_};
  if (!arbre) {
    // With nothing stored, the screen is asked to set its own starting values, which are then
    // applied like loaded ones.
    if (OnInitialiserLesParametres) OnInitialiserLesParametres(this);
  } else {
    try {
      LireOptionsImprimante(*arbre, choix_, options_);
    } catch (const EExceptionProprieteInexistante&) {
      if (OnInitialiserLesParametres) OnInitialiserLesParametres(this);
      // The starting values are set before the exception goes on, but AppliquerOptions is then
      // skipped: the controls do not show them yet.
      if (relancer) throw;
    }
  }
  AppliquerOptions();
}

void TQSSkinImprimante::EcrireProprietes(TProprietes* arbre) {
  if (chargementEnCours_ || !arbre) return;
  EcrireOptionsImprimante(*arbre, choix_, options_);
}

void TQSSkinImprimante::AppliquerOptions() {
  // A copy, because CliquerRessource rewrites choix_ from the buttons and fires events that may
  // change it again.
  const TChoixImprimante choix = choix_;
  // The three buttons are set silently first; the clicks replayed below then read a complete state
  // and fire the screen's events.
  RbSelection->SetCheckedSansNotification(choix.Selection);
  RbExtraction->SetCheckedSansNotification(choix.Extraction);
  RbTout->SetCheckedSansNotification(choix.Tout);
  if (choix.Selection) CliquerRessource(1);
  if (choix.Extraction) CliquerRessource(2);
  if (choix.Tout) CliquerRessource(3);
  DefinirCible(choix.Cible);
  const Integer police = CbPolices->IndexTexte(options_.Police.Nom);
  CbPolices->SetItemIndex(police >= 0 ? police : 0);
  // Writes back the face really selected, so an unknown stored name is replaced by the first of
  // the list in the options and the report too.
  ChoisirPolice(CbPolices->GetText());
  // A size below the minimum takes the first item: with a minimum of 8, a wanted 6 gives index 0
  // and so 8.
  const Integer taille = std::max<Integer>(0, options_.Police.TailleSouhaitee - tailleMin_);
  CbTailles->SetItemIndex(taille);
  ChoisirTaillePolice(taille);
  SetSelectionPortrait(options_.Orientation == 0);
  // DefinirCible has already limited these margins for the loaded target, so they are shown and
  // sent to the report without another check.
  for (Integer i = 0; i < 4; ++i) EdMarges[i]->SetText(Format2(options_.Marges.Marge(i)));
  if (Etat) {
    Etat->Page.TopMargin = options_.Marges.Haut() * 10;
    Etat->Page.LeftMargin = options_.Marges.Gauche() * 10;
    Etat->Page.BottomMargin = options_.Marges.Bas() * 10;
    Etat->Page.RightMargin = options_.Marges.Droite() * 10;
  }
  SetEnteteAffichage(options_.AvecEntete);
  SetA_TitrePage(options_.TexteEntete);
  SetPiedAffichage(options_.AvecPied);
  SetA_PiedPage(options_.TextePied);
  SetDateAffichage(options_.ImprimerDate);
  SetNumeroPageAffichage(options_.ImprimerNumPage);
  SetEtablissementAffichage(options_.ImprimerEtablissement);
}

// --- the column chooser's relay ----------------------------------------------

void TQSSkinImprimante::RelayerListeChange(TObject* selection) {
  // In these relays the screen's event comes first and replaces the column manager, which is
  // called only when no event is assigned. With neither, nothing happens.
  if (OnOWKSelectionListeChange)
    OnOWKSelectionListeChange(this, selection);
  else if (gestionnaire_)
    gestionnaire_->ListeChangee();
}

bool TQSSkinImprimante::RelayerRequetePassage(TObject* selection, Cardinal element) {
  if (OnOWKSelectionSurRequetePassage) return OnOWKSelectionSurRequetePassage(this, selection, element);
  // With no event and no manager the move is allowed; the two button questions below answer the
  // same way.
  return gestionnaire_ ? gestionnaire_->AutoriserPassage(element) : true;
}

bool TQSSkinImprimante::RelayerAutoriserBoutonBas(TObject* selection) {
  if (OnOWKSelectionSurAutoriserBoutonBas) return OnOWKSelectionSurAutoriserBoutonBas(this, selection);
  return gestionnaire_ ? gestionnaire_->AutoriserDescendre() : true;
}

bool TQSSkinImprimante::RelayerAutoriserBoutonHaut(TObject* selection) {
  if (OnOWKSelectionSurAutoriserBoutonHaut) return OnOWKSelectionSurAutoriserBoutonHaut(this, selection);
  return gestionnaire_ ? gestionnaire_->AutoriserMonter() : true;
}

// The bounds inf and sup are passed on unchanged to whichever side handles the move.
void TQSSkinImprimante::RelayerClickBoutonBas(TObject* selection, Cardinal inf, Cardinal sup) {
  if (OnOWKSelectionClickBoutonBas)
    OnOWKSelectionClickBoutonBas(this, selection, inf, sup);
  else if (gestionnaire_)
    gestionnaire_->DescendreColonnes(inf, sup);
}

void TQSSkinImprimante::RelayerClickBoutonHaut(TObject* selection, Cardinal inf, Cardinal sup) {
  if (OnOWKSelectionClickBoutonHaut)
    OnOWKSelectionClickBoutonHaut(this, selection, inf, sup);
  else if (gestionnaire_)
    gestionnaire_->MonterColonnes(inf, sup);
}
