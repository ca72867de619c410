#include "print/framework/ImpressionCible.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Printers.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionPDF.h"
#include "ui/controls/VclDialogue.h"

std::string NomDocumentPourFichier(const std::string& nom) {
  std::string ascii = Utf16ToUsAscii(AnsiToUtf16(nom));
  std::string s;
  for (unsigned char c : ascii) {
    if (c < 32 || c == 127 || std::strchr("\"*,/:<>?\\|~", c)) continue;
    s += char(c);
  }
  if (s.size() > 255) s.resize(255);
  return s;
}

// --- TListeDocuments ---------------------------------------------------------------

void TListeDocuments::Vider() {
  documents_.clear();
  PremierePage = DernierePage = 0;
}

void TListeDocuments::AjouterDocument(const std::string& nom) {
  PremierePage = 1;
  documents_.push_back({{}, NomDocumentPourFichier(nom)});
}

void TListeDocuments::AjouterPage(Integer numero) {
  if (documents_.empty()) return;
  std::vector<Integer>& pages = documents_.back().Pages;
  auto it = std::lower_bound(pages.begin(), pages.end(), numero);
  if (it == pages.end() || *it != numero) pages.insert(it, numero);
  DernierePage = numero;
}

Integer TListeDocuments::NombrePagesTotal() const {
  Integer n = 0;
  for (const TDocument& d : documents_) n += Integer(d.Pages.size());
  return n;
}

Integer TListeDocuments::NombrePagesDocumentCourant() const {
  return documents_.empty() ? 0 : Integer(documents_.back().Pages.size());
}

// --- TCibleRapport ----------------------------------------------------------------

TCibleRapport::TCibleRapport(TRapport* rapport) : rapport_(rapport) {}
TCibleRapport::~TCibleRapport() = default;

void TCibleRapport::EnregistrerPage(Integer numero) {
  std::string nom;
  if (TImprimable* i = rapport_->ImprimableCourant()) i->NomDocument(numero, nom);
  if (documents_.Nombre() == 0) documents_.AjouterDocument(nom);
  documents_.AjouterPage(numero);
}

void TCibleRapport::LireProprietes(const TProprietes& p) { options_->LireProprietes(p); }
void TCibleRapport::EcrireProprietes(TProprietes& p) const { options_->EcrireProprietes(p); }
void TCibleRapport::Preparer() { rapport_->PreparerPages(); }
void TCibleRapport::Terminer() { rapport_->Terminer(); }

// --- screen -------------------------------------------------------------------------

TCibleRapportEcran::TCibleRapportEcran(TRapport* rapport) : TCibleRapportEcran(rapport, std::make_unique<TOptionsCibleImage>()) {}

TCibleRapportEcran::TCibleRapportEcran(TRapport* rapport, std::unique_ptr<TOptionsCibleImage> options)
    : TCibleRapport(rapport) {
  DefinirOptionsCible(std::move(options));
}

bool TCibleRapportEcran::ImprimanteInstallee() { return Printer()->HasPrinter(); }

TResolution TCibleRapportEcran::ResolutionReference() {
  if (ImprimanteInstallee()) {
    Integer dpi = Printer()->Resolution();
    return {dpi, dpi};
  }
  return TConvertisseurUnitesImp::ResolutionEcran();
}

TConvertisseurUnitesImp TCibleRapportEcran::CreerConvertisseurUnites() {
  return TConvertisseurUnitesImp(ResolutionReference(), TConvertisseurUnitesImp::ResolutionEcran());
}

TSize TCibleRapportEcran::DimensionsImprimables() {
  const TRenduImage& r = OptionsImage()->Rendu;
  // The screen's pixels of the rendering, in the reference device's.
  TConvertisseurUnitesImp ecran(TConvertisseurUnitesImp::ResolutionEcran(), TConvertisseurUnitesImp::ResolutionEcran());
  TPorteeConvertisseurUnitesImp portee(ecran);
  Integer l = 0, h = 0;
  r.DimensionsPixels(l, h);
  if (Rapport()->Options()->Orientation == 1 && r.Format != RenduPersonnalise) std::swap(l, h);
  TResolution ref = ResolutionReference(), scr = TConvertisseurUnitesImp::ResolutionEcran();
  return {ArrondiEntierPair(Extended(l) * ref.X / scr.X), ArrondiEntierPair(Extended(h) * ref.Y / scr.Y)};
}

