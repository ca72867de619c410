/*
 * Runs the preview, print, PDF and mailing sequences of a course list, leaving the layout to the
 * subclasses. A run goes in a fixed order: fixed lines, check of the page space, start of the
 * builder, heading, rows, then preparation and launch of the report. Construire also sets
 * PresentationRessource, on which a subclass can base its columns, so it has to come before the
 * report is prepared. Scope guards undo each step on every way out, in reverse order, so the
 * report is released before the builder's rows. A mailing may make two such runs, one printed and
 * one mailed, on the same builder and report.
 */
#include "print/lists/coursderessource/ImpressionCoursDeRessource.h"

#include <functional>
#include <optional>

#include "platform/Streams.h"
#include "print/framework/EtatListe.h"
#include "print/lists/CadreImpression.h"
#include "print/modele/EmailCoursDeRessource.h"
#include "print/options/OptionsRapport.h"

namespace {

// Runs a routine when the scope ends, on every path.
class TFinale {
 public:
  // Guards run in the reverse order of their declaration. Copying is forbidden below, as a copy
  // would run the routine a second time.
  explicit TFinale(std::function<void()> f) : f_(std::move(f)) {}
  ~TFinale() {
    if (f_) f_();
  }
  TFinale(const TFinale&) = delete;
  TFinale& operator=(const TFinale&) = delete;

 private:
  std::function<void()> f_;
};

// Reads from the start wherever the stream stood, and leaves it at its end. An empty stream gives
// an empty string without any read.
std::string Contenu(TStream& flux) {
  std::string octets(std::size_t(flux.GetSize()), 0);
  flux.SetPosition(0);
  if (!octets.empty()) flux.Read(octets.data(), Integer(octets.size()));
  return octets;
}

}  // namespace

TImpressionCoursDeRessource::TImpressionCoursDeRessource(TGenreImpCours genre, TEtatListe& etat,
                                                         std::unique_ptr<TOptions> options)
    : Genre(genre), Etat(etat), options_(std::move(options)) {}

TImpressionCoursDeRessource::~TImpressionCoursDeRessource() = default;

Cardinal TImpressionCoursDeRessource::LignesParPage() const { return Etat.NombreLignesParPage; }
Cardinal TImpressionCoursDeRessource::LignesFixes() const { return Etat.LignesFixes; }

Extended TImpressionCoursDeRessource::LargeurImprimable() const {
  return Etat.Page.Width() - Etat.Page.LeftMargin - Etat.Page.RightMargin;
}

bool TImpressionCoursDeRessource::AllerALigne(Cardinal n) { return constructeur_ && constructeur_->AllerALigne(n); }

void TImpressionCoursDeRessource::Construire(TGenreConstruction genre) {
  PresentationRessource = genre == TGenreConstruction::Simple ? 1 : 2;
  if (constructeur_) constructeur_->Construire(genre, Ressources, LignesParPage());
}

bool TImpressionCoursDeRessource::Imprimer(Integer bouton) {
  if (!constructeur_) return false;
  DefinirLignesFixes();
  // A preview takes this path even when the target is e-mail; button 2 takes it only for the
  // printer or a PDF file.
  if (bouton == 1 || Etat.ModeSortie == SortieImprimante || Etat.ModeSortie == SortiePDF) {
    if (!VerifierEspaceImpression(Etat)) return false;
    constructeur_->Initialiser();
    TFinale liberer([this] { constructeur_->Liberer(); });
    AjusterEnTete(TGenreConstruction::Simple);
    Construire(TGenreConstruction::Simple);
    const Cardinal lignes = constructeur_->NombreLignes();
    // With no rows nothing is prepared. The guard that releases the report comes after this line,
    // so it exists only once the preparation has succeeded.
    if (lignes == 0 || !Etat.Preparer(lignes, true)) return false;
    TFinale rapport([this] { Etat.Liberer(); });
    return Etat.Lancer(bouton == 1);
  }
  if (bouton == 2 && Etat.ModeSortie == SortieEmail) return ImprimerEmail();
  return false;
}

