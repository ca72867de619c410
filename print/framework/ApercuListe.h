// The preview window of the list reports (TQRStandardPreview): the recorded
// pages of a TEtatListe shown at a zoom, page navigation, printing from the
// preview, and its placement remembered per page orientation in the user's
// settings (key "Software\Quillon Savaret\Quick Report\Windows\" and
// "Portrait\" or "Paysage\"; values "Fullsize", "Top", "Left", "Bottom",
// "Right" as decimal texts).
//
// The rules of the window are free functions, tested without it.
#pragma once

#include <memory>
#include <string>

#include "platform/WinTypes.h"
#include "platform/qt/Forms.h"
#include "ui/skin/DescriptionFormulaire.h"

class TEtatListe;
class TPaintBox;
class TEdit;
class TLabel;
class TButton;
class TScrollBox;

// The size and place of a preview without a saved placement, over the main
// form (the desktop when there is none), never left of or above the
// desktop's top-left corner.
TRect PlacementApercuParDefaut(bool portrait, const TRect& fichePrincipale, const TRect& bureau);
// The zoom typed in the zoom edit ("150 %"): false when it is no number,
// else limited to 20..240.
bool LireZoomSaisi(const std::string& texte, Integer& zoom);
// The page typed in the page edit ("Page 3" or "3"): false when it is no
// number, else limited to 1..pages.
bool LirePageSaisie(const std::string& texte, Integer pages, Integer& page);
// The zoom buttons: out by 20 above 39, in by 20 up to 220.
Integer ZoomMoins(Integer zoom);
Integer ZoomPlus(Integer zoom);
// The progress p (0..100) of the pages' preparation as the status shows
// it: false when nothing changes; at 0 and 100 an empty text (the status
// cleared), else "p%" when p is at least 5 above the last value shown
// (`dernier`, then p).
bool TexteProgression(Integer p, Integer& dernier, std::string& texte);
// The placement of an orientation: false when the key does not exist.
bool LirePlacementApercu(bool portrait, TRect& normal, bool& maximise);
void EcrirePlacementApercu(bool portrait, bool maximise, const TRect& normal);

class TQRStandardPreview : public TForm {
  Q_CLASS(TQRStandardPreview, TForm)
 public:
  TQRStandardPreview(TComponent* owner, TEtatListe* etat);
  ~TQRStandardPreview() override;

  Integer Zoom() const { return zoom_; }
  void DefinirZoom(Integer zoom);
  Integer PageCourante() const { return page_; }
  Integer NombrePages() const;
  void AllerPage(Integer n);
  // The edits as the user leaves them; an invalid number shows the message.
  void ValiderZoom();
  void ValiderPage();
  void ZoomerLargeur();
  // The print button: the alert, the print unless an e-mail preview, then
  // the report is told and the window closes.
  void Imprimer();
  void Fermer();
  // Where the window was placed when shown.
  void Placer();
  // Records the report's pages while the window shows, with the progress in
  // the zoom status and edit and one thumbnail row more per page; closing
  // the window stops it, printing waits for its end.
  void PreparerPages();
  bool PreparationEnCours() const { return preparation_; }
  // A progress value of the preparation, and a page it added.
  void Progression(Integer p);
  void PageAjoutee();
  // The keys of the window: Page Up and Left the previous page, Page Down
  // and Right the next, Up zooms in, Down zooms out; the focus then goes to
  // the close button. Keys typed in the edits stay theirs.
  void Touche(Word& key);
  // The thumbnails: the page of a point of the strip (0 when none), and the
  // rectangle of page n's cell.
  Integer PageVignette(Integer y) const;
  TRect CelluleVignette(Integer n) const;

  TEdit* EditZoom = nullptr;
  TEdit* EditPage = nullptr;
  TButton* Print = nullptr;
  TButton* ExitButton = nullptr;
  TButton* ZoomMoinsBouton = nullptr;
  TButton* ZoomPlusBouton = nullptr;
  TButton* FirstPage = nullptr;
  TButton* PreviousPage = nullptr;
  TButton* NextPage = nullptr;
  TButton* LastPage = nullptr;
  // The status bar under the thumbnails: the zoom (or the progress), and
  // the page.
  TLabel* StatutZoom = nullptr;
  TLabel* StatutPage = nullptr;
  // The page view and the thumbnail strip scroll in these.
  TScrollBox* DefilementVue = nullptr;
  TScrollBox* DefilementVignettes = nullptr;

 private:
  friend struct TLignesFiche<TQRStandardPreview>;
  // The zoom and page buttons, and the print button, from the window's
  // view (print/modele/ReglesApercuListe.h).
  void ActualiserBoutons();
  void AppliquerImpression();
  void AfficherZoom();
  // The page view as large as the page at the zoom, the strip as tall as
  // its rows; the current row brought into view.
  void AjusterVue();
  void AjusterVignettes();
  void Peindre(TObject*);
  void PeindreVignettes(TObject*);
  void MessageInvalide(TEdit* edit);
  TControlesNommes controles_{this};
  TEtatListe* etat_;
  TPaintBox* vue_ = nullptr;
  TPaintBox* vignettes_ = nullptr;
  Integer zoom_ = 100;
  Integer page_ = 1;
  bool portrait_ = true;
  bool preparation_ = false;
  Integer derniereProgression_ = 0;
  Integer vignetteAppuyee_ = 0;  // the row where a click on the strip started
  TRect normal_{};  // the last place of the window not maximised
};
