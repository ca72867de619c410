// The list report of the list print screens (TEtatListe, over the values
// the print-settings panel sets in TQRVCLReport) and its page band
// (TQRVCLBande). The screen tells the report how many rows it has, defines
// the columns of each page band when asked (OnDefinirColonne), positions
// its data on row n when asked (OnLire) and draws each cell in a cell
// routine the band calls with the cell's rectangle; the report adds the
// page header (title, subtitle, date, time, page number, establishment,
// base name) and the footer text, cuts the rows into pages of a fixed
// number of rows, draws the automatic grid lines, asks before large print
// jobs, and sends the pages to the preview, the printer, a PDF file, or, for
// e-mailing, a PDF stream and one PNG picture per page.
//
// Lengths handed to and read from the report are millimetres; cell
// rectangles are pixels of the reference device: the printer's resolution
// when one is installed, else a virtual 600 dpi device. Pages are recorded
// (TMetafile) at that resolution, the paper's size.
//
// A print:
//   rapport.LignesFixes = 1;
//   rapport.DefinirTitreDocument("Liste des matières");
//   rapport.Mesurer();                        // NombreLignesParPage, LargeurW...
//   if (rapport.Preparer(n, true)) {          // asks OnDefinirColonne per page
//     rapport.Lancer(apercu);                 // preview, printer or PDF
//     rapport.Liberer();
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/WinTypes.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Metafile.h"
#include "print/options/RapportListe.h"

class TComponent;
class TEtatListe;
class TStream;

// The state of one line of a page band, handed to the cell routines.
struct TEtatLigne {
  bool EstLigneFixe = false;          // a fixed title line
  bool EstLigneDonnee = false;        // a data line
  bool PremiereLigneDonnees = false;  // first data line of the page
  bool DerniereLignePage = false;     // last line of the page
  bool DerniereLigne = false;         // the current row is the report's last
  bool LigneLue = false;              // a row was read for this line
};

class TQRVCLBande;

// A cell routine: (band, 0-based line of the page, line state, canvas, cell
// rectangle in device pixels). A method of an object binds the object.
using TRoutineCellule = std::function<void(TQRVCLBande& bande, Integer ligne, TEtatLigne& etat, TCanvas* canvas,
                                           TRect& rect)>;
// The same with the value given when the column was added.
using TRoutineCelluleDonnee = std::function<void(TQRVCLBande& bande, Integer ligne, TEtatLigne& etat,
                                                 TCanvas* canvas, TRect& rect, std::intptr_t donnee)>;

struct TColonneBande {
  Integer Numero = 0;     // from 1
  Extended Largeur = 0;   // mm
  TRoutineCellule Routine;
};

// Sides of TQRVCLBande::Cadre.
enum : Byte { CoteBandeGauche = 1, CoteBandeBas = 2, CoteBandeDroite = 4, CoteBandeHaut = 8 };

// What decides the automatic grid lines of a cell.
struct TReglesTraits {
  bool TraitsHorizontaux = false;
  bool TraitsVerticaux = false;
  bool CadreTableau = false;
  Cardinal NombreLignes = 0;
  Cardinal LignesFinHorsCadre = 0;
  Cardinal NombreLignesParPage = 0;
};
// The sides (CoteBande...) drawn round a cell after its routine: on fixed
// lines the current row is the one of the line before.
Byte CotesAutomatiques(const TReglesTraits& regles, Cardinal ligneCourante, bool ligneFixe, bool premiereColonne,
                       bool derniereColonne);

// One page's worth of rows.
class TQRVCLBande {
 public:
  TQRVCLBande(TEtatListe* etat, TComponent* proprietaire);
  TEtatListe* Etat() const { return etat_; }
  Extended HauteurLigne = 0;  // mm
  Extended Hauteur = 0;       // mm
  // The cell routines run on the title rows and the rows that have a
  // record only: past the last record a page stays blank (the lists whose
  // cells are framed on a row with a record alone).
  bool CellulesDesFichesSeulement = false;

