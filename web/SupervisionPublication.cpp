/*
 * Lists the publications of one genre with their out-of-date state, and regenerates or deletes
 * those chosen. Rafraichir loads table_ from disk and recounts resume_, then RemplirLignes derives
 * the filtered, sorted lignes_ from table_; changing filters or sorts only repeats that last step.
 * Row numbers received from outside index lignes_, so they hold only until the next rebuild.
 * Regeneration and deletion work on copied rows or paths and refresh on leaving, through a scope
 * guard. The free functions at the end copy the resulting state into the view's controls.
 */
#include "web/SupervisionPublication.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "containers/AssociationCardinalDomaine.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "web/Descripteurs.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"
#include "web/RepertoirePublication.h"

namespace fs = std::filesystem;

namespace {

// Positions here are shared with resume_ and with the summary labels: index 1 stands for genre 2,
// index 2 for genre 5. Reordering this array means reordering the labels too.
constexpr Byte GenresSupervises[3] = {0, 2, 5};

// Answers 0 when the domain holds no week; CleTri then computes a date before the first real week.
Integer PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

Integer DerniereSemaine(const TypeDomaineHebdomadaire& s) {
  for (Integer w = kDerniereSemaine; w >= kPremiereSemaine; --w)
    if (s.Contient(w)) return w;
  return 0;
}

// Refreshes the supervision when the scope ends, also on an exception.
class TRafraichirEnFin {
 public:
  explicit TRafraichirEnFin(TSupervisionPublication& s) : s_(s) {}
  ~TRafraichirEnFin() { s_.Rafraichir(); }
  // A copy would refresh a second time when it is destroyed.
  TRafraichirEnFin(const TRafraichirEnFin&) = delete;
  TRafraichirEnFin& operator=(const TRafraichirEnFin&) = delete;

 private:
  TSupervisionPublication& s_;
};

}  // namespace

// racine_ is computed from the member, not from the moved-from parameter, which works because
// fichierRacine_ is declared first. Nothing is read here: the table stays empty until ChoisirGenre
// or Rafraichir runs.
TSupervisionPublication::TSupervisionPublication(std::string fichierRacine, bool suiviModifications)
    : fichierRacine_(std::move(fichierRacine)),
      racine_(RepertoireDeFichier(fichierRacine_)),
      suivi_(suiviModifications) {}

void TSupervisionPublication::ChoisirGenre(Byte genre) {
  genre_ = genre;
  Rafraichir();
}

void TSupervisionPublication::Rafraichir() {
  table_ = ChargerPublications(racine_, genre_);
  // The summary covers the three genres whichever one is shown, so the table alone could not
  // supply it.
  for (std::size_t i = 0; i < 3; ++i) resume_[i] = CompterPublicationsModifiees(racine_, GenresSupervises[i]);
  RemplirLignes();
}

void TSupervisionPublication::ChoisirFiltres(bool modifies, bool aJour) {
  // With only the out-of-date filter on, turning it off arrives here as (false, false) and becomes
  // (false, true).
  if (!modifies && !aJour) {
    // One filter always stays on: the one that was not just turned off.
    if (filtreModifies_) aJour = true;
    else modifies = true;
  }
  filtreModifies_ = modifies;
  filtreAJour_ = aJour;
  RemplirLignes();
}

void TSupervisionPublication::ChoisirTris(TTri tri1, TTri tri2) {
  tri1_ = tri1;
  tri2_ = tri2;
  RemplirLignes();
}

// Every criterion becomes a number sorted in ascending order, so one comparison serves them all.
// rangNom is the row's position in table_, hence TriNom gives back the order in which the table
// was loaded.
double TSupervisionPublication::CleTri(TTri tri, const TPublication& p, std::size_t rangNom) const {
  const TypeDomaineHebdomadaire semaines = SemainesDePublication(p);
  const TDateTime premiere = ServicesPublication.PremiereDate();
  switch (tri) {
    case TriNom: return double(rangNom);
    // Subtracting from a far date reverses the order: the most recent file gets the smallest key
    // and comes first.
    case TriInfos: return EncodeDate(3000, 12, 31) - p.DateFichier;
    case TriDateDebut: return premiere + 7.0 * (PremiereSemaine(semaines) - 1);
    // The last day of the week is six days after its first: for last week 3 the key is the first
    // date + 14 + 6. With no week it is the first date - 7 + 6, the day before.
    case TriDateFin: return premiere + 7.0 * (DerniereSemaine(semaines) - 1) + 6;
  }
  return 0;
}

