/*
 * Sends timetables by mail, then prints the copies that the mail mode still asks for. Executer
 * copies the source's entries, lets EnvoyerCourriers turn the pages into pictures, MHTML or PDF
 * and hand them to the mail manager, then lets ImprimerSansAdresse print. Both steps narrow the
 * shared grid source through Restreindre, and Executer puts the full list back however they end.
 * Report target, layout options and header text are changed in the same way, for one scope only,
 * by small guards whose destructors restore them.
 */
#include "print/grids/CibleMailEmploi.h"

#include <memory>
#include <vector>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "framework/ChaineUnicode.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionCible.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "viewmodel/common/HotesAffichage.h"

const char* const TexteAucunCourrierEnvoye = "Aucun courrier n'a été envoyé.";

namespace {

constexpr Integer MessageErreur = 5;
constexpr Integer PageAnsi = 1252;

// The length is passed explicitly, so zero bytes inside a PNG or PDF do not cut the string short.
std::string Octets(const TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.Bytes().size()));
}

// A value put back when the scope ends, however it ends.
template <class T>
class Remise {
 public:
  // avant_ takes the old value in the initialiser list, before the body overwrites it. The guard
  // holds a reference, so the guarded option must outlive it.
  Remise(T& valeur, T nouvelle) : valeur_(valeur), avant_(valeur) { valeur_ = nouvelle; }
  ~Remise() { valeur_ = avant_; }
  Remise(const Remise&) = delete;
  Remise& operator=(const Remise&) = delete;

 private:
  T& valeur_;
  T avant_;
};

// The report's target put back when the scope ends.
class RemiseCible {
 public:
  // The old target is read before the new one is set. Neither is owned: declare the new target
  // before its guard, so that the report has left it by the time it is destroyed.
  RemiseCible(TRapport& r, TCibleRapport* cible) : r_(r), avant_(r.Cible()) { r.DefinirCible(cible); }
  ~RemiseCible() { r_.DefinirCible(avant_); }
  RemiseCible(const RemiseCible&) = delete;
  RemiseCible& operator=(const RemiseCible&) = delete;

 private:
  TRapport& r_;
  TCibleRapport* avant_;
};

std::unique_ptr<TTableauIndices> Copie(const TTableauIndices& t) {
  return std::unique_ptr<TTableauIndices>(TTableauIndices::CreateCopie(&t));
}

// Points into the program's own print options, not to a copy; nullptr when the program has no
// print definition.
const TTableEmailDestinataires* CarnetDuProgramme() {
  TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
  return d ? &d->OptionsCommunes().OptionsEmail.Destinataires : nullptr;
}

}  // namespace

TCibleMailImprimanteZVEmploi::TCibleMailImprimanteZVEmploi(TRapport* rapport) : TCibleRapportImprimanteZV(rapport) {}

void TCibleMailImprimanteZVEmploi::LireProprietes(const TProprietes& p) {
  OptionsEmail.LireProprietes(p);
  OptionsCibleEmail.LireProprietes(p);
}

void TCibleMailImprimanteZVEmploi::EcrireProprietes(TProprietes& p) const {
  OptionsEmail.EcrireProprietes(p);
  OptionsCibleEmail.EcrireProprietes(p);
}

// Looked up again from the report's printable at each call, so nothing is kept here that a change
// of printable could leave stale.
TRessourcesGrilles& TCibleMailImprimanteZVEmploi::Source() const {
  return ImprimableEmploiDuRapport(*Rapport()).SourceEmploi();
}

Byte TCibleMailImprimanteZVEmploi::GenreGrilles() const { return Source().Genre(); }

void TCibleMailImprimanteZVEmploi::Preparer() {
  // Early page breaks are allowed for this one preparation; the option's previous value returns
  // even if the inherited call throws.
  Remise<bool> saut(OptionsEmploiDuRapport(*Rapport()).AutoriserSautPageAnticipe, true);
  TCibleRapportImprimanteZV::Preparer();
}

std::string TCibleMailImprimanteZVEmploi::NomFichierRessource(Cardinal ressource) const {
  std::string nom;
  switch (GenreGrilles()) {
    case GenreConcerneProfesseur:
    case GenreConcerneClasse:
      nom = NomRessourceNumero(ressource);
      break;
    case GenreConcerneEleve:
      nom = NomEleve(ressource);
      break;
    default:
      break;
  }
  // The name is taken as code page 1252 text and reduced to ASCII before the blanks are replaced:
  // "6 A" becomes "6_A", and the picture of page 3 is then named "6_A_3.png".
  nom = UnicodeVersUsAscii(TChaineUnicode::AnsiVersUnicodeSimple(nom, PageAnsi));
  for (char& c : nom)
    if (c == ' ') c = '_';
  return nom;
}