bool TImpressionCoursDeRessource::EnvoyerCourriers(TEmailCoursDeRessource& gestionnaire) {
  return gestionnaire.EnvoyerAvecCompteRendu(false);
}

bool TImpressionCoursDeRessource::ImprimerEmail() {
  nombreCourriers_ = 0;
  if (!CibleEmail) return false;
  TOptionsEmail& email = Options().Email;
  const std::string titre = Etat.TitrePage;
  TFinale titreRemis([this, titre] { Etat.TitrePage = titre; });

  // The printed part: the resources to print rather than (or as well as)
  // mail.
  bool resultat = false;
  if (email.Mode == ModeMailOuImprimer || email.Mode == ModeMailEtImprimer) {
    const Cardinal lignesFixes = Etat.LignesFixes;
    const Cardinal parPage = Etat.NombreLignesParPage;
    // AjusterEnTete works relative to the current values, so they are put back before the mailing
    // run. With the cumulated list, 5 fixed lines and 40 rows become 7 and 38; left that way, the
    // second run would start from them.
    TFinale remettre([&] {
      Etat.LignesFixes = lignesFixes;
      Etat.NombreLignesParPage = parPage;
    });
    if (!VerifierEspaceImpression(Etat)) return false;
    constructeur_->Initialiser();
    TFinale liberer([this] { constructeur_->Liberer(); });
    AjusterEnTete(TGenreConstruction::PartieImprimee);
    Construire(TGenreConstruction::PartieImprimee);
    const Cardinal lignes = constructeur_->NombreLignes();
    if (lignes > 0 && Etat.Preparer(lignes, true)) {
      TFinale rapport([this] { Etat.Liberer(); });
      resultat = Etat.Lancer(false);
    }
  }

  // The mailing run: mailed pages carry neither the date nor page numbers.
  const bool date = Etat.ImprimeDate;
  const bool numero = Etat.ImprimeNumeroPage;
  Etat.ImprimeDate = false;
  Etat.ImprimeNumeroPage = false;
  TFinale drapeaux([&] {
    Etat.ImprimeDate = date;
    Etat.ImprimeNumeroPage = numero;
  });
  TEmailCoursDeRessource gestionnaire(email, CibleEmail->TypeDocument, CibleEmail->ApercuDansEditeur,
                                      CibleEmail->DocumentImprimable, CibleEmail->AjusterDansEditeur,
                                      Integer(GenreRessourceDeGenreImpCours(Genre)));
  gestionnaire.CarnetAdresses = CarnetAdresses;
  // The format changes the paper, so it is applied before the space check and before the rows are
  // split into pages.
  Etat.AppliquerFormatImage();
  TFinale papier([this] { Etat.RestaurerFormatPapier(); });
  // From here a refusal or an empty mailing still returns the result of the printed part.
  if (!VerifierEspaceImpression(Etat)) return resultat;
  constructeur_->Initialiser();
  TFinale liberer([this] { constructeur_->Liberer(); });
  AjusterEnTete(TGenreConstruction::Courriel);
  Construire(TGenreConstruction::Courriel);
  const Cardinal lignes = constructeur_->NombreLignes();
  if (lignes == 0 || !Etat.Preparer(lignes, true)) return resultat;
  {
    // This block releases the report as soon as both exports are done. The builder's rows outlive
    // it, because the manager keeps a pointer to PagesParRessource and uses it to build the mails.
    TFinale rapport([this] { Etat.Liberer(); });
    gestionnaire.PagesParRessource = &constructeur_->PagesParRessource;
    Etat.ExporterPagesPNG([&](void*, Integer page, TStream& flux) { gestionnaire.AjouterPagePNG(page, Contenu(flux)); },
                          nullptr);
    Etat.ExporterPDFFlux([&](void*, TStream& flux, const std::string&) { gestionnaire.AjouterPDF(Contenu(flux)); },
                         nullptr);
  }
  gestionnaire.ConstruireCourriers();
  nombreCourriers_ = Integer(gestionnaire.Envois().NombreCourriers());
  return EnvoyerCourriers(gestionnaire);
}
