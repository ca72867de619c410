// The list report: measuring, paging, header and footer, recording of the
// pages, and the outputs (preview, printer, PDF file, PDF stream, PNG
// pages).
#include "print/framework/EtatListe.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Printers.h"
#include "print/framework/ImpressionPDF.h"
#include "ui/controls/VclDialogue.h"

namespace {

// Default of TexteDate, in local time: 19 characters, well within the buffer.
std::string DateEtHeure() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
  return buf;
}

// The height and width of a text in a font of the page being laid out.
struct TMesureur {
  // The page is declared before its canvas so that it is destroyed after it. Its size does not
  // matter, as nothing is drawn, but its resolution sets the scale of the measures.
  TMetafile page;
  std::unique_ptr<TMetafileCanvas> canevas;
  explicit TMesureur(Integer dpi) {
    page.SetResolution(dpi, dpi);
    page.SetSize(10, 10);
    canevas = std::make_unique<TMetafileCanvas>(&page);
  }
  // Sets the one shared canvas and returns it: a later call changes the font behind pointers
  // obtained earlier.
  TCanvas* Police(const std::string& nom, Integer taille, TFontStyles style) {
    canevas->Font()->SetName(nom);
    canevas->Font()->SetSize(taille);
    canevas->Font()->SetStyle(style);
    return canevas.get();
  }
};

}  // namespace

TEtatListe::TEtatListe() {
  TexteDate = DateEtHeure;
  // The list print forms' page.
  Page.SetPaperSize(QRPaperA4);
  Page.TopMargin = 10;
  Page.BottomMargin = 20;
  Page.LeftMargin = 10;
  Page.RightMargin = 10;
  ImprimePiedDePage = true;
  ImprimeEtablissement = false;
}

TEtatListe::~TEtatListe() = default;

// The layout follows the printer's resolution when there is one, so the rounding of text sizes,
// and with it the paging, can differ from one printer to another.
Integer TEtatListe::ResolutionReference() { return Printer()->HasPrinter() ? Printer()->Resolution() : 600; }

// At 600 dpi, 210 mm gives 4960.6, rounded to 4961 pixels. resolution_ comes from Mesurer, which
// must have run before the positions below are used.
Integer TEtatListe::MmVersPixelsX(Extended mm) const { return Integer(std::lround(mm * resolution_ / 25.4)); }
Integer TEtatListe::MmVersPixelsY(Extended mm) const { return Integer(std::lround(mm * resolution_ / 25.4)); }

Integer TEtatListe::LargeurPagePixels() const { return MmVersPixelsX(Page.Width()); }
Integer TEtatListe::HauteurPagePixels() const { return MmVersPixelsY(Page.Length()); }

Integer TEtatListe::GaucheImprimable() const { return MmVersPixelsX(Page.LeftMargin); }
// Converted from the sheet's left edge in one go, so roundings do not add up.
Integer TEtatListe::DroiteImprimable() const { return MmVersPixelsX(Page.Width() - Page.RightMargin); }
Integer TEtatListe::HautImprimable() const { return MmVersPixelsY(Page.TopMargin); }
Integer TEtatListe::BasImprimable() const { return MmVersPixelsY(Page.Length() - Page.BottomMargin); }
Integer TEtatListe::HautCorps() const { return HautImprimable() + hauteurEntete_; }
// The fixed lines are converted together and rounded once, not line by line.
Integer TEtatListe::HautLignesDonnees() const {
  return HautCorps() + Integer(std::lround(LignesFixes * HauteurLigne * resolution_ / 25.4));
}
// Keeps 10 mm free above the footer.
Integer TEtatListe::BasCorps() const { return BasImprimable() - hauteurPied_ - MmVersPixelsY(10); }