Cardinal TCibleMailImprimanteZVEmploi::RessourceDeLEntree(Cardinal entree) const {
  // Only list lines of a kind other than students need resolving; in the other cases the entry
  // already is the resource number.
  if (!Source().ParPositions() || GenreGrilles() == GenreConcerneEleve) return entree;
  TTableauIndices une(1);
  // The line is resolved by listing the grids of a one-entry list; an empty result gives 0, which
  // callers must treat as no resource.
  une.Ajouter(entree);
  TypeRessourcesParGrille grilles;
  ListerRessourcesParGrille(une, 0, grilles);
  return grilles.empty() ? 0 : grilles.front().Ressource;
}

// Replaces the source's own list, so callers work from a copy of the entries. parPositions_ must
// have been set by Executer first, as it selects the setter that matches what the entries are:
// lines or records.
void TCibleMailImprimanteZVEmploi::Restreindre(const TTableauIndices& entrees) {
  if (parPositions_)
    Source().DefinirPositions(entrees);
  else
    Source().DefinirRessources(entrees);
}

void TCibleMailImprimanteZVEmploi::FiltrerRessources(Integer objet, TTableauIndices& entrees) const {
  const Byte genre = GenreGrilles();
  TTableauIndices gardees(16);
  for (Integer i = 1; i <= entrees.NombreElements(); ++i) {
    const Cardinal entree = entrees.Element(i);
    const Cardinal r = RessourceDeLEntree(entree);
    // Entries without a resource are dropped, and so is the whole list when the grid kind is not
    // one of those tested here.
    if (r != 0 && (genre == 0 || (genre >= 2 && genre <= 4) || genre == GenreConcerneEleve) &&
        OptionsEmail.EstConcernee(r, genre, objet))
      gardees.AjouterTrie(entree);
  }
  // The caller's list is refilled in place, so pass a copy if the full list is still needed.
  entrees.Vider();
  for (Integer i = 1; i <= gardees.NombreElements(); ++i) entrees.Ajouter(gardees.Element(i));
}

std::string TCibleMailImprimanteZVEmploi::RaisonAucunCourrier(const TTableauIndices& entrees) const {
  // Tested first: with no recipient kind chosen, missing addresses would be a misleading reason.
  if (OptionsEmail.GenresChoisis() == 0) return TraduireCle("SupEmailAucunDestinataireChoisi");
  constexpr Integer NomsMax = 10;
  const Byte genre = GenreGrilles();
  std::string noms;
  Integer nombre = 0;
  for (Integer i = 1; i <= entrees.NombreElements(); ++i) {
    const Cardinal r = RessourceDeLEntree(entrees.Element(i));
    if (r == 0) continue;
    // Counts only entries that resolve to a resource. With 12 of them, ten names are listed, the
    // eleventh adds ", ..." and the loop stops.
    if (++nombre > NomsMax) {
      noms += ", ...";
      break;
    }
    if (!noms.empty()) noms += ", ";
    noms += genre == GenreConcerneEleve ? NomPrenomEleve(r) : NomRessourceNumero(r);
  }
  // For kinds 2 to 4 the recipients are people attached to the resource, hence a different
  // sentence from the one used when the resource itself is the recipient.
  const bool membres = genre >= 2 && genre <= 4;
  return Format(TraduireCle(membres ? "SupEmailSansAdresseMembres" : "SupEmailSansAdresse"), {noms});
}

// The qualified call reaches the inherited printer run; an unqualified one would come back to this
// class's Executer and start mailing again.
bool TCibleMailImprimanteZVEmploi::ImprimerPages() { return TCibleRapportImprimanteZV::Executer(); }