TSize TCibleRapportEcran::DimensionsPhysiques() {
  TSize s = DimensionsImprimables();
  Rapport()->ZoneModifiable().Width = s.cx;
  Rapport()->ZoneModifiable().Height = s.cy;
  return s;
}

void TCibleRapportEcran::LireParametresPeripherique(bool& papierChange) {
  papierChange = false;
  AppliquerParametresPeripherique();
}

void TCibleRapportEcran::AppliquerParametresPeripherique() {
  Integer l = 0, h = 0;
  OptionsImage()->Rendu.DimensionsDixiemesMm(l, h);
  Rapport()->DefinirPapier(l, h);
}

void TCibleRapportEcran::CreerPage(std::unique_ptr<TMetafile>& page, std::unique_ptr<TCanvas>& canevas) {
  TSize s = DimensionsImprimables();
  TResolution ref = ResolutionReference();
  page = std::make_unique<TMetafile>();
  page->SetResolution(ref.X, ref.Y);
  page->SetSize(s.cx, s.cy);
  canevas = std::make_unique<TMetafileCanvas>(page.get());
}

// --- PDF ------------------------------------------------------------------------------

TCibleRapportPDF::TCibleRapportPDF(TRapport* rapport) : TCibleRapportEcran(rapport, std::make_unique<TOptionsCiblePDF>()) {}
TCibleRapportPDF::~TCibleRapportPDF() = default;

void TCibleRapportPDF::CreerPDF(bool versFichier) {
  pdf_ = std::make_unique<TPDFQuillon>();
  pdf_->DefinirModeFichier(versFichier);
}

void TCibleRapportPDF::LibererPDF() { pdf_.reset(); }

bool TCibleRapportPDF::EcrireDocument(const TListeDocuments::TDocument& document, TStream* flux) {
  if (document.Pages.empty() || !pdf_) return false;
  if (flux) pdf_->DefinirFluxSortie(flux);
  pdf_->Titre = Rapport()->Options()->TitreDocument;
  pdf_->CommencerDocument();
  TSize s = DimensionsImprimables();
  TResolution ref = ResolutionReference();
  for (Integer n : document.Pages) {
    TMetafile* page = Rapport()->Page(n);
    if (!page) continue;
    pdf_->CommencerPage(s.cx, s.cy, ref.X, ref.Y);
    page->StretchDraw(pdf_->Canevas(), {0, 0, s.cx, s.cy});
    pdf_->TerminerPage();
    Rapport()->AvancerProgression();
  }
  pdf_->TerminerDocument();
  return true;
}

void TCibleRapportPDF::EnregistrerPage(Integer numero) {
  if (!OptionsPDF()->UnDocumentParRessource) {
    TCibleRapport::EnregistrerPage(numero);
    return;
  }
  std::string nom;
  bool nouveau = false;
  if (TImprimable* i = Rapport()->ImprimableCourant()) nouveau = i->NomDocument(numero, nom);
  if (nouveau || Documents().Nombre() == 0) Documents().AjouterDocument(nom);
  Documents().AjouterPage(numero);
}