// The filters limit lignes_ but not the two counts, which cover the whole table, so a caption
// keeps its number while its rows are hidden.
void TSupervisionPublication::RemplirLignes() {
  const bool modifies = !suivi_ || filtreModifies_;
  const bool aJour = !suivi_ || filtreAJour_;
  nombreModifies_ = nombreAJour_ = 0;
  lignes_.clear();
  for (std::size_t i = 0; i < table_.size(); ++i) {
    TPublication& p = table_[i];
    (p.AMettreAJour ? nombreModifies_ : nombreAJour_) += 1;
    if ((p.AMettreAJour && modifies) || (!p.AMettreAJour && aJour)) {
      p.Tri1 = CleTri(tri1_, p, i);
      p.Tri2 = CleTri(tri2_, p, i);
      // The row is copied after its keys are set, because the sort reads them from the copy.
      lignes_.push_back(p);
    } else {
      p.Tri1 = p.Tri2 = 0;
    }
  }
  // Rows equal on both keys keep the table's order, as the sort is stable.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TPublication& a, const TPublication& b) {
    if (a.Tri1 != b.Tri1) return a.Tri1 < b.Tri1;
    return a.Tri2 < b.Tri2;
  });
}

std::string TSupervisionPublication::FichierDescripteur(const TPublication& p) const {
  return racine_ + "/" + DossierDeGenre(p.Genre) + "/" + p.Radical + ".xml";
}

std::vector<TPublication> TSupervisionPublication::ARegenerer(const std::vector<Integer>& lignesChoisies) const {
  std::vector<TPublication> liste;
  std::set<std::string> pris;
  TAssociationCardinalDomaine semainesRessources;
  for (Integer l : lignesChoisies) {
    if (l < 0 || l >= Integer(lignes_.size())) continue;
    const TPublication& p = lignes_[std::size_t(l)];
    // Radical identifies a publication here: a row chosen twice is taken once.
    if (!pris.insert(p.Radical).second) continue;
    liste.push_back(p);
    semainesRessources.Ajouter(p.Ressource, SemainesDePublication(p));
  }
  // The keys are copied out first, since the loop below adds weeks to the same container.
  std::vector<Cardinal> ressources;
  Cardinal cle = 0;
  for (bool encore = semainesRessources.PremiereCle(cle); encore; encore = semainesRessources.CleSuivante(cle))
    ressources.push_back(cle);
  for (Cardinal r : ressources) {
    // Repeats until a whole walk adds nothing, because each addition widens the weeks to meet.
    // With weeks 1-4 chosen and a table holding 8-10 then 4-8, the first walk passes over 8-10 and
    // takes 4-8; the second finds 8-10 meeting 1-8. It ends because each restart has put one more
    // Radical in pris.
    bool ajout = true;
    while (ajout) {
      ajout = false;
      for (const TPublication& p : table_) {
        if (p.Ressource != r || pris.count(p.Radical)) continue;
        const TypeDomaineHebdomadaire semaines = SemainesDePublication(p);
        if ((semaines * semainesRessources.Semaines(r)).EstVide()) continue;
        liste.push_back(p);
        pris.insert(p.Radical);
        semainesRessources.Ajouter(r, semaines);
        ajout = true;
        break;  // the walk starts again from the beginning
      }
    }
  }
  return liste;
}

Integer TSupervisionPublication::Regenerer(const std::vector<TPublication>& liste) {
  Integer nombre = 0;
  for (const TPublication& p : liste) {
    if (Interrompu && Interrompu()) break;
    if (!GenrePublieDe(p.Genre) || p.Ressource == 0 || p.Radical.empty()) continue;
    const bool semaines = !p.Semaines.EstVide();
    const bool mois = p.Mois.Bits != 0;
    // A publication must be defined by weeks or by months, exactly one of them; both or neither is
    // skipped.
    if (semaines == mois) continue;
    std::ifstream entree(FichierDescripteur(p), std::ios::binary);
    if (!entree) continue;
    const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    // Only successful regenerations are counted, so the answer can be lower than the size of the
    // list.
    if (ServicesEcransPublication.RegenererPublication(p.Genre, p.Ressource, octets, p.Mois, p.Semaines)) ++nombre;
  }
  return nombre;
}

Integer TSupervisionPublication::RegenererSelection(const std::vector<Integer>& lignesChoisies) {
  if (table_.empty() || lignesChoisies.empty() || MettreAJourAnciennesPublications(fichierRacine_)) return 0;
  // Created after the checks, so a call that ends early refreshes nothing. The result is computed
  // before the guard's destructor reloads the table.
  TRafraichirEnFin fin(*this);
  return Regenerer(ARegenerer(lignesChoisies));
}