bool TCibleMailImprimanteZVEmploi::Executer() {
  TRapport& r = *Rapport();
  // Comes before the check of the right, so a refused run also leaves the report closed.
  r.Terminer();
  // Mails go only from a user allowed to send them, never in consultation.
  if (!DroitEnvoiMails()) return false;
  Remise<bool> saut(OptionsEmploiDuRapport(r).AutoriserSautPageAnticipe, true);
  TRessourcesGrilles& source = Source();
  // Must be read, like the copy below, before the first Restreindre: both are needed to give the
  // source back its original content.
  parPositions_ = source.ParPositions();
  const std::unique_ptr<TTableauIndices> copie = Copie(source.RessourcesAImprimer());
  const TTableauIndices& entrees = *copie;
  const Byte genre = GenreGrilles();
  // The students of each class-like resource are gathered once here. ImprimerSansAdresse later
  // reads the same table to make one copy per student.
  if (genre >= 2 && genre <= 4 && OptionsEmail.EstChoisi(DestinataireEleve)) {
    for (Integer i = 1; i <= entrees.NombreElements(); ++i) {
      const Cardinal classe = RessourceDeLEntree(entrees.Element(i));
      if (classe == 0) continue;
      auto eleves = std::make_unique<TTableauIndices>(16);
      // The callback takes the number of the student table's current record, so it must run during
      // the walk and not afterwards.
      PourChaqueEleveDeRessource(LireGenreRessource(classe), classe, [&] {
        eleves->AjouterTrie(XiNumeroCourant(Eleves()));
        return false;
      });
      OptionsEmail.ElevesParRessource.Definir(classe, std::move(eleves));
    }
  }
  // An empty list ends the run silently: no mail, no print and no message.
  if (entrees.NombreElements() == 0) return false;
  bool envoye = false, imprime = false;
  try {
    envoye = EnvoyerCourriers(entrees);
    // Runs whether or not a mail went out, so resources that could not be mailed still reach the
    // printer.
    if (OptionsEmail.Mode != ModeMailSeul) imprime = ImprimerSansAdresse(entrees);
  } catch (...) {
    // Both steps may have narrowed the source, down to a single entry when printing; without this
    // an exception would leave the user's selection reduced.
    Restreindre(entrees);
    throw;
  }
  Restreindre(entrees);
  // The message below appears whenever nothing was mailed, even if copies were printed; the result
  // then tells whether printing took place.
  if (envoye) return true;
  AfficherMessage(MessageErreur, std::string(TexteAucunCourrierEnvoye) + "\r\n" + RaisonAucunCourrier(entrees), "",
                  MB_Ok);
  return imprime;
}

bool TCibleMailImprimanteZVEmploi::EnvoyerCourriers(const TTableauIndices& entrees) {
  TRapport& r = *Rapport();
  TOptionsRapport& o = *r.Options();
  const std::unique_ptr<TTableauIndices> copie = Copie(entrees);
  TTableauIndices& aEnvoyer = *copie;
  // Filters a copy, since Executer still needs the complete list for printing and for restoring
  // the source.
  FiltrerRessources(ConcernePourMail, aEnvoyer);
  if (aEnvoyer.NombreElements() == 0) return false;
  // Date and page number stay off for the pictures and the PDF alike, until this method returns.
  Remise<bool> date(o.ImprimerDate, false), page(o.ImprimerNumPage, false);
  Restreindre(aEnvoyer);
  TGestionnaireEmailRessource gestionnaire(OptionsEmail, OptionsCibleEmail.TypeDocument,
                                           OptionsCibleEmail.ApercuDansEditeur, OptionsCibleEmail.DocumentImprimable,
                                           OptionsCibleEmail.AjusterDansEditeur, GenreGrilles());
  gestionnaire.CarnetAdresses = CarnetDuProgramme();
  // Declared outside the block below, so it still exists when the guard there takes the report off
  // it.
  TCibleRapportEcran ecran(&r);
  ecran.OptionsImage()->Rendu = OptionsCibleEmail.Rendu;
  {
    RemiseCible cible(r, &ecran);
    if (OptionsCibleEmail.ApercuDansEditeur) {
      TOptionsImprimableEmploi& emploi = OptionsEmploiDuRapport(r);
      // The footnotes go under the pictures, not on the pages.
      Remise<bool> delegues(OptionsPremierImprimable(r).RenvoisSontDelegues, true);
      // One grid per page and one copy per sheet, so each picture shows a single grid. These
      // guards end with the if block: the printable version below is laid out with the user's own
      // settings.
      Remise<bool> repetition(emploi.AutoriserRepetitionGrilles, false), optimiser(emploi.OptimiserNbGrillesParPage, true);
      Remise<Integer> parPage(emploi.NbGrillesMaxParPage, 1), copies(o.CopiesParFeuille, 1);
      CreerImages(gestionnaire, 0);
    }
    if (OptionsCibleEmail.DocumentImprimable) {
      // MHTML reuses the picture run under the screen target; the other document type needs a PDF
      // target of its own, nested so that the screen target comes back after it.
      if (OptionsCibleEmail.TypeDocument == DocumentMhtml) {
        CreerImages(gestionnaire, 1);
      } else {
        TCibleRapportPDFZV pdf(&r);
        pdf.OptionsPDF()->Rendu = OptionsCibleEmail.Rendu;
        // CreerPiecesJointesPDF relies on this: it names and assigns a whole document from its
        // first page alone.
        pdf.OptionsPDF()->UnDocumentParRessource = true;
        RemiseCible ciblePdf(r, &pdf);
        CreerPiecesJointesPDF(pdf, gestionnaire);
      }
    }
  }
  // Building and sending come after the block, once all pictures and documents are collected and
  // the report has its former target back.
  gestionnaire.ConstruireCourriers();
  gestionnaire.Envoyer();
  return true;
}

