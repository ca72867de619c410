// The options of a report and of its three targets (printer, e-mail, PDF
// file), with the records they are made of (margins, print fonts, image
// rendering), and their stored form in a property tree. The print-settings
// panel keeps one TOptionsRapportListe, the print framework runs reports
// from it.
//
// Stored forms: see each class. LireProprietes takes only the keys that
// exist, so older trees keep the values of what they lack; EcrireProprietes
// writes every key, creating the subtrees before their keys.
#pragma once

#include <string>
#include <vector>

#include "database/Proprietes.h"
#include "platform/Hook.h"
#include "print/options/UnitesImpression.h"

// What the program knows of the current printer: its name ("" without a
// printer), resolution in pixels per inch, and the offset of the printable
// area on the sheet in device pixels. Default: no printer.
struct TEtatImprimante {
  std::string Nom;
  Integer ResolutionX = 0;
  Integer ResolutionY = 0;
  Integer DecalageX = 0;
  Integer DecalageY = 0;
};
extern THook<TEtatImprimante()> EtatImprimanteHook;

// Four margins with a unit.
class TMargesBase {
 public:
  explicit TMargesBase(TypeUniteImp unite = impCentimetre) : unite_(unite) {}
  virtual ~TMargesBase() = default;
  TypeUniteImp Unite() const { return unite_; }
  // Switches the unit; the values stay as they are (a report switches its
  // band heights to pixels once it has converted them).
  void DefinirUnite(TypeUniteImp unite) { unite_ = unite; }
  // Index 0 left (or horizontal), 1 top (or vertical), 2 right, 3 bottom;
  // outside answers 0 (reading) or does nothing (writing).
  Extended Marge(Integer indice) const;
  void DefinirMarge(Integer indice, Extended valeur);
  // That margin in millimetres for the option screens: centimetres times
  // 10, inches times 25.4, pixels through the converter in use (screen
  // pixels; horizontal for the even indexes).
  Extended MargeMm(Integer indice) const;
  // The same with pixels read as device pixels, brought to screen pixels
  // first.
  Extended EnMillimetres(Integer indice) const;
  // That margin in device pixels through the converter in use: centimetres
  // Floor(v x dpi / 2.54), inches Floor(v x dpi), pixels Floor(v + 0.5);
  // odd indexes with the vertical resolution, even ones the horizontal.
  Integer EnPixels(Integer indice) const;
  void Copier(const TMargesBase& source);

 protected:
  TypeUniteImp unite_;
  Extended marges_[4] = {0, 0, 0, 0};
};

class TMarges : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  Extended Gauche() const { return marges_[0]; }
  Extended Haut() const { return marges_[1]; }
  Extended Droite() const { return marges_[2]; }
  Extended Bas() const { return marges_[3]; }
  void SetGauche(Extended v) { marges_[0] = v; }
  void SetHaut(Extended v) { marges_[1] = v; }
  void SetDroite(Extended v) { marges_[2] = v; }
  void SetBas(Extended v) { marges_[3] = v; }
};

// The heights of a page's header band (Haut) and least footer band (Bas).
class TMargesHautEtBas : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  Extended Haut() const { return marges_[1]; }
  Extended Bas() const { return marges_[3]; }
  void SetHaut(Extended v) { marges_[1] = v; }
  void SetBas(Extended v) { marges_[3] = v; }
};

class TMargeVerticale : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  Extended Vertical() const { return marges_[1]; }
  void SetVertical(Extended v) { marges_[1] = v; }
};

// The space between two blocks side by side (Horizontal) and between two
// rows (Vertical).
class TGouttieres : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  Extended Horizontal() const { return marges_[0]; }
  Extended Vertical() const { return marges_[1]; }
  void SetHorizontal(Extended v) { marges_[0] = v; }
  void SetVertical(Extended v) { marges_[1] = v; }
};

// A print font: its wished size and the least size a fitting may shrink it
// to, in points.
struct TPoliceImpression {
  std::string Nom = "Arial";
  Integer TailleSouhaitee = 8;
  Integer TailleMin = 5;
  // The wished size + delta in device pixels, and the least size, through
  // the converter in use (points with the vertical resolution, Floor).
  Integer TaillePixels(Integer delta = 0) const;
  Integer TaillePixelsMin() const;
};