  void AjouterColonne(Extended largeur, TRoutineCellule routine);
  void AjouterColonneObjet(Extended largeur, TRoutineCellule methode);
  void AjouterColonneDonnee(Extended largeur, TRoutineCelluleDonnee routine, std::intptr_t donnee);
  void ViderColonnes() { colonnes_.clear(); }
  Integer RecupereNombreColonnes() const { return Integer(colonnes_.size()); }
  const TColonneBande& Colonne(Integer i) const { return colonnes_[i]; }
  // The first form or frame among the owners (nullptr when none).
  TComponent* FicheProprietaire() const;

  // Pixels of the page being printed.
  void EtendueColonnes(TRect& r, Cardinal premiere, Cardinal derniere) const;
  void EtendueLignes(TRect& r, Cardinal premiere, Cardinal derniere) const;
  void LargeurImprimableLigne(const TRect& r, TRect& r2) const;
  void RectCorps(TRect& r) const;

  // Drawing in a cell. Black and white (the report's Couleur false) maps the
  // colours as the report's paper does.
  void FondCellule(TCanvas* c, const TRect& r, TColor couleur, bool appliquer) const;
  void CouleurTexte(TCanvas* c, TColor couleur, TFontStyles style) const;
  // Sides CoteBande...; nothing for 0.
  static void Cadre(TCanvas* c, const TRect& r, Byte cotes, TColor couleur);
  // Format: the DrawText flags (DT_...).
  static void EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Cardinal format, bool tronquer,
                          const std::string& suffixe);
  void EcrireCellule(TCanvas* c, const TRect& r, const std::string& texte, Cardinal format, Byte cotes,
                     TColor couleurFond, TFontStyles style, TColor couleurTexte, bool tronquer) const;
  // Largeur 0: the rectangle's width.
  static bool TronquerTexte(std::string& texte, TCanvas* c, Integer largeur, const std::string& suffixe,
                            const TRect& r);
  static bool AjusterHauteurPolice(TCanvas* c, const std::string& texte, Integer hauteur, Integer tailleMin);
  static bool AjusterLargeurPolice(TCanvas* c, const std::string& texte, Integer largeur, Integer tailleMin);
  // Alignement 0 left, 2 right, other centre; angle in degrees.
  static void TexteIncline(TCanvas* c, const TRect& r, Integer alignement, Extended angle, const std::string& texte);
  static void Parallelogramme(TCanvas* c, const TRect& r, Extended proportion, Extended angle, TColor couleur);

  // The report prints the band at (x0, y0) of the page.
  void Imprimer(TCanvas* c, Integer x0, Integer y0);

 private:
  Integer LargeurPixels(Integer colonne) const;
  TEtatListe* etat_;
  TComponent* proprietaire_;
  std::vector<TColonneBande> colonnes_;
  Integer x0_ = 0, y0_ = 0;
  Extended hauteurPixels_ = 0;
};

// A label of the page header or footer.
struct TTexteBande {
  std::string Texte;
  Integer Taille = 8;  // points
  TFontStyles Style;
  Integer Alignement = 0;  // 0 left, 1 right, 2 centre
  Integer Haut = 0;        // pixels from the band's top
  Integer Hauteur = 0;     // pixels
};

class TEtatListe : public TQRVCLReport {
 public:
  TEtatListe();
  ~TEtatListe() override;
  TEtatListe(const TEtatListe&) = delete;
  TEtatListe& operator=(const TEtatListe&) = delete;

  // The form or frame that owns the report, for the bands.
  TComponent* Proprietaire = nullptr;

  std::function<void(TObject* sender, TQRVCLBande*& bande)> OnDefinirColonne;
  std::function<bool(TObject* sender, Cardinal numeroLigne)> OnLire;

  Cardinal LignesFixes = 1;
  Cardinal LignesFinHorsCadre = 0;
  bool ImprimeNomBaseEnTete = false;
  bool ImprimeCopyRight = true;  // no copyright line is drawn
  Integer ProportionFontBande = 0;
  Extended CoeffHauteurLigne = 1.0;
  std::string NomBase;
  std::string DossierPDF;     // the file system's bytes
  std::string NomFichierPDF;  // the chosen path without ".pdf"
  bool ApercuEmail = false;
  bool ImprimeDepuisApercu = false;
  Byte ModeMessages = 0;  // 2: silent
  bool DeclencherAlerte = false;
  Integer LimiteAlerte = 0;
  bool TraitsHorizontaux = false;
  bool TraitsVerticaux = false;
  bool CadreTableau = false;
  std::string TexteAMesurer, PoliceTexteAMesurer;
  Integer TailleTexteAMesurer = 0;
  TFontStyles StyleTexteAMesurer;
  // The header's date and time; tests replace it.
  std::function<std::string()> TexteDate;