// Replaces r by a centred square whose side is the smaller of the two scaled dimensions. For 100 x
// 60 and 0.5 the side is min(30, 50) = 30, placed 35 from the left and 15 from the top.
void TEtatListe::CarreCentre(TRect& r, Extended proportion) {
  const Integer cote = std::min(Integer(std::nearbyint(proportion * r.Height())),
                                Integer(std::nearbyint(proportion * r.Width())));
  const Integer x = r.Left + (r.Width() - cote) / 2, y = r.Top + (r.Height() - cote) / 2;
  r = {x, y, x + cote, y + cote};
}

// ModeMessages 2 silences the report; ExporterPDF sets it when a name complement is used.
void TEtatListe::Message(const char* cle) {
  if (ModeMessages == 2) return;
  AfficherMessage(true, TraduireCle(cle), TraduireCle("VclQrReportImpressionImpossible"), GMS_Information, BMS_Ok);
}

// --- header and footer ----------------------------------------------------------------

void TEtatListe::ConstruireEntetePied() {
  // Lays out the header and footer texts and computes hauteurEntete_ and hauteurPied_ in reference
  // pixels. It needs resolution_ and LargeurDisponible, so Mesurer sets both first. Example with
  // title 120, small text 60 and subtitle 100 high, everything printed: h = 180 + 60 + 150 = 390,
  // title at 135, subtitle at 290, header height 440.
  entete_.clear();
  pied_.clear();
  TMesureur m(resolution_);
  const Integer s = FontSize + ProportionFontBande;
  // One size below the base, kept within 1 to 8: a base of 10 gives 8, a base of 5 gives 4.
  const Integer petit = std::clamp(s - 1, 1, 8);
  auto hauteur = [&](Integer taille, TFontStyles style) { return m.Police(FontName, taille, style)->TextHeight("Ag"); };

  // Title: cut until it fits the width (measured in screen pixels).
  TTexteBande titre{"", s + 2, {fsBold}, 2, 0, hauteur(s + 2, {fsBold})};
  Extended h = 0;
  if (ImprimeEnteteDePage) {
    std::string t = TitrePage;
    // c is the measurer's shared canvas; hauteur() would change its font, so it must not be called
    // before the loop is done.
    TCanvas* c = m.Police(FontName, s + 2, {fsBold});
    auto largeurEcran = [&](const std::string& x) { return Extended(c->TextWidth(x)) * 96 / resolution_; };
    bool coupe = false;
    // The dot counts in the width from the first cut on, so the shortened title fits together with
    // it. At 600 dpi, 4500 pixels are 720 screen pixels, and 720 x 0.267 = 192.2 is compared with
    // the available millimetres.
    while (!t.empty() && largeurEcran(coupe ? t + "." : t) * 0.267 > LargeurDisponible) {
      t.pop_back();
      coupe = true;
    }
    titre.Texte = coupe ? t + "." : t;
    h = 1.5 * titre.Hauteur;
  }
  // Date, time and page number at the top, right-aligned.
  const bool date = ImprimeDate, numero = ImprimeNumeroPage;
  TTexteBande haut{"", petit, {}, 1, 0, hauteur(petit, {})};
  if (date) haut.Texte = "\x01";  // date and time, filled per page
  // Date, page number, establishment and base name share one line. Its height is added once, by
  // the first of them that is printed; the tests below leave out the cases already counted.
  if (date || numero) h += haut.Hauteur;
  TTexteBande etablissement{ImprimeEtablissement ? NomEtablissement : "", petit, {}, 0, 0, haut.Hauteur};
  if (ImprimeEtablissement && !date && !numero) h += etablissement.Hauteur;
  TTexteBande base{ImprimeNomBaseEnTete ? NomBase : "", petit, {}, 2, 0, haut.Hauteur};
  if (ImprimeNomBaseEnTete && !date && !numero && !ImprimeEtablissement) h += base.Hauteur;
  TTexteBande sousTitre{TitrePrecisPage, s + 1, {fsBold, fsItalic}, 0, 0, hauteur(s + 1, {fsBold, fsItalic})};
  if (ImprimeEnteteDePage) h += 1.5 * sousTitre.Hauteur;
  const Integer hh = Integer(std::lround(h));
  titre.Haut = (hh - titre.Hauteur) / 2;
  sousTitre.Haut = hh - sousTitre.Hauteur;
  // Half a subtitle height separates the header from the body, even when the header texts are
  // switched off.
  hauteurEntete_ = hh + sousTitre.Hauteur / 2;
  // Marks of the date and page expression: texte "\x01" date, suffix page.
  TTexteBande expression = haut;
  // "D" and "P" are marks, not text to print: DessinerPage replaces them by the date and the page
  // number.
  expression.Texte = std::string(date ? "D" : "") + (numero ? "P" : "");
  // The order is fixed: DessinerPage recognises the expression by index 1, and the next line
  // clears the subtitle by index 4.
  entete_ = {titre, expression, etablissement, base, sousTitre};
  if (!ImprimeEnteteDePage) entete_[4].Texte.clear();

  // Footer: the footer text; no copyright line.
  TTexteBande texte{ImprimePiedDePage ? TextePied : "", s, {fsBold}, 0, 0, hauteur(s, {fsBold})};
  hauteurPied_ = ImprimePiedDePage ? texte.Hauteur : 0;
  // Drawn from hautPied plus this offset, the text starts at BasImprimable, in the bottom margin.
  texte.Haut = texte.Hauteur;
  pied_ = {texte};
  textesConstruits_ = true;
}

