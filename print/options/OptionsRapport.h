// The options of a report and of its three targets (printer, e-mail, PDF
// file), with the records they are made of (margins, print fonts, image
// rendering), and their stored form in a property tree. The print-settings
// panel keeps one TOptionsRapportListe, the print framework runs reports
// from it.
//
// Stored form (EcrireProprietes; LireProprietes takes only the keys that
// exist, so older trees keep the defaults of what they lack):
//   Orientation                      Integer (0 portrait, 1 landscape)
//   Page.Pied                        Boolean
//   Page.Entete.NomBase | NomEtablissement | NumPage | Date   Boolean
//   Page.Marges.Haut | Bas | Gauche | Droite                   Extended (cm)
//   PolicePied.TailleSouhaitee | TailleMin  Integer, PolicePied.Nom  String
//   CibleImprimante.CopiesTriees | NoirEtBlanc  Boolean, .FormatPapier Integer
//   CibleEmail.FormatDocument | TailleDocumentPersonnaliseX | ...Y |
//              UniteDocumentPersonnalise | TypeDocument       Integer
//   CibleEmail.DocumentImprimable | ApercuDansEditeur | AjusterDansEditeur  Boolean
//   CiblePDF.(the four image keys) Integer, .UnDocumentParRessource | .OuvertureDossier  Boolean
//   AvecEntete | AvecPied  Boolean, TexteEntete | TextePied  String
//   Police.TailleSouhaitee | TailleMin  Integer, Police.Nom  String
#pragma once

#include <string>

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
  // Index 0 left, 1 top, 2 right, 3 bottom; outside answers 0 (reading)
  // or does nothing (writing).
  Extended Marge(Integer indice) const;
  void DefinirMarge(Integer indice, Extended valeur);
  // That margin in millimetres: centimetres times 10, inches times 25.4,
  // pixels through the converter in use (horizontal for left and right).
  Extended MargeMm(Integer indice) const;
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

struct TPoliceImpression {
  std::string Nom = "Arial";
  Integer TailleSouhaitee = 8;
  Integer TailleMin = 5;
};

// Formats of a rendered image.
enum : Integer { RenduA5 = 0, RenduA4 = 1, RenduA3 = 2, RenduPersonnalise = 3 };
// Units in which a custom size is shown to the user.
enum : Integer { UniteRenduMm = 0, UniteRenduPx = 1 };

struct TRenduImage {
  Integer Format = RenduA4;
  // Custom size in screen pixels.
  Integer Largeur = 1024;
  Integer Hauteur = 768;
  Integer Unite = UniteRenduMm;
  // The custom size in tenths of millimetres (each pixel count through the
  // converter in use, times 10, rounded half to even).
  void DimensionsPersonnaliseesDixiemesMm(Integer& largeur, Integer& hauteur) const;
  void Copier(const TRenduImage& source) { *this = source; }
};

// Common to the three targets: the minimum margins (cm).
class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  TMarges MargesMinimales{impCentimetre};
  virtual void LireProprietes(const TProprietes& p) = 0;
  virtual void EcrireProprietes(TProprietes& p) const = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  TOptionsCibleImprimante() { LireMargesImprimante(); }
  Integer Copies = 1;  // not stored
  Integer FormatPapier = 9;  // Windows paper code (A4)
  bool CopiesTriees = false;
  bool NoirEtBlanc = false;
  // The minimum margins again from the current printer's physical offsets
  // (cm; left and right from the horizontal one, top and bottom from the
  // vertical one); 0 without a printer.
  void LireMargesImprimante();
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// Attached document types of the e-mail target.
enum : Integer { DocumentMhtml = 0, DocumentPdf = 1 };

class TOptionsCibleEmail : public TOptionsCible {
 public:
  TOptionsCibleEmail();
  bool DocumentImprimable = true;
  bool ApercuDansEditeur = false;
  bool AjusterDansEditeur = true;
  Integer TypeDocument = DocumentPdf;
  TRenduImage Rendu;
  // Never leaves both the printable document and the preview off (the
  // printable document is then set).
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

class TOptionsCiblePDF : public TOptionsCible {
 public:
  std::string NomFichier;  // not stored
  bool UnDocumentParRessource = false;
  bool OuvertureDossier = false;
  TRenduImage Rendu;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

class TOptionsRapport {
 public:
  virtual ~TOptionsRapport() = default;
  Integer Orientation = 0;  // 0 portrait, 1 landscape
  bool ImprimerPied = false;
  bool ImprimerNomBase = false;
  bool ImprimerEtablissement = true;
  bool ImprimerNumPage = true;
  bool ImprimerDate = true;
  TMarges Marges{impCentimetre};
  TPoliceImpression PolicePied;
  TOptionsCibleImprimante CibleImprimante;
  TOptionsCibleEmail CibleEmail;
  TOptionsCiblePDF CiblePDF;
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
};

class TOptionsRapportListe : public TOptionsRapport {
 public:
  TPoliceImpression Police;
  bool AvecEntete = true;
  bool AvecPied = false;
  std::string TexteEntete;
  std::string TextePied;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// Opening a print screen by its print key, with the caller's parameter (or
// nullptr). The print framework fills it. Default: does nothing.
extern THook<void(const std::string& cle, void* parametre)> OuvrirImpressionHook;