bool TCibleRapportPDF::Executer() {
  TRapport& r = *Rapport();
  bool resultat = true;
  try {
    CreerPDF(true);
    r.MasquerProgression();
    TOptionsCiblePDF& o = *OptionsPDF();
    std::string dossier = o.Dossier, nom = r.Options()->TitreDocument;
    if (!TPDFQuillon::ChoisirFichierPDF(dossier, nom, !o.UnDocumentParRessource)) {
      r.Terminer();
      LibererPDF();
      return false;
    }
    r.AfficherProgression();
    o.Dossier = dossier;
    if (r.NombrePages() == 0) {
      r.TexteProgression(TraduireCle("ImpressionMecanismeTxtCibleGenerationImage"));
      r.PreparerPages();
    }
    r.LibererCanevas();
    r.InitialiserProgression(Documents().NombrePagesTotal());
    r.TexteProgression(TraduireCle("ImpressionCibleCreationFichierPDF") + " ...");
    for (Integer i = 0; i < Documents().Nombre(); ++i) {
      std::string fichier = dossier + "/" + AnsiToFileName(nom);
      if (o.UnDocumentParRessource) fichier += " " + AnsiToFileName(Documents().NomDocument(i));
      fichier += ".pdf";
      pdf_->NomFichier = fichier;
      try {
        EcrireDocument(Documents().Document(i), nullptr);
      } catch (const EExceptionImpressionInterruption&) {
        throw;
      } catch (const std::exception&) {
        // The older file of that name is kept; the next documents follow.
        resultat = false;
        std::string seul = fichier.substr(fichier.find_last_of('/') + 1);
        AfficherMessage(true, TraduireCle("VclQrReportVerifiezOuverturePDF"),
                        TraduireCle("VclQrReportCreation") + " \"" + FileNameToAnsi(seul) + "\" " +
                            TraduireCle("VclQrReportImpossible") + "!",
                        GMS_Information, BMS_Ok);
      }
    }
    if (o.OuvertureDossier) OuvrirDossier(dossier);
  } catch (...) {
    r.Terminer();
    LibererPDF();
    throw;
  }
  r.Terminer();
  LibererPDF();
  return resultat;
}

// --- printer ---------------------------------------------------------------------------

// The printer's settings before the run, to put back after it.
struct TCibleRapportImprimante::Sauvegarde {
  std::string Imprimante;
  Integer Copies, FormatPapier, Resolution;
  bool Triees;
  TPrinterOrientation Orientation;
};

TCibleRapportImprimante::TCibleRapportImprimante(TRapport* rapport) : TCibleRapport(rapport) {
  DefinirOptionsCible(std::make_unique<TOptionsCibleImprimante>());
}

TCibleRapportImprimante::~TCibleRapportImprimante() = default;

void TCibleRapportImprimante::ListerFormatsPapier(std::vector<TFormatPapier>& liste) const {
  liste.clear();
  for (const TPaperInfo& p : Printer()->Papers()) liste.push_back({p.Name, p.Code});
  std::stable_sort(liste.begin(), liste.end(), [](const TFormatPapier& a, const TFormatPapier& b) { return a.Nom < b.Nom; });
}

