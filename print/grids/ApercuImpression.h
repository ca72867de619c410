// The preview window of the grid print screens (TFicheApercuImpression): the
// laid-out pages of a report one at a time at a zoom, the page navigation,
// a column of thumbnails, and a button that sends the report to the
// screen's target without leaving the preview; for the printer, the pages
// dialog (TFicheApercuImpressionUtil) chooses the page range and the
// copies. Its placement is kept per orientation under "Windows\Print".
// The zoom and page entries are read by the list preview's rules
// (print/framework/ApercuListe.h); the rest of the window's rules are the
// free functions below, tested without it. Qt-free.
//
//   TFicheApercuImpression* a = NewForm<TFicheApercuImpression>(ecran);
//   InitialiserApercu(a, &rapport);
//   a->Mode = CiblePDF;
//   if (a->ShowModal() == 1) ...   // sent from the preview
#pragma once

#include <string>

#include "platform/WinTypes.h"
#include "platform/qt/Forms.h"
#include "ui/skin/DescriptionFormulaire.h"

class TRapport;
class TPaintBox;
class TScrollBox;
class TQSFlatBoutonImage;
class TEdit;
class TLabel;
class TQSbsSkinButton;
class TQSSkinRadioButton;

// The pages and copies the dialog exchanges.
struct TDocumentImprime {
  Integer NombrePages = 0, PremierePage = 0, DernierePage = 0, PageCourante = 0, NombreCopies = 1;
};

// The zoom buttons: minus gives 20 below 40, else 20 less; plus gives 240
// above 220, else 20 more.
Integer ZoomMoinsApercu(Integer zoom);
Integer ZoomPlusApercu(Integer zoom);
// The fitted zooms: the page (hundredths of millimetres) in the room left
// (millimetres), whole or by its width; Floor(ratio x 100) - 1 within 20..240.
Integer ZoomAjuste(Extended placeLargeurMm, Extended placeHauteurMm, Integer pageLargeur, Integer pageHauteur,
                   bool largeurSeule);
// The window's size before its saved placement: 85 % of the main window in
// landscape (at most 1098 x 739), 95 % in portrait (at most 839 x 889).
TSize TailleApercuImpression(bool paysage, Integer largeurPrincipale, Integer hauteurPrincipale);
// A thumbnail row's height for a cell width and a page size: (width - 20)
// / page width x page height, halves to the even neighbour.
Integer HauteurVignette(Integer largeurCellule, Integer pageLargeur, Integer pageHauteur);
// Where the page is drawn at a zoom (its size in hundredths of
// millimetres, screen pixels of `pixelsParMm`): moved by the target's
// minimal left and top margins in screen pixels, which also stay blank
// around it (the bitmap is the page grown by them on every side, plus one
// pixel).
TRect RectanglePageApercu(Integer pageLargeur, Integer pageHauteur, Integer zoom, Extended pixelsParMm,
                          const TPoint& marges);
// A scroll bar's position while the page is dragged from `avant` to
// `apres` (one axis, screen coordinates), within 0..maximum.
Integer PositionGlissee(Integer position, Integer avant, Integer apres, Integer maximum);
// The dialog's rules: all pages (1..n, 0 when none), the current page, and
// the page edits left: a first page below 1 or above the last, or a last
// page below the first or above the count, is refused (false).
void ChoisirToutesLesPages(TDocumentImprime& d);
void ChoisirPageEnCours(TDocumentImprime& d);
bool ChoisirPremierePage(TDocumentImprime& d, Integer page);
bool ChoisirDernierePage(TDocumentImprime& d, Integer page);
// The copies typed: empty or "0" becomes "1"; the number (1 when the text
// is no number).
Integer LireCopiesSaisies(std::string& texte);

class TFicheApercuImpressionUtil : public TForm {
  Q_CLASS(TFicheApercuImpressionUtil, TForm)
 public:
  explicit TFicheApercuImpressionUtil(TComponent* owner);
  TDocumentImprime Document;
  // Captions, the range reset to all pages, the page choices only with
  // several pages.
  void FormShow();
  void ValiderPremierePage();
  void ValiderDernierePage();
  void ValiderCopies();