  // --- measured ---
  Extended HauteurDisponible = 0, LargeurDisponible = 0, HauteurLigne = 0;
  Cardinal NombreLignesParPage = 0;
  Extended LargeurW = 0, Largeur9 = 0;
  Integer ResolutionX = 0;
  Extended LargeurTexteMesure = 0;
  Integer NombreLignesTexteMesure = 0;
  Integer NombrePages = 0;
  Integer NumeroBande = 0;
  Cardinal LigneCourante = 0, NombreLignes = 0;
  // The header and footer as built by Mesurer.
  const std::vector<TTexteBande>& TextesEntete() const { return entete_; }
  const std::vector<TTexteBande>& TextesPied() const { return pied_; }
  Integer HauteurEntetePixels() const { return hauteurEntete_; }
  Integer HauteurPiedPixels() const { return hauteurPied_; }

  // The reference device's resolution (printer, else 600 dpi).
  static Integer ResolutionReference();
  Integer Resolution() const { return resolution_; }
  Integer MmVersPixelsX(Extended mm) const;
  Integer MmVersPixelsY(Extended mm) const;

  // --- the print ---
  void Mesurer();
  bool Preparer(Cardinal nombreLignes, bool remesurer);
  bool Lancer(bool apercu);
  void Liberer();
  bool ExporterPDF();
  using TRappelFlux = std::function<void(void* donnee, TStream& flux, const std::string& nom)>;
  void ExporterPDFFlux(const TRappelFlux& rappel, void* donnee);
  void AppliquerFormatImage();
  void RestaurerFormatPapier();
  using TRappelPage = std::function<void(void* donnee, Integer page, TStream& flux)>;
  void ExporterPagesPNG(const TRappelPage& rappel, void* donnee);
  virtual bool ConfirmerNombrePages(Integer pages);
  static void CarreCentre(TRect& r, Extended proportion);

  Integer GaucheImprimable() const;
  Integer DroiteImprimable() const;
  Integer HautImprimable() const;
  Integer BasImprimable() const;
  Integer HautCorps() const;
  Integer HautLignesDonnees() const;
  Integer BasCorps() const;

  // The page bands of the preparation, and its recorded pages (made on
  // first use; freed by Liberer).
  Integer NombreBandes() const { return Integer(bandes_.size()); }
  TQRVCLBande* Bande(Integer i) const { return bandes_[i].get(); }
  // `suivi` is told of each page recorded (its number and the count) and
  // stops the recording by answering false.
  using TSuiviPages = std::function<bool(Integer page, Integer pages)>;
  void EnregistrerPages(const TSuiviPages& suivi = {});
  Integer NombrePagesEnregistrees() const { return Integer(pages_.size()); }
  TMetafile* PageEnregistree(Integer n) const;  // from 1
  Integer LargeurPagePixels() const;
  Integer HauteurPagePixels() const;

  // Shows the preview window, records the pages while it shows, and waits
  // until it is closed.
  virtual void MontrerApercu();
  // Prints the recorded pages on the layer's printer.
  virtual void ImprimerPages();

 private:
  void Message(const char* cle);
  void ConstruireEntetePied();
  void CreerBande(Integer i);
  void MesurerBande(TQRVCLBande& bande);
  void DessinerPage(TCanvas* c, Integer i);
  void EcrirePDF(class TPDFQuillon& pdf);

  std::vector<std::unique_ptr<TQRVCLBande>> bandes_;
  std::vector<std::unique_ptr<TMetafile>> pages_;
  std::vector<TTexteBande> entete_, pied_;
  Integer hauteurEntete_ = 0, hauteurPied_ = 0;
  bool mesureEnCours_ = false, textesConstruits_ = false;
  Integer resolution_ = 600;
  std::optional<TPageRapport> papierSauve_;
};