// --- measuring and preparing ------------------------------------------------------------

void TEtatListe::Mesurer() {
  // Computes the page measures in dependency order: resolution, width, header and footer, then the
  // height in millimetres that they leave for the band.
  mesureEnCours_ = true;
  resolution_ = ResolutionReference();
  LargeurDisponible = Page.Width() - Page.LeftMargin - Page.RightMargin;
  ConstruireEntetePied();
  HauteurDisponible = Page.Length() - Page.TopMargin - hauteurEntete_ * 25.4 / resolution_ - Page.BottomMargin -
                      hauteurPied_ * 25.4 / resolution_;
  if (HauteurDisponible > 0 && LargeurDisponible > 0) {
    // Number 0 tells OnDefinirColonne that this is the measuring band; the printed ones are
    // numbered from 1. The band is thrown away at the end of the block.
    NumeroBande = 0;
    TQRVCLBande bande(this, Proprietaire);
    bande.Hauteur = HauteurDisponible;
    TQRVCLBande* p = &bande;
    if (OnDefinirColonne) OnDefinirColonne(nullptr, p);
    // Runs after the callback, so changes it makes to the font, the fixed lines or the band's
    // height are counted.
    MesurerBande(bande);
  } else {
    // Zero lines makes Preparer refuse the report.
    NombreLignesParPage = 0;
  }
  mesureEnCours_ = false;
}

void TEtatListe::MesurerBande(TQRVCLBande& bande) {
  TMesureur m(resolution_);
  TCanvas* c = m.Police(FontName, FontSize, {});
  const Extended pixelsParMm = resolution_ / 25.4;
  // From here the measures are in millimetres, although the canvas answers in pixels.
  HauteurLigne = c->TextHeight("T") * CoeffHauteurLigne / pixelsParMm;
  const Extended lignes = HauteurLigne > 0 ? std::trunc(bande.Hauteur / HauteurLigne) : 0;
  // Whole lines only, less the fixed ones: 245 mm with lines of 5.2 mm hold 47, and 2 fixed lines
  // leave 45 for data. The floor at 0 comes before the conversion, as a negative count would wrap
  // round in an unsigned type.
  NombreLignesParPage = Cardinal(std::max<Extended>(0, lignes - LignesFixes));
  LargeurW = c->TextWidth("W") / pixelsParMm;
  Largeur9 = c->TextWidth("9") / pixelsParMm;
  ResolutionX = resolution_;
  // Comes last because it changes the canvas font, which would falsify the widths above. An empty
  // name or a size of 0 keeps the list's own font.
  if (!TexteAMesurer.empty()) {
    if (!PoliceTexteAMesurer.empty()) c->Font()->SetName(PoliceTexteAMesurer);
    if (TailleTexteAMesurer > 0) c->Font()->SetSize(TailleTexteAMesurer);
    c->Font()->SetStyle(StyleTexteAMesurer);
    const Integer largeur = c->TextWidth(TexteAMesurer);
    LargeurTexteMesure = largeur / pixelsParMm;
    const Integer imprimable = Integer(std::nearbyint(ResolutionX * LargeurDisponible / 25.4));
    // Number of lines the text takes when wrapped: 10000 pixels over 4488 printable ones give 2 +
    // 1 = 3.
    NombreLignesTexteMesure = (imprimable > 0 ? largeur / imprimable : 0) + 1;
  }
  bande.HauteurLigne = HauteurLigne;
}