// Font style bits of a title (the order of the widget layer's font styles).
enum : Byte { StyleGras = 1, StyleItalique = 2, StyleSouligne = 4, StyleBarre = 8 };
// Horizontal alignments of a title.
enum : Byte { AlignementGauche = 0, AlignementDroite = 1, AlignementCentre = 2 };

// How the title and subtitle of a printed element are written.
struct TRenduTitre {
  TPoliceImpression Police{"", 12, 5};
  Byte StylePolice = StyleGras;
  Byte Alignement = AlignementCentre;
  TMargeVerticale MargeTitre;
  TMargeVerticale MargeSousTitre;
  TRenduTitre() {
    MargeTitre.SetVertical(0.1);
    MargeSousTitre.SetVertical(0.1);
  }
};

// Formats of a rendered image.
enum : Integer { RenduA5 = 0, RenduA4 = 1, RenduA3 = 2, RenduPersonnalise = 3 };
// Units in which a custom size is shown to the user.
enum : Integer { UniteRenduMm = 0, UniteRenduPx = 1 };

// The size of an image or of a page drawn for e-mail, PDF or screen
// (portrait sizes; the targets turn them for landscape).
struct TRenduImage {
  Integer Format = RenduA4;
  // Custom size in screen pixels.
  Integer Largeur = 1024;
  Integer Hauteur = 768;
  Integer Unite = UniteRenduMm;
  // The custom size in tenths of millimetres (each pixel count through the
  // converter in use, times 10, rounded half to even).
  void DimensionsPersonnaliseesDixiemesMm(Integer& largeur, Integer& hauteur) const;
  // Formats A5, A4, A3 in screen pixels (Floor(mm x 0.1 x dpi / 2.54)), the
  // custom size as it is.
  void DimensionsPixels(Integer& largeur, Integer& hauteur) const;
  // Formats A5, A4, A3 in tenths of millimetres, the custom size converted.
  void DimensionsDixiemesMm(Integer& largeur, Integer& hauteur) const;
  void Copier(const TRenduImage& source) { *this = source; }
};

// Common to the targets: the device's non-printable edges (cm) and the
// page-count alert.
class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  // The device's non-printable edges (the target's Marges).
  TMarges MargesMinimales{impCentimetre};
  bool AlerteDeclencher = false;
  Integer AlerteLimite = 0;
  virtual void LireProprietes(const TProprietes& p) = 0;
  virtual void EcrireProprietes(TProprietes& p) const = 0;
};