// objet 0 makes the pictures shown in the mail, with footnote captions; 1 makes those of the
// printable version, without captions and passed through the last argument.
void TCibleMailImprimanteZVEmploi::CreerImages(TGestionnaireEmailRessource& gestionnaire, Integer objet) {
  TRapport& r = *Rapport();
  r.TexteProgression(TraduireCle("SupImpressionGenerationEnCours") + " " +
                     (objet == 0 ? "pour e-mail" : "pour version imprimable"));
  struct Fin {
    TRapport& r;
    // Closes the report on every way out, so the next layout run starts from a finished one.
    ~Fin() { r.Terminer(); }
  } fin{r};
  r.PreparerPages();
  r.LibererCanevas();
  TRessourcesGrilles& source = Source();
  Cardinal precedente = 0;
  for (Integer n = 1; n <= r.NombrePages(); ++n) {
    const Cardinal ressource = source.RessourceDeLaPage(n);
    TMemoryStream flux;
    r.EnregistrerPagePNG(n, flux);
    const std::string png = Octets(flux);
    const std::string nom = NomFichierRessource(ressource) + "_" + std::to_string(n) + ".png";
    // A resource is new when it differs from the previous page's. With pages 1 and 2 for one
    // resource and page 3 for another, pages 1 and 3 count as new.
    if (objet == 0)
      gestionnaire.AjouterImages(ressource, &png, LegendePage(n, n == 1 || ressource != precedente), nom, nullptr);
    else
      gestionnaire.AjouterImages(ressource, nullptr, "", nom, &png);
    precedente = ressource;
  }
}

std::string TCibleMailImprimanteZVEmploi::LegendePage(Integer page, bool nouvelleRessource) {
  TRapport& r = *Rapport();
  TRessourcesGrilles& source = Source();
  std::vector<Cardinal> grilles;
  const TypeGestionRenvoisImp gestion = OptionsPremierImprimable(r).GestionRenvois;
  // Example for accumulated footnotes: with one resource on pages 1 to 3 and another on 4 and 5,
  // pages 1, 4 and 5 list grids, while 2 and 3 get an empty list. In the other modes only
  // footnotes under the block or after the page give the page's own grids.
  if (gestion != impRenvoisCumulesALaFin || (!nouvelleRessource && page != r.NombrePages())) {
    if (gestion == impRenvoisSousBloc || gestion == impRenvoisApresPage)
      for (Integer cle : source.GrillesDeLaPage(page)) grilles.push_back(Cardinal(cle));
  } else {
    const Cardinal ressource = source.RessourceDeLaPage(page);
    const std::vector<TEntreeGrille>& entrees = source.Entrees();
    // Grid keys count from 1, so the entry at index 2 has key 3.
    for (std::size_t i = 0; i < entrees.size(); ++i)
      if (entrees[i].Ressource == ressource) grilles.push_back(Cardinal(i + 1));
  }
  std::string html;
  ImprimableGrilleZVDuRapport(r).TableauRenvoisHTML(grilles, true, html);
  return html;
}

void TCibleMailImprimanteZVEmploi::CreerPiecesJointesPDF(TCibleRapportPDF& pdf,
                                                         TGestionnaireEmailRessource& gestionnaire) {
  TRapport& r = *Rapport();
  r.TexteProgression(TraduireCle("SupImpressionGenerationEnCours"));
  struct Fin {
    TRapport& r;
    TCibleRapportPDF& pdf;
    // The PDF is released after the report is closed, also when writing a document throws.
    ~Fin() {
      r.Terminer();
      pdf.LibererPDF();
    }
  } fin{r, pdf};
  r.PreparerPages();
  r.LibererCanevas();
  // Needs the prepared pages; the document list read below is the one this run fills.
  pdf.CreerPDF(false);
  r.TexteProgression(TraduireCle("SupEmailEmploiCreationPieceJointePDF"));
  r.InitialiserProgression(r.NombrePages());
  TRessourcesGrilles& source = Source();
  const TListeDocuments& documents = pdf.Documents();
  for (Integer i = 0; i < documents.Nombre(); ++i) {
    r.AvancerProgression();
    const TListeDocuments::TDocument& d = documents.Document(i);
    // Documents without pages are skipped, which also protects the front() call below.
    if (d.Pages.empty()) continue;
    TMemoryStream flux;
    if (!pdf.EcrireDocument(d, &flux)) continue;
    const Cardinal ressource = source.RessourceDeLaPage(d.Pages.front());
    gestionnaire.AjouterDocument(ressource, Octets(flux), NomFichierRessource(ressource) + ".pdf");
  }
}