void TEtatListe::CreerBande(Integer i) {
  auto bande = std::make_unique<TQRVCLBande>(this, Proprietaire);
  bande->Hauteur = HauteurDisponible;
  bande->HauteurLigne = HauteurLigne;
  TQRVCLBande* p = bande.get();
  // Stored before the callback, so the band already belongs to the report when its columns are
  // defined. p stays valid as the vector grows, since only the owning pointers move.
  bandes_.push_back(std::move(bande));
  if (OnDefinirColonne) OnDefinirColonne(nullptr, p);
  (void)i;
}

// Creates one band per page, or answers false after a message. With remesurer false the measures
// of an earlier Mesurer are used again, so one must have run.
bool TEtatListe::Preparer(Cardinal nombreLignes, bool remesurer) {
  NombrePages = 0;
  bandes_.clear();
  pages_.clear();
  if (nombreLignes == 0) {
    Message("VclQrReportAucuneDonneeAImprimer");
    return false;
  }
  if (remesurer) Mesurer();
  if (NombreLignesParPage == 0 || HauteurDisponible <= 0) {
    Message("VclQrReportEspaceImpressionInsuffisant");
    Liberer();
    return false;
  }
  // Rounds up: with 45 lines a page, 90 lines give 134 / 45 = 2 pages and 91 give 135 / 45 = 3.
  NombrePages = Integer((nombreLignes + NombreLignesParPage - 1) / NombreLignesParPage);
  for (Integer i = 0; i < NombrePages; ++i) {
    // Set before CreerBande, whose callback may read it.
    NumeroBande = i + 1;
    CreerBande(i);
  }
  NumeroBande = 0;
  LigneCourante = 0;
  NombreLignes = nombreLignes;
  // The last band stands for the others: the same callback defines the columns of each.
  if (bandes_.empty() || bandes_.back()->RecupereNombreColonnes() == 0) {
    Message("VclQrReportAucuneColonnesSelectionnee");
    Liberer();
    return false;
  }
  return true;
}

// The measures and NombrePages are kept; bands, recorded pages and header texts go.
void TEtatListe::Liberer() {
  bandes_.clear();
  pages_.clear();
  entete_.clear();
  pied_.clear();
  textesConstruits_ = false;
}

// --- the pages --------------------------------------------------------------------------