// A paper of the printer's driver: its name and its code.
struct TFormatPapier {
  std::string Nom;
  Integer Code = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  TOptionsCibleImprimante() { LireMargesImprimante(); }
  Integer Copies = 1;  // not stored
  Integer FormatPapier = 0;  // the driver's paper code; 0: the printer's own
  bool CopiesTriees = false;
  Integer QualiteImpression = 0;  // not stored; 0: the printer's own
  bool NoirEtBlanc = false;
  std::vector<TFormatPapier> FormatsPapier;  // filled by the printer target, by name
  // The minimum margins again from the current printer's physical offsets
  // (cm; left and right from the horizontal one, top and bottom from the
  // vertical one); 0 without a printer.
  void LireMargesImprimante();
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// A target that draws pages as images of a chosen size (the screen, and
// the e-mail and PDF targets). Keys: FormatDocument,
// TailleDocumentPersonnaliseX, TailleDocumentPersonnaliseY,
// UniteDocumentPersonnalise; read from a subtree "ImageHTML" when one exists.
class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage() { Rendu.Format = RenduPersonnalise; }
  TRenduImage Rendu;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// Attached document types of the e-mail target.
enum : Integer { DocumentMhtml = 0, DocumentPdf = 1 };

class TOptionsCibleEmail : public TOptionsCibleImage {
 public:
  TOptionsCibleEmail();
  bool DocumentImprimable = true;
  bool ApercuDansEditeur = false;
  bool AjusterDansEditeur = true;
  Integer TypeDocument = DocumentPdf;
  // Never leaves both the printable document and the preview off (the
  // printable document is then set).
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

class TOptionsCiblePDF : public TOptionsCibleImage {
 public:
  TOptionsCiblePDF() {
    Rendu.Format = RenduA4;
    Rendu.Unite = UniteRenduMm;
  }
  std::string NomFichier;  // not stored
  std::string Dossier;     // not stored here (the shared print options keep it)
  bool UnDocumentParRessource = false;
  bool OuvertureDossier = false;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// The options of a report. Stored keys, in this order: Orientation,
// Page.Pied (the footer lines joined by CR LF), Page.Entete.NomBase |
// NomEtablissement | NumPage | Date, Page.Marges.Haut | Bas | Gauche |
// Droite (in the margins' unit), PolicePied.TailleSouhaitee | TailleMin |
// Nom.
class TOptionsRapport {
 public:
  virtual ~TOptionsRapport() = default;
  TOptionsRapport();
  Integer Orientation = 1;  // 0 portrait, 1 landscape
  std::string TitreDocument;     // set by the print screen
  std::string TitreApplication;  // set by the product report
  bool ImprimerNomBase = false;      // the base's name in the header
  bool ImprimerEtablissement = true;  // the establishment in the header
  bool ImprimerNumPage = true;       // the page number in the header
  bool ImprimerDate = true;          // the date in the header
  std::string NomEtablissement;
  std::string NomBase;
  std::vector<std::string> LignesPied;
  TMarges Marges{impCentimetre};
  TMargesHautEtBas MargesHautEtBas{impCentimetre};
  TPoliceImpression PoliceEntete;
  TPoliceImpression PolicePied;
  TMargeVerticale MargePied{impCentimetre};
  Integer CopiesParFeuille = 1;  // set by the print screens
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
};

// The options of the list reports and of the list print panel, with their
// three targets. After the report's keys: the subtrees CibleImprimante,
// CibleEmail, CiblePDF, then AvecEntete, AvecPied, TexteEntete, TextePied,
// Police.TailleSouhaitee | TailleMin | Nom.
class TOptionsRapportListe : public TOptionsRapport {
 public:
  TOptionsRapportListe() { Orientation = 0; }
  TPoliceImpression Police;
  bool AvecEntete = true;
  bool AvecPied = false;
  std::string TexteEntete;
  std::string TextePied;
  TOptionsCibleImprimante CibleImprimante;
  TOptionsCibleEmail CibleEmail;
  TOptionsCiblePDF CiblePDF;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// Footnote policies of a printable.
enum TypeGestionRenvoisImp : Integer {
  impRenvoisAucun,
  impRenvoisSousBloc,
  impRenvoisApresPage,
  impRenvoisCumulesALaFin
};

// The options of a printable. Stored keys, in this order: GestionRenvois,
// Police.TailleSouhaitee | TailleMin | Nom, EstRenvoisParBloc,
// RenduTitre.Police.TailleSouhaitee | TailleMin | Nom,
// PoliceCommentaire.TailleSouhaitee | TailleMin | Nom.
class TOptionsImprimable {
 public:
  TOptionsImprimable();
  virtual ~TOptionsImprimable() = default;
  TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
  TPoliceImpression Police{"Arial", 8, 3};
  bool EstRenvoisParBloc = false;
  TRenduTitre RenduTitre;
  TPoliceImpression PoliceCommentaire{"Arial", 8, 3};
  std::string Titre = "Titre non pré" "cisé";
  TGouttieres GouttieresBlocs{impCentimetre};
  TMarges MargesTexte{impCentimetre};
  TMargeVerticale MargeCommentaire{impCentimetre};
  bool RenvoisSontDelegues = false;
  // Line heights in device pixels: the font's size + delta and the top and
  // bottom text margins.
  Integer HauteurLignePolice(Integer delta = 0) const;
  Integer HauteurLigneCommentaire(Integer delta = 0) const;
  // (3 x the smallest text margin in pixels) div 4, at least 1.
  Integer EspacementTexte() const;
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
};

// Opening a print screen by its print key, with the caller's parameter (or
// nullptr). The print framework fills it. Default: does nothing.
extern THook<void(const std::string& cle, void* parametre)> OuvrirImpressionHook;