bool TCibleRapportImprimante::ConfirmerNombrePages(Integer nombre) {
  const TOptionsCible& o = *Options();
  if (!o.AlerteDeclencher || o.AlerteLimite <= 0 || nombre <= o.AlerteLimite) return false;
  std::string texte = TraduireCleFormat("ImpressionCibleConfirmerNombrePages", {nombre});
  return AfficherMessage(true, texte, "Attention !", GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui;
}

TConvertisseurUnitesImp TCibleRapportImprimante::CreerConvertisseurUnites() {
  Integer dpi = Printer()->Resolution();
  return TConvertisseurUnitesImp({dpi, dpi}, TConvertisseurUnitesImp::ResolutionEcran());
}

TSize TCibleRapportImprimante::DimensionsImprimables() { return {Printer()->PageWidth(), Printer()->PageHeight()}; }

TSize TCibleRapportImprimante::DimensionsPhysiques() {
  TSize imprimable = DimensionsImprimables();
  Rapport()->ZoneModifiable().Width = imprimable.cx;
  Rapport()->ZoneModifiable().Height = imprimable.cy;
  return Printer()->PhysicalSize();
}

void TCibleRapportImprimante::CreerPage(std::unique_ptr<TMetafile>& page, std::unique_ptr<TCanvas>& canevas) {
  Integer dpi = Printer()->Resolution();
  page = std::make_unique<TMetafile>();
  page->SetResolution(dpi, dpi);
  page->SetSize(Printer()->PageWidth(), Printer()->PageHeight());
  canevas = std::make_unique<TMetafileCanvas>(page.get());
}

void TCibleRapportImprimante::LireParametresPeripherique(bool& papierChange) {
  TPrinter* p = Printer();
  TOptionsCibleImprimante& o = *OptionsImprimante();
  o.Copies = p->Copies();
  o.CopiesTriees = p->Collate;
  papierChange = p->PaperSize() != o.FormatPapier;
  o.FormatPapier = p->PaperSize();
  ListerFormatsPapier(o.FormatsPapier);
  TSize physique = p->PhysicalSize();
  TConvertisseurUnitesImp c = CreerConvertisseurUnites();
  Rapport()->DefinirPapier(ArrondiEntierPair(c.PixelsVersDixiemesMmX(physique.cx)),
                           ArrondiEntierPair(c.PixelsVersDixiemesMmY(physique.cy)));
}

void TCibleRapportImprimante::AppliquerParametresPeripherique() {
  TPrinter* p = Printer();
  TOptionsCibleImprimante& o = *OptionsImprimante();
  sauvegarde_ = std::make_unique<Sauvegarde>(
      Sauvegarde{p->PrinterName(), p->Copies(), p->PaperSize(), p->Resolution(), p->Collate, p->Orientation()});
  if (o.Copies > 0) p->SetCopies(o.Copies);
  if (o.QualiteImpression > 0) p->SetResolution(o.QualiteImpression);
  p->Collate = o.CopiesTriees;
  if (o.FormatPapier != 0) p->SetPaperSize(o.FormatPapier);
  p->SetOrientation(Rapport()->Options()->Orientation == 1 ? poLandscape : poPortrait);
  TSize physique = p->PhysicalSize();
  TConvertisseurUnitesImp c = CreerConvertisseurUnites();
  Rapport()->DefinirPapier(Integer(std::floor(c.PixelsVersDixiemesMmX(physique.cx))),
                           Integer(std::floor(c.PixelsVersDixiemesMmY(physique.cy))));
}

void TCibleRapportImprimante::RestaurerPeripherique() {
  if (!sauvegarde_) return;
  TPrinter* p = Printer();
  // Another printer chosen meanwhile keeps its own settings.
  if (p->PrinterName() == sauvegarde_->Imprimante) {
    p->SetCopies(sauvegarde_->Copies);
    p->SetPaperSize(sauvegarde_->FormatPapier);
    p->SetResolution(sauvegarde_->Resolution);
    p->Collate = sauvegarde_->Triees;
    p->SetOrientation(sauvegarde_->Orientation);
  }
  sauvegarde_.reset();
}

bool TCibleRapportImprimante::Executer() {
  TRapport& r = *Rapport();
  TPrinter* p = Printer();
  try {
    if (p->Printing()) p->Abort();
    if (r.NombrePages() == 0) {
      r.TexteProgression(TraduireCle("ImpressionMecanismeTxtCibleGenerationImage"));
      r.PreparerPages();
    }
    r.LibererCanevas();
    TListeDocuments& d = Documents();
    if (ConfirmerNombrePages(d.DernierePage - d.PremierePage + 1))
      throw EExceptionImpressionInterruption(TexteInterruptionImpression);
    p->Title = r.Options()->TitreApplication + " - " + r.Options()->TitreDocument;
    p->OutputFileName.clear();
    p->BeginDoc();
    r.InitialiserProgression(d.DernierePage - d.PremierePage + 1);
    for (Integer n = d.PremierePage; n <= d.DernierePage; ++n) {
      r.TexteProgression(TraduireCle("ImpressionMecanismeTxtCibleImpression") + " " +
                         TraduireCle("ImpressionMecanismeEnCours"));
      if (TMetafile* page = r.Page(n)) page->Draw(p->Canvas(), 0, 0);
      if (n < d.DernierePage) p->NewPage();
      r.AvancerProgression();
    }
    p->EndDoc();
  } catch (...) {
    if (p->Printing()) p->Abort();
    r.Terminer();
    throw;
  }
  r.Terminer();
  return true;
}
