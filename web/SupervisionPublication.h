// What the supervision screen of the publication reads and does, without
// widgets: the descriptors of the kind shown with their out-of-date state,
// the two filters (out of date, up to date; one always on), the sort keys,
// the summary per kind, and the regeneration and deletion of the rows
// chosen. The screen shows `Lignes()` and calls the operations.
//
//   TSupervisionPublication s(FichierRacinePublication(), suivi);
//   s.ChoisirGenre(GenreProfesseur);
//   s.RegenererSelection({0});     // with every overlapping period of its resource
//
// SupervisionPublication.h: the supervision screen's logic without widgets
// (rows, filters, sort keys, summary, regeneration of a chosen period with
// every overlapping period of its resource through TAssociationCardinalDomaine,
// deletion); the screen (app/publication/FicheSupervisionPublication.h, opened
// by OuvrirSupervisionPublication) only shows it: an owner-drawn list box of
// rows, an out-of-date row drawn in red; a regeneration runs under the print
// wait window (FairePatienterImpression), whose "Interrompre" stops it before
// the next publication (TSupervisionPublication::Interrompu). What the
// screen shows, enables and ticks from it is its view
// (TVueSupervisionPublication), written by the rules at the end of this
// header.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"
#include "web/DossierPublication.h"

class TSupervisionPublication {
 public:
  enum TTri { TriNom, TriInfos, TriDateDebut, TriDateFin };

  // `suiviModifications`: the base's web change tracking; without it both
  // filters count as on and no row is out of date on screen.
  TSupervisionPublication(std::string fichierRacine, bool suiviModifications);

  bool SuiviModifications() const { return suivi_; }
  Byte Genre() const { return genre_; }
  // 0, 2 or 5; the table is read again.
  void ChoisirGenre(Byte genre);
  // Reads the kind's descriptors again, recomputes the summary and the rows.
  void Rafraichir();

  bool FiltreModifies() const { return filtreModifies_; }
  bool FiltreAJour() const { return filtreAJour_; }
  // Sets both filters; when both would be off, the other one than the one
  // just turned off comes back on. Rows are rebuilt.
  void ChoisirFiltres(bool modifies, bool aJour);
  void ChoisirTris(TTri tri1, TTri tri2);

  // The rows shown, in order.
  const std::vector<TPublication>& Lignes() const { return lignes_; }
  Integer NombreModifies() const { return nombreModifies_; }
  Integer NombreAJour() const { return nombreAJour_; }
  // Out-of-date descriptors of the kinds 0, 2 and 5.
  const std::array<Integer, 3>& Resume() const { return resume_; }
  bool ToutRegenererActif() const { return resume_[0] + resume_[1] + resume_[2] > 0; }
  bool VisualiserActif() const { return !table_.empty(); }

  // The rows to publish again for the chosen rows: each with every other
  // publication of its resource whose weeks meet, directly or through
  // others, the weeks gathered for that resource.
  std::vector<TPublication> ARegenerer(const std::vector<Integer>& lignesChoisies) const;
  // Publishes those again (the print engine's target), then refreshes.
  // Answers how many ran.
  Integer RegenererSelection(const std::vector<Integer>& lignesChoisies);
  // Every out-of-date descriptor of the kinds 0, 2, 5 published again.
  Integer ToutRegenerer();
  // Asked before each publication of a regeneration: true stops it there
  // (what ran stays, the rows are refreshed). None: never stopped.
  std::function<bool()> Interrompu;
  // Deletes the chosen rows' files and descriptors, writes the site's pages
  // again for the kind, refreshes.
  void SupprimerSelection(const std::vector<Integer>& lignesChoisies);
  // Opens the kind's page with the desktop's opener; the user is told when
  // the site has no such page or the opener refused it.
  void Visualiser() const;
  // The kind's page in the root folder as the site has it: the one the
  // pages are written as ("<root>/enseignants.htm" ...), else one under
  // the root file's extension ("enseignants.html" beside "index.html");
  // the first when neither exists.
  std::string PageDuGenre() const;

 private:
  std::string FichierDescripteur(const TPublication& p) const;
  Integer Regenerer(const std::vector<TPublication>& liste);
  void RemplirLignes();
  double CleTri(TTri tri, const TPublication& p, std::size_t rangNom) const;

  std::string fichierRacine_;
  std::string racine_;
  bool suivi_;
  Byte genre_ = 1;
  bool filtreModifies_ = true;
  bool filtreAJour_ = true;
  TTri tri1_ = TriInfos;
  TTri tri2_ = TriNom;
  TTablePublications table_;
  std::vector<TPublication> lignes_;
  Integer nombreModifies_ = 0;
  Integer nombreAJour_ = 0;
  std::array<Integer, 3> resume_{};
};

// The supervision screen's controls the rules write, each named as its
// control.
struct TVueSupervisionPublication {
  TEtatControle Panel1, CheckBoxModifies, CheckBoxAjour;
  TEtatControle LabelEnseigantModifies, LabelClasseModifies, LabelSalleModifies;
  TEtatControle BtnButtonToutRegenerer, BtnVisualiser, BtnGenererSelection, BtnSupprimerSelection;
};
// The summary and the two filters shown with change tracking only, the
// filters ticked as the supervision's.
void FiltresSupervisionPublication(const TSupervisionPublication& s, TVueSupervisionPublication& v);
// The filters, their captions with their counts, the summary per kind,
// regenerating everything while a page is out of date, viewing while the
// kind has pages, then SelectionSupervisionPublication.
void AfficherSupervisionPublication(const TSupervisionPublication& s, Integer lignesChoisies,
                                    TVueSupervisionPublication& v);
// The chosen rows' regeneration and deletion while `lignesChoisies` rows
// are chosen.
void SelectionSupervisionPublication(Integer lignesChoisies, TVueSupervisionPublication& v);