  TQSSkinRadioButton *RadioBoutonToutesLesPages = nullptr, *RadioBoutonPageEnCours = nullptr,
                     *RadioBoutonPagesChoisies = nullptr;
  TEdit *EditPremierePageImp = nullptr, *EditDernierePageImp = nullptr, *EditNombreCopies = nullptr;
  TLabel *LabelA = nullptr, *LabelNombreCopies = nullptr;
  TQSbsSkinButton* BoutonFermer = nullptr;
};

class TFicheApercuImpression : public TForm {
  Q_CLASS(TFicheApercuImpression, TForm)
 public:
  explicit TFicheApercuImpression(TComponent* owner);

  TRapport* Rapport = nullptr;  // not owned
  Integer PageCourante = 1;
  Integer Zoom = 100;
  Integer PremierePageImp = 1, DernierePageImp = 1;
  Integer Mode = 0;  // the screen's target: 1 printer, 2 e-mail, 3 PDF, 4 publication
  // Shown modally before the report is sent (the print mail dialog); the
  // report is sent only when it answers 1.
  TCustomForm* DialogueAvantImpression = nullptr;
  // The pages dialog; a test answers it in place of the window.
  std::function<void(TFicheApercuImpressionUtil&)> MontrerDialogue;

  Integer NombrePages() const;
  void FormShow();
  void FormClose();
  void AllerPage(Integer page);
  void DefinirZoom(Integer zoom);
  void ZoomMoins();
  void ZoomPlus();
  void ZoomAjusteClick();
  void ZoomLargeurClick();
  // The edits as the user leaves them; a text that is no number shows
  // "Saisie invalide" and keeps the value.
  void EditZoomExit();
  void EditPageExit();
  // Page Up / Left, Page Down / Right, Up, Down; the focus then goes to
  // the close button.
  void Touche(Word& key);
  // The printer's pages dialog (mode 1): range and copies.
  void BoutonOutilImpressionClick();
  // Sends the report to the screen's target; the window stays open when
  // the target answers false or the dialog before is cancelled.
  void BoutonApercuOuImprimerClick();

  // The tool bar's picture buttons (the three fitted zooms one group, one
  // of them down), the bottom bar's buttons.
  TQSFlatBoutonImage *BoutonZoomAjuste = nullptr, *BoutonZoom100 = nullptr, *BoutonZoomLargeur = nullptr,
                     *BoutonZoomMoins = nullptr, *BoutonZoomPlus = nullptr, *BoutonPremierePage = nullptr,
                     *BoutonPagePrec = nullptr, *BoutonPageSuiv = nullptr, *BoutonDernierePage = nullptr,
                     *BoutonOutilImpression = nullptr;
  TQSbsSkinButton *BoutonFermer = nullptr, *BoutonImprimer = nullptr;
  TEdit *EditZoom = nullptr, *EditPage = nullptr;
  TLabel *StatutZoom = nullptr, *StatutPage = nullptr;
  // The page's bitmap in its scroll box; the thumbnails.
  TScrollBox* ScrollBox1 = nullptr;
  TPaintBox *Image1 = nullptr, *ImagesMiniatures = nullptr;
  // Where the page is drawn in Image1.
  TRect RectanglePage() const { return rectanglePage_; }
  // The target's minimal left and top margins in screen pixels.
  TPoint MargesEcran() const;
  // Dragging the page (screen coordinates): each scroll bar follows the
  // mouse the other way.
  void CommencerGlisser(const TPoint& ecran);
  void Glisser(const TPoint& ecran);
  void TerminerGlisser();

 private:
  void Afficher();
  void Peindre();
  void PeindreVignettes();
  void MessageInvalide(TEdit* edit);
  Integer ZoomAjusteSelon(bool largeurSeule) const;
  Integer choixZoom_ = 0;  // 0 whole page, 1 100 %, 2 page width
  TRect rectanglePage_{};
  // The controls, the buttons bound to the view (print/modele/ReglesApercuImpression.h).
  TControlesNommes controles_{this};
  bool glisse_ = false;
  TPoint dernierPoint_{};
};

// Gives the window the report when it has pages: the last page printed is
// the last page.
void InitialiserApercu(TFicheApercuImpression* apercu, TRapport* rapport);
