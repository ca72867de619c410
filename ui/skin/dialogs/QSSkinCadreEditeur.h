// The rich-text frame: a rich text with its own skinned scroll bars, sized
// to its page, either read-only with links that open in the web browser
// (view mode) or editable (design mode). The text comes and goes as RTF
// (platform/Rtf.h), or from a named RTF file of the configured folder.
// Qt-free.
//
// Safety: only links whose address starts with "http:" or "https:" open,
// through the desktop's URL opener (OuvrirLienHook), never a shell; a file
// name with a separator or ".." is refused, and the file must lie inside
// the configured folder once its path is made canonical.
//
// Rich text and help texts (dialogs/QSCadreTraductionEditeur.h): the frame
// shows what platform/Rtf.h reads in the layer's TRichEdit and keeps the links
// by position; only "http:"/"https:" links open, through OuvrirLienHook (the
// desktop's URL opener, platform/qt/Desktop.h); RTF files are read by name from
// DossierFichiersRTFHook's folder, never outside it. A help text is a textual
// form description shipped as "aide/<key>.dfm", read by
// platform/DescriptionFiche.h into the editor's known properties only
// (AfficherAideTexte).
#pragma once

#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Rtf.h"
#include "platform/qt/RichEdit.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSbsSkinCtrls.h"

enum TQSModeEditeur { QSMVisualisation, QSMConception };
enum TQSTypeEditeur { QSAucun, QSBoite, QSInformation, QSConfirmation, QSAide };

// The page of a rich text in twips (1/1440 inch).
struct TPageEditeur {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  bool operator==(const TPageEditeur&) const = default;
};

// Opens a web address (already checked). Default: the desktop's URL opener.
extern THook<void(const std::string& url)> OuvrirLienHook;
// The folder of the RTF files. Default: the shipped folder "rtf".
extern THook<std::string()> DossierFichiersRTFHook;

// Whether a link may open: an address starting with "http:" or "https:"
// (any case), with no blank or control character.
bool LienWebAccepte(const std::string& url);
// The canonical path of <folder>/<nom>.rtf, or "" when the name holds a
// separator or "..", when the file does not exist, or when it lies outside
// the folder.
std::string CheminFichierRTF(const std::string& dossier, const std::string& nom);

class TQSSkinCadreEditeur : public TQSFrame {
  Q_CLASS(TQSSkinCadreEditeur, TQSFrame)
 public:
  explicit TQSSkinCadreEditeur(TComponent* owner = nullptr);

  TQSbsSkinScrollBar* FScrollBarVert = nullptr;
  TQSbsSkinScrollBar* FScrollBarHor = nullptr;
  TRichEdit* Editeur = nullptr;

  TQSModeEditeur Mode() const { return mode_; }
  void SetMode(TQSModeEditeur m);
  TQSTypeEditeur TypeEditeur() const { return type_; }
  void SetTypeEditeur(TQSTypeEditeur t) { type_ = t; }
  std::string FichierRTF() const { return fichierRTF_; }
  void SetFichierRTF(const std::string& nom);
  bool FNePasEnregistrer = false;

  // The page of the text (setting it sizes the frame to it).
  TPageEditeur GetHeader() const { return page_; }
  void SetHeader(const TPageEditeur& page);
  // The text as RTF.
  std::string GetRTFText() const;
  void SetRTFText(const std::string& rtf);
  const TDocumentRtf& Document() const { return document_; }
  void SetDocument(const TDocumentRtf& d);

  // Sizes the frame (or the enclosing dialog) to the text's page.
  void AjusterTailleAuTexte();
  // The link at a text position, or "".
  std::string LienEnPosition(Integer position) const;
  // The link handler: opens the address when it may open.
  void EditeurHyperLinkEvent(const std::string& url);
  // The text's height in pixels.
  Integer HauteurTexte() const;
  void ActualiserBarres();
  void FrameResize();
  void SetParent(TWinControl* parent) override;

 protected:
  bool Construire() override;
  void Resize() override;

 private:
  struct TLien {
    Integer Debut, Longueur;
    std::string Url;
  };
  void Afficher();
  void Disposer();
  void BarreVertChange(TObject*);
  void BarreHorChange(TObject*);

  TQSModeEditeur mode_ = QSMVisualisation;
  TQSTypeEditeur type_ = QSAucun;
  std::string fichierRTF_;
  TPageEditeur page_;
  TDocumentRtf document_;
  std::vector<TLien> liens_;
  Integer hauteurTexte_ = 1;
  bool majBarreVert_ = false, majBarreHor_ = false;
};