void TEtatListe::DessinerPage(TCanvas* c, Integer i) {
  // i counts from 0. The white ground starts at the left and top margins and is painted first, or
  // it would cover the texts.
  const Integer gauche = GaucheImprimable(), droite = DroiteImprimable(), haut = HautImprimable();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect({gauche, haut, LargeurPagePixels(), HauteurPagePixels()});
  c->Brush()->SetStyle(bsClear);
  auto ecrire = [&](const TTexteBande& t, const std::string& texte, Integer hautBande) {
    if (texte.empty()) return;
    c->Font()->SetName(FontName);
    c->Font()->SetSize(t.Taille);
    c->Font()->SetStyle(t.Style);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);  // the cell routines may have left a fill
    const Integer w = c->TextWidth(texte);
    // 1 is right, 2 centred, other values left. Between 236 and 4724, a text of 1000 is centred at
    // 236 + 3488 / 2 = 1980.
    const Integer x = t.Alignement == 1 ? droite - w : t.Alignement == 2 ? gauche + (droite - gauche - w) / 2 : gauche;
    c->TextOut(x, hautBande + t.Haut, texte);
  };
  for (std::size_t k = 0; k < entete_.size(); ++k) {
    std::string texte = entete_[k].Texte;
    if (k == 1) {  // the date and page expression
      std::string e;
      // Asked again for each page; without a TexteDate function the date stays empty.
      if (texte.find('D') != std::string::npos) e = TexteDate ? TexteDate() : std::string();
      if (texte.find('P') != std::string::npos) e += "  Page : " + std::to_string(i + 1);
      texte = e;
    }
    ecrire(entete_[k], texte, haut);
  }
  bandes_[i]->Imprimer(c, gauche, HautCorps());
  const Integer hautPied = BasImprimable() - hauteurPied_;
  for (const TTexteBande& t : pied_) ecrire(t, t.Texte, hautPied);
}

void TEtatListe::EnregistrerPages(const TSuiviPages& suivi) {
  pages_.clear();
  // Restarts at 0 because the same bands may be recorded again, for the preview and then for the
  // printer.
  LigneCourante = 0;
  const Integer nombre = Integer(bandes_.size());
  for (Integer i = 0; i < nombre; ++i) {
    auto page = std::make_unique<TMetafile>();
    page->SetResolution(resolution_, resolution_);
    page->SetSize(LargeurPagePixels(), HauteurPagePixels());
    // In hundredths of a millimetre: 210 mm gives 21000.
    page->SetMMSize(Integer(std::lround(Page.Width() * 100)), Integer(std::lround(Page.Length() * 100)));
    {
      // The inner block destroys the canvas before the page is handed to pages_.
      TMetafileCanvas c(page.get());
      DessinerPage(&c, i);
    }
    pages_.push_back(std::move(page));
    // Called after the page is stored, with its number from 1; answering false stops the
    // recording.
    if (suivi && !suivi(i + 1, nombre)) {
      // A recording stopped leaves no pages: the next use records them all.
      pages_.clear();
      return;
    }
  }
}

// n counts from 1; out of range gives null. The page stays the report's and dies at the next
// recording or Liberer.
TMetafile* TEtatListe::PageEnregistree(Integer n) const {
  return n >= 1 && n <= Integer(pages_.size()) ? pages_[n - 1].get() : nullptr;
}

// --- outputs ----------------------------------------------------------------------------------