bool TCibleMailImprimanteZVEmploi::ImprimerSansAdresse(const TTableauIndices& entrees) {
  TRapport& r = *Rapport();
  // The layout below must be made for the printer, whatever target the report was given back after
  // the mails.
  r.DefinirCible(this);
  r.TexteProgression(TraduireCle("SupImpressionGenerationEnCours"));
  const std::unique_ptr<TTableauIndices> copie = Copie(entrees);
  TTableauIndices& aImprimer = *copie;
  // Only the mail-or-print mode narrows the list; when printing accompanies every mail, all
  // entries stay.
  if (OptionsEmail.Mode == ModeMailOuImprimer) FiltrerRessources(ConcernePourImpression, aImprimer);
  if (aImprimer.NombreElements() == 0) {
    r.Terminer();
    return false;
  }
  TImprimableGrilleZV& imprimable = ImprimableGrilleZVDuRapport(r);
  const std::string enTete = imprimable.TexteEnTete();
  struct Fin {
    TImprimableGrilleZV& i;
    std::string t;
    // Runs after ImprimerPages has returned, so a recipient's name never stays behind as the
    // report's header text.
    ~Fin() { i.DefinirTexteEnTete(t); }
  } fin{imprimable, enTete};
  const Byte genre = GenreGrilles();
  const bool tous = OptionsEmail.Mode == ModeMailEtImprimer;
  // One copy of the entry's timetable, for a person when named.
  auto imprimerCopie = [&](Cardinal entree, const std::string& personne) {
    TTableauIndices une(16);
    une.Ajouter(entree);
    Restreindre(une);
    // The header is set for every copy, named or not; otherwise a copy without a name would carry
    // the previous recipient's.
    if (OptionsEmail.TexteImpression && !personne.empty())
      imprimable.DefinirTexteEnTete(std::string("A l'attention de") + " " + personne);
    else
      imprimable.DefinirTexteEnTete(enTete);
    r.PreparerPages();
  };
  try {
    if (genre >= 2 && genre <= 4) {
      for (Integer i = 1; i <= aImprimer.NombreElements(); ++i) {
        const Cardinal entree = aImprimer.Element(i);
        const Cardinal classe = RessourceDeLEntree(entree);
        if (OptionsEmail.EstChoisi(DestinataireEleve))
          if (const TTableauIndices* eleves = OptionsEmail.ElevesParRessource.Objet(classe))
            for (Integer k = 1; k <= eleves->NombreElements(); ++k) {
              const Cardinal e = eleves->Element(k);
              // One copy per person: for a class of 30 students of whom 4 have no address, 4
              // copies in mail-or-print mode and 30 when everything is printed.
              if (tous || AdresseEleve(e).empty()) imprimerCopie(entree, NomPrenomEleve(e));
            }
        if (OptionsEmail.EstChoisi(DestinataireProfesseur))
          if (const TTableauIndices* profs = OptionsEmail.ProfesseursParRessource.Objet(classe))
            for (Integer k = 1; k <= profs->NombreElements(); ++k) {
              const Cardinal p = profs->Element(k);
              // Entries of another kind are passed over, because the address and name calls below
              // are those for teachers.
              if (LireGenreRessource(p) != GenreProfesseur) continue;
              if (tous || AdresseProfesseur(p).empty())
                imprimerCopie(entree, NomAfficheProfesseurNumero(p, false, true, true, "-", true));
            }
      }
    } else if ((genre == GenreConcerneProfesseur && OptionsEmail.EstChoisi(DestinataireProfesseur)) ||
               (genre == GenreConcerneEleve && OptionsEmail.EstChoisi(DestinataireEleve))) {
      // Here the entry is itself the recipient, so all entries are laid out in one go under the
      // unchanged header text.
      Restreindre(aImprimer);
      r.PreparerPages();
    }
  } catch (...) {
    r.Terminer();
    throw;
  }
  // Happens for instance when all the chosen people have an address: the printer run is not
  // started.
  if (r.NombrePages() == 0) {
    r.Terminer();
    return false;
  }
  return ImprimerPages();
}