Integer TSupervisionPublication::ToutRegenerer() {
  if (MettreAJourAnciennesPublications(fichierRacine_)) return 0;
  TRafraichirEnFin fin(*this);
  std::vector<TPublication> liste;
  for (std::size_t i = 0; i < 3; ++i) {
    // Relies on the counts of the last refresh to avoid loading a genre with nothing out of date.
    if (resume_[i] == 0) continue;
    for (const TPublication& p : ChargerPublications(racine_, GenresSupervises[i]))
      if (p.AMettreAJour) liste.push_back(p);
  }
  return Regenerer(liste);
}

void TSupervisionPublication::SupprimerSelection(const std::vector<Integer>& lignesChoisies) {
  if (lignesChoisies.empty() || !DossierPublicationConsenti(racine_)) return;
  TRafraichirEnFin fin(*this);
  const std::string extension = ExtensionDeFichier(fichierRacine_);
  std::vector<std::string> descripteurs;
  for (Integer l : lignesChoisies)
    if (l >= 0 && l < Integer(lignes_.size())) descripteurs.push_back(FichierDescripteur(lignes_[std::size_t(l)]));
  // The site produced without their images first, then the files deleted:
  // a kill between leaves images no page shows, never a page without its
  // image.
  std::set<std::string> misDeCote;
  for (const std::string& d : descripteurs) {
    // The stream closes at the end of each turn, before the deletions below; Windows can refuse to
    // delete a file that is still open.
    std::ifstream entree(d, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    try {
      for (const TGrillePubliee& g : LireGrilles(octets)) misDeCote.insert(g.Radical);
    } catch (const Exception&) {
      // A damaged descriptor lists no image to leave out.
    }
  }
  ProduirePages(genre_, fichierRacine_, misDeCote);
  for (const std::string& d : descripteurs) SupprimerPublication(d, extension);
}

std::string TSupervisionPublication::PageDuGenre() const {
  const std::string page = racine_ + "/" + DossierDeGenre(genre_);
  const std::string extension = ExtensionDeFichier(fichierRacine_);
  std::error_code e;
  // The other extension is used only when the .htm page is absent and that second file exists. The
  // error_code form makes an inaccessible path count as absent instead of throwing.
  if (!fs::is_regular_file(page + ".htm", e) && !extension.empty() && fs::is_regular_file(page + extension, e))
    return page + extension;
  return page + ".htm";
}

void TSupervisionPublication::Visualiser() const {
  const std::string page = PageDuGenre();
  std::error_code e;
  // OuvrirPage is called only if the file exists; a null key means the page was opened and no
  // message is shown.
  const char* cle = !fs::is_regular_file(page, e)              ? Q_CLE_TRADUCTION("SupWebPageIntrouvable_S")
                    : !ServicesEcransPublication.OuvrirPage(page) ? Q_CLE_TRADUCTION("SupWebPageNonOuverte_S")
                                                                  : nullptr;
  if (cle) AfficherMessage(0, TraduireCleFormat(cle, {FileNameToAnsi(page)}), TraduireCle("EcrWebTitre"), MB_Ok);
}

void FiltresSupervisionPublication(const TSupervisionPublication& s, TVueSupervisionPublication& v) {
  for (TEtatControle* k : {&v.Panel1, &v.CheckBoxModifies, &v.CheckBoxAjour}) k->Visible = s.SuiviModifications();
  v.CheckBoxModifies.Coche = s.FiltreModifies();
  v.CheckBoxAjour.Coche = s.FiltreAJour();
}

void AfficherSupervisionPublication(const TSupervisionPublication& s, Integer lignesChoisies,
                                    TVueSupervisionPublication& v) {
  FiltresSupervisionPublication(s, v);
  v.CheckBoxModifies.Legende = TraduireCle("EcrWebModifies") + " (" + IntToStr(s.NombreModifies()) + ")";
  v.CheckBoxAjour.Legende = TraduireCle("EcrWebAJour") + " (" + IntToStr(s.NombreAJour()) + ")";
  // Same order as GenresSupervises, because the counts are read by position.
  TEtatControle* resume[] = {&v.LabelEnseigantModifies, &v.LabelClasseModifies, &v.LabelSalleModifies};
  for (std::size_t i = 0; i < std::size(resume); ++i) resume[i]->Legende = IntToStr(s.Resume()[i]);
  v.BtnButtonToutRegenerer.Actif = s.ToutRegenererActif();
  v.BtnVisualiser.Actif = s.VisualiserActif();
  SelectionSupervisionPublication(lignesChoisies, v);
}

// Separate from the full display so that a change of selection can update these two buttons alone.
void SelectionSupervisionPublication(Integer lignesChoisies, TVueSupervisionPublication& v) {
  v.BtnGenererSelection.Actif = lignesChoisies > 0;
  v.BtnSupprimerSelection.Actif = lignesChoisies > 0;
}