bool TEtatListe::ConfirmerNombrePages(Integer pages) {
  // True means the user answered no: Lancer then gives up.
  std::string texte = "Vous avez lancé une impression de " + std::to_string(pages) +
                      " pages. Confirmez-vous cette impression ?";
  return AfficherMessage(true, texte, "Attention !", GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Non;
}

// True means an output was made. A preview answers false although it was shown.
bool TEtatListe::Lancer(bool apercu) {
  if (TitreDocument.empty()) TitreDocument = TraduireCle("VclQrReportSansNom");
  // Asks only above the limit: with LimiteAlerte at 50, 50 pages pass and 51 ask. A preview does
  // not ask.
  if (!apercu && DeclencherAlerte && LimiteAlerte > 0 && LimiteAlerte < NombrePages &&
      ConfirmerNombrePages(NombrePages))
    return false;
  switch (ModeSortie) {
    case SortieImprimante:
    case SortieEmail:
      if (apercu) {
        pages_.clear();  // the preview records them anew once it shows
        MontrerApercu();
        return false;
      }
      // Recorded afresh, so pages left from a preview are not printed.
      EnregistrerPages();
      ImprimerPages();
      return true;
    case SortiePDF: return ExporterPDF();
    default: return false;
  }
}


void TEtatListe::ImprimerPages() {
  if (pages_.empty()) EnregistrerPages();
  TPrinter* p = Printer();
  // The printer object is shared; a job still running on it is dropped before its settings are
  // changed.
  if (p->Printing()) p->Abort();
  p->SetOrientation(Page.Orientation == 1 ? poLandscape : poPortrait);
  if (Page.PaperSize() >= 1 && Page.PaperSize() <= 68) {
    try {
      p->SetPaperSize(Page.PaperSize());
    } catch (const EPrinter&) {
      // The printer's own paper is kept.
    }
  }
  if (PrinterSettings.Copies > 0) p->SetCopies(PrinterSettings.Copies);
  p->Title = TitreRapport.empty() ? TitreDocument : TitreRapport;
  // Clears a file name that an earlier use may have left on the shared printer.
  p->OutputFileName.clear();
  try {
    p->BeginDoc();
    const TPoint decalage = p->PhysicalOffset();
    for (std::size_t n = 0; n < pages_.size(); ++n) {
      const TMetafile& page = *pages_[n];
      // The page is the whole sheet at the reference resolution; the
      // printer's canvas starts at its printable area.
      const Integer dpi = p->Resolution();
      const Integer l = Integer(std::lround(Extended(page.Width()) * dpi / resolution_));
      const Integer h = Integer(std::lround(Extended(page.Height()) * dpi / resolution_));
      // The negative origin makes up for the printable area: with an offset of 100, pixel 100 of
      // the sheet falls on 0 of the canvas. At 300 dpi, a page of 4961 recorded at 600 is drawn
      // 2481 wide.
      page.StretchDraw(p->Canvas(), {-decalage.X, -decalage.Y, l - decalage.X, h - decalage.Y});
      // Only between pages, which avoids an empty sheet at the end.
      if (n + 1 < pages_.size()) p->NewPage();
    }
    p->EndDoc();
  } catch (...) {
    // The job is abandoned before the error goes on to the caller.
    if (p->Printing()) p->Abort();
    throw;
  }
}

void TEtatListe::EcrirePDF(TPDFQuillon& pdf) {
  if (pages_.empty()) EnregistrerPages();
  pdf.Titre = TitrePage;
  pdf.CommencerDocument();
  // The PDF page is in tenths of a millimetre: 254 units an inch are 10 a millimetre, so A4 is
  // 2100 x 2970 whatever the recording resolution.
  const Integer l = Integer(std::lround(Page.Width() * 10)), h = Integer(std::lround(Page.Length() * 10));
  for (const auto& page : pages_) {
    pdf.CommencerPage(l, h, 254, 254);
    page->StretchDraw(pdf.Canevas(), {0, 0, l, h});
    pdf.TerminerPage();
  }
  pdf.TerminerDocument();
}

bool TEtatListe::ExporterPDF() {
  if (DemanderNomPDF) {
    std::string dossier = DossierPDF, nom = TitreDocument;
    const bool unique = Trim(ComplementNomPDF).empty();
    bool choisi = false;
    try {
      choisi = TPDFQuillon::ChoisirFichierPDF(dossier, nom, unique);
    } catch (...) {
      // Cleared on each way out, so a later export does not ask again and reuses the name held in
      // NomFichierPDF.
      DemanderNomPDF = false;
      throw;
    }
    if (!choisi) {
      DemanderNomPDF = false;
      return false;
    }
    DossierPDF = dossier;
    NomFichierPDF = dossier + "/" + AnsiToFileName(nom);
  }
  DemanderNomPDF = false;
  // Without a name, gives up silently.
  if (Trim(NomFichierPDF).empty()) return false;
  std::string fichier = NomFichierPDF;
  // The complement tells apart files made from one chosen name: "Liste" with "Paris" gives "Liste
  // Paris.pdf". Messages are silenced from then on, not just for this file.
  if (!ComplementNomPDF.empty()) {
    fichier += " " + AnsiToFileName(ComplementNomPDF);
    ModeMessages = 2;
  }
  fichier += ".pdf";
  // Written through a temporary file of the folder, renamed once complete:
  // an older file of that name survives a failure.
  try {
    TPDFQuillon pdf;
    pdf.DefinirModeFichier(true);
    pdf.NomFichier = fichier;
    EcrirePDF(pdf);
  } catch (const std::exception&) {
    if (ModeMessages != 2) {
      // Without a slash, find_last_of answers npos, and npos + 1 wraps to 0: the whole name is
      // kept.
      const std::string seul = fichier.substr(fichier.find_last_of('/') + 1);
      AfficherMessage(true, TraduireCle("VclQrReportVerifiezOuverturePDF"),
                      TraduireCle("VclQrReportCreation") + " \"" + FileNameToAnsi(seul) + "\" " +
                          TraduireCle("VclQrReportImpossible") + "!",
                      GMS_Information, BMS_Ok);
    }
    return false;
  }
  if (OuvrirDossierApresPDF) OuvrirDossier(DossierPDF);
  return true;
}

void TEtatListe::ExporterPDFFlux(const TRappelFlux& rappel, void* donnee) {
  TMemoryStream flux;
  TPDFQuillon pdf;
  pdf.DefinirModeFichier(false);
  pdf.DefinirFluxSortie(&flux);
  EcrirePDF(pdf);
  // Back to the start, so the callback reads from the first byte. The stream is local: the
  // callback must take what it needs before returning.
  flux.SetPosition(0);
  if (rappel) rappel(donnee, flux, "VersionImprimable.pdf");
}

void TEtatListe::AppliquerFormatImage() {
  // Saves the whole page setup for RestaurerFormatPapier. A second call before that one would save
  // the changed format instead. The new size counts in the layout once Mesurer runs.
  papierSauve_ = Page;
  switch (RenduImage.Format) {
    case RenduA5: Page.SetPaperSize(QRPaperA5); break;
    case RenduA4: Page.SetPaperSize(QRPaperA4); break;
    case RenduA3: Page.SetPaperSize(QRPaperA3); break;
    case RenduPersonnalise: {
      const TResolution ecran = TConvertisseurUnitesImp::ResolutionEcran();
      // Screen pixels to whole millimetres: 800 pixels at 96 dpi are 211.7, so 212.
      Page.SetCustom(std::nearbyint(RenduImage.Largeur * 25.4 / ecran.X),
                     std::nearbyint(RenduImage.Hauteur * 25.4 / ecran.Y));
      break;
    }
    default: break;
  }
}

void TEtatListe::RestaurerFormatPapier() {
  if (papierSauve_) Page = *papierSauve_;
  // Emptied so that a second call does not undo later changes to Page.
  papierSauve_.reset();
}

void TEtatListe::ExporterPagesPNG(const TRappelPage& rappel, void* donnee) {
  if (pages_.empty()) EnregistrerPages();
  Integer l = 0, h = 0;
  {
    // The screen converter is in force for this block alone, while the size in pixels is computed.
    TConvertisseurUnitesImp ecran(TConvertisseurUnitesImp::ResolutionEcran(), TConvertisseurUnitesImp::ResolutionEcran());
    TPorteeConvertisseurUnitesImp portee(ecran);
    RenduImage.DimensionsPixels(l, h);
  }
  // Landscape exchanges the sides of a standard format; a custom size is taken as given.
  if (Page.Orientation == 1 && RenduImage.Format != RenduPersonnalise) std::swap(l, h);
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(l, h);
    b.Canvas()->Brush()->SetColor(clWhite);
    // The whole bitmap is whitened, because a page paints its own ground from the left and top
    // margins on.
    b.Canvas()->FillRect({0, 0, l, h});
    pages_[n]->StretchDraw(b.Canvas(), {0, 0, l, h});
    TPngImage png;
    png.Assign(&b);
    TMemoryStream flux;
    png.SaveToStream(flux);
    flux.SetPosition(0);
    if (rappel) rappel(donnee, Integer(n) + 1, flux);
  }
}
